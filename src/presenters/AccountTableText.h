#pragma once

#include "model/Scenario.h"

#include <string>

namespace azodiva {

inline constexpr int kAccountColumns = 13;

/// A column of the Accounts folder's table.
struct AccountColumn {
    const char* header;
    /// Width as a share of the table width, in 540ths; 0 for a column as wide as its header.
    int width540;
    bool rightAligned;
};

/// The column `column` (0..12).
const AccountColumn& accountColumn(int column);

/// The text of one cell of the account at array position `position`. Group, slot and type
/// values read from a file are checked before they index anything: a value out of range shows
/// a blank.
std::string accountCellText(const Scenario& scenario, int position, int column);

/// "Number of Accounts": the account count, "%2d".
std::string accountCountText(const Scenario& scenario);

/// "Total": the sum of the initial amounts as money text.
std::string accountTotalText(const Scenario& scenario);

/// True when the asset-allocation mark of the accounts is to be drawn as a warning: the option
/// is not in effect.
bool assetAllocationMarkIsWarning(const Scenario& scenario);

} // namespace azodiva
