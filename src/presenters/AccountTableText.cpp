/*
 * Turns each account into the text of the Accounts folder's 13 columns and of the totals below
 * them. The helpers check record values before those values index the group names or the per-slot
 * extras, and anything out of range shows a single blank.
 */
#include "presenters/AccountTableText.h"

#include "model/FixedText.h"
#include "text/FormatText.h"
#include "text/MoneyText.h"

#include <algorithm>
#include <array>

namespace azodiva {

namespace {

// The entries follow the column numbers that accountCellText switches on. The last four have width
// 0, so each is as wide as its header.
constexpr std::array<AccountColumn, kAccountColumns> kColumns{{
    {"Account", 106, false},
    {"Group", 106, false},
    {"P", 20, false},
    {"M", 21, false},
    {"A", 20, false},
    {"Account Type", 105, true},
    {"Rate", 40, true},
    {"Amount", 70, true},
    {"Order", 42, true},
    {"Penalty Age", 0, true},
    {"Penalty Rate", 0, true},
    {"Min Random Rate", 0, true},
    {"Max Random Rate", 0, true},
}};

bool validSlot(int slot) {
    return slot >= 0 && slot < kMaxAccounts;
}

// Only the two savings types carry a penalty; the flag set on any other type shows nothing.
bool hasPenalty(const Account& account) {
    return (account.accountType == RetirementSavings || account.accountType == TaxFreeSavings) &&
           account.penaltyApplies == 1;
}

std::string rmdTableText(std::int16_t code) {
    // Codes 10, 20 and 30 show as tables 1, 2 and 3; any other code, 0 included, shows a blank.
    switch (code) {
    case 10:
        return "1";
    case 20:
        return "2";
    case 30:
        return "3";
    default:
        return " ";
    }
}

std::string typeText(std::int16_t type) {
    const std::string_view name = accountTypeName(type);
    if (name.empty())
        return " ";
    std::string text(name);
    // Pads short names with spaces to 18 characters and leaves longer ones whole; a 12-character
    // name gets 6 spaces.
    text.resize(std::max<std::size_t>(text.size(), 18), ' ');
    return text;
}

std::string groupText(const Scenario& scenario, std::int16_t group) {
    if (group < 0 || group >= kMaxGroups)
        return " ";
    return std::string(fieldText(scenario.groups.groupName[group]));
}

} // namespace

const AccountColumn& accountColumn(int column) {
    // Nothing checks the index here, so column must lie in 0..12.
    return kColumns[static_cast<std::size_t>(column)];
}

std::string accountCellText(const Scenario& scenario, int position, int column) {
    // A position past the accounts in use gives an empty text, and so does an unknown column.
    if (position < 0 || position >= scenario.accountCount())
        return {};
    const Account& account = scenario.accountTable.accounts[position];
    const AccountExtras& extras = scenario.extras;
    const bool slotOk = validSlot(account.slot);
    switch (column) {
    case 0:
        return std::string(fieldText(account.name));
    case 1:
        return groupText(scenario, account.groupIndex);
    case 2:
        return hasPenalty(account) ? "x" : " ";
    case 3:
        return slotOk ? rmdTableText(extras.rmdTableCode[account.slot]) : " ";
    case 4:
        return slotOk && extras.aaMember[account.slot] == 1 ? "x" : " ";
    case 5:
        return typeText(account.accountType);
    case 6:
        return formatText("%8.3f", static_cast<double>(account.rate));
    case 7:
        return formatText("%13.2f", static_cast<double>(account.initialAmount));
    case 8:
        return std::string(fieldText(account.accessOrder));
    case 9:
        // The penalty age and rate live in the per-slot extras, so a bad slot blanks them even
        // when the account carries a penalty.
        return slotOk && hasPenalty(account)
                   ? formatText("%6.2f", static_cast<double>(extras.penaltyAge[account.slot]))
                   : " ";
    case 10:
        return slotOk && hasPenalty(account)
                   ? formatText("%8.3f", static_cast<double>(extras.penaltyRate[account.slot]))
                   : " ";
    case 11:
        return formatText("%8.3f", static_cast<double>(account.randomMinRate));
    case 12:
        return formatText("%8.3f", static_cast<double>(account.randomMaxRate));
    default:
        return {};
    }
}

std::string accountCountText(const Scenario& scenario) {
    return formatText("%2d", scenario.accountCount());
}

std::string accountTotalText(const Scenario& scenario) {
    // Sums in float, then formats the total to two decimals as money text.
    float total = 0;
    for (int i = 0; i < scenario.accountCount(); ++i)
        total += scenario.accountTable.accounts[i].initialAmount;
    return formatMoney(formatText("%13.2f", static_cast<double>(total)));
}

bool assetAllocationMarkIsWarning(const Scenario& scenario) {
    const int method = scenario.accountTable.aaMethod;
    // Any method other than 1 or 2, 0 included, means the option is off.
    return method != 1 && method != 2;
}

} // namespace azodiva
