#pragma once

#include "model/ScenarioBlocks.h"
#include "model/WorkingDirectory.h"
#include "platform/Prompter.h"

#include <string>
#include <string_view>

namespace azodiva {

/// Copy All and Paste All go through this file; the budget report reads "pbudout.tmp", written
/// in the same format.
inline constexpr std::string_view kBudgetTransferFile = "budout.tmp";

/// A budget as text, one value a line:
///   "%d"    item count
///   "%-30s" budget name
///   "%3d"   start age
///   "%3d"   end age
///   "%s\t%f\t%d\t%d\t%f" per item: name (at most 20 characters), amount as entered, monthly
///           and track flags, inflation rate
///   "Dooone" without a line end.
std::string budgetTransferText(const Budget& budget);

/// Reads a transfer text into `budget`: the name (29 characters at most, trailing blanks
/// dropped), the ages and the items; a "Dooone" line ends the items early, and the item count
/// is the number of items read. False, leaving the budget unchanged, when the first line is not
/// a count of 1 to 30.
bool decodeBudgetTransfer(std::string_view text, Budget& budget);

/// Writes the budget to `name` in `dir`; false, with "Cannot open the budget output file
/// <name>." (caption "File Open Error"), when it cannot be written.
bool writeBudgetTransferFile(const Budget& budget, const WorkingDirectory& dir,
                             std::string_view name, Prompter& prompter);

/// Paste All: reads "budout.tmp" into the budget, reporting a missing file ("Cannot open the
/// budget input file budout.tmp file.") or a wrong count ("The budget input file budout.tmp
/// doesn't seem to be a valid file.", caption "Budget File Error").
bool readBudgetTransferFile(Budget& budget, const WorkingDirectory& dir, Prompter& prompter);

} // namespace azodiva
