#pragma once

#include "model/FixedText.h"
#include "model/Scenario.h"

#include <string>
#include <string_view>

namespace azodiva {

/// Shown where an event names an account that no longer exists (a damaged or hand-made file:
/// the account dialogs refuse to delete an account an event uses).
inline constexpr std::string_view kUnknownAccountName = "(missing account)";

/// The account in use with that identifier, or null.
inline Account* accountById(Scenario& scenario, int accountId) {
    const int position = findAccountById(scenario, accountId);
    return position < 0 ? nullptr : &scenario.accountTable.accounts[position];
}

inline const Account* accountById(const Scenario& scenario, int accountId) {
    const int position = findAccountById(scenario, accountId);
    return position < 0 ? nullptr : &scenario.accountTable.accounts[position];
}

/// The name of the account with that identifier, or kUnknownAccountName.
inline std::string accountNameById(const Scenario& scenario, int accountId) {
    const int position = findAccountById(scenario, accountId);
    if (position < 0)
        return std::string(kUnknownAccountName);
    return std::string(fieldText(scenario.accountTable.accounts[position].name));
}

} // namespace azodiva
