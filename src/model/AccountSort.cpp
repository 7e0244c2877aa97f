/*
 * Sorts the accounts in use by one table column. compareAccounts gives a three-way result for the
 * chosen key, and sortAccounts swaps whole records, so slot-indexed options stay with their
 * accounts.
 */
#include "model/AccountSort.h"

#include "model/FixedText.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace azodiva {

namespace {

// Characters compare lowered one by one. When one text is a prefix of the other, the shorter comes
// first, so "abc" < "abcd", and "Zeta" sorts after "alpha".
int compareIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Only < is used, so a NaN compares equal to every value and is never moved past one.
template <typename T> int compareValues(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

std::string_view groupName(const Scenario& scenario, const Account& account) {
    // A group index outside the table counts as an empty name, which sorts before every named
    // group.
    if (account.groupIndex < 0 || account.groupIndex >= kMaxGroups)
        return {};
    return fieldText(scenario.groups.groupName[account.groupIndex]);
}

// A record whose slot is out of range reads as a zero value instead of indexing outside the array.
template <typename Array> auto slotValue(const Array& values, const Account& account) {
    const bool valid = account.slot >= 0 && account.slot < kMaxAccounts;
    return valid ? values[account.slot] : decltype(values[0]){};
}

int compareAccounts(const Scenario& scenario, AccountSortKey key, const Account& a,
                    const Account& b) {
    const AccountExtras& extras = scenario.extras;
    switch (key) {
    case AccountSortKey::Name:
        return compareIgnoringCase(fieldText(a.name), fieldText(b.name));
    case AccountSortKey::Group:
        return compareIgnoringCase(groupName(scenario, a), groupName(scenario, b));
    case AccountSortKey::Penalty:
        return compareValues(a.penaltyApplies, b.penaltyApplies);
    case AccountSortKey::RmdTable:
        return compareValues(slotValue(extras.rmdTableCode, a), slotValue(extras.rmdTableCode, b));
    case AccountSortKey::AssetAllocation:
        return compareValues(slotValue(extras.aaMember, a), slotValue(extras.aaMember, b));
    case AccountSortKey::Type:
        return compareValues(a.accountType, b.accountType);
    case AccountSortKey::Rate:
        return compareValues(a.rate, b.rate);
    case AccountSortKey::Amount:
        return compareValues(a.initialAmount, b.initialAmount);
    case AccountSortKey::AccessOrder:
        // Access order compares as text, so "10" sorts before "2".
        return compareIgnoringCase(fieldText(a.accessOrder), fieldText(b.accessOrder));
    }
    // This is reached only for a key outside the enumerators, which leaves the pair as it is.
    return 0;
}

} // namespace

void sortAccounts(Scenario& scenario, AccountSortKey key, bool ascending) {
    // An exchange sort: stable, and safe with any bytes a file holds (a NaN rate included),
    // which a library sort's strict-ordering contract is not. Fifty records at most.
    Account* accounts = scenario.accountTable.accounts;
    const int count = scenario.accountCount();
    // A pass without an exchange leaves the order final: every run sorts a plan sorted before.
    bool exchanged = true;
    for (int pass = 1; pass < count && exchanged; ++pass) {
        exchanged = false;
        for (int j = 0; j + 1 < count; ++j) {
            const int order = compareAccounts(scenario, key, accounts[j], accounts[j + 1]);
            // Equal records are never exchanged, which is what keeps the sort stable. Descending
            // order swaps on the opposite sign.
            if (ascending ? order > 0 : order < 0) {
                std::swap(accounts[j], accounts[j + 1]);
                exchanged = true;
            }
        }
    }
}

} // namespace azodiva
