/*
 * Builds an event dialog's account drop-down. The constructor sorts table positions by name
 * without touching the table, and the entries follow that order behind an optional "No Selection"
 * entry. The selected entry index is the one piece of state; chosenPosition maps it back through
 * the sorted positions, and the id and asset-allocation queries read the account at that position.
 */
#include "presenters/AccountPickList.h"

#include "calculators/FieldValidation.h"
#include "model/FixedText.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace azodiva {

namespace {

constexpr std::string_view kNoSelection = "No Selection";

// Compares character by character after lowering each byte; casting to unsigned char first keeps
// bytes above 127 from reaching tolower as negative values.
bool lessByName(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

AccountPickList::AccountPickList(Scenario& scenario, bool withNone, int accountId)
    : m_scenario(scenario), m_withNone(withNone) {
    repairAccountCount(scenario);
    const auto& accounts = scenario.accountTable.accounts;
    m_positions.resize(static_cast<std::size_t>(scenario.accountCount()));
    std::iota(m_positions.begin(), m_positions.end(), 0);
    // stable_sort keeps accounts with equal names in table order. For names "beta", "Alpha" and
    // "gamma" at positions 0..2, the positions become {1, 0, 2}.
    std::stable_sort(m_positions.begin(), m_positions.end(), [&](int a, int b) {
        return lessByName(fieldText(accounts[a].name), fieldText(accounts[b].name));
    });
    if (withNone)
        m_entries.emplace_back(kNoSelection);
    for (int position : m_positions)
        m_entries.emplace_back(fieldText(accounts[position].name));

    const int named = findAccountById(scenario, accountId);
    const auto found = std::find(m_positions.begin(), m_positions.end(), named);
    // With "No Selection" first, each account entry sits one place later: in the example above,
    // the account at position 0 is entry 2.
    if (named >= 0 && found != m_positions.end())
        m_selected = static_cast<int>(found - m_positions.begin()) + (withNone ? 1 : 0);
    else if (withNone)
        m_selected = 0;
}

void AccountPickList::choose(int entry) {
    if (entry >= 0 && entry < static_cast<int>(m_entries.size()))
        m_selected = entry;
}

bool AccountPickList::chooseText(std::string_view text) {
    // When names repeat, the first matching entry is selected.
    const auto found = std::find(m_entries.begin(), m_entries.end(), text);
    if (found == m_entries.end())
        return false;
    m_selected = static_cast<int>(found - m_entries.begin());
    return true;
}

int AccountPickList::chosenPosition() const {
    // Undoes the "No Selection" offset, so entry 0 then gives -1.
    const int index = m_selected - (m_withNone ? 1 : 0);
    if (index < 0 || index >= static_cast<int>(m_positions.size()))
        return -1;
    return m_positions[static_cast<std::size_t>(index)];
}

int AccountPickList::chosenAccountId() const {
    const int position = chosenPosition();
    return position < 0 ? -1 : m_scenario.accountTable.accounts[position].accountId;
}

bool AccountPickList::chosenIsAssetAllocationMember() const {
    const int position = chosenPosition();
    if (position < 0)
        return false;
    const int slot = m_scenario.accountTable.accounts[position].slot;
    return slot >= 0 && slot < kMaxAccounts && m_scenario.extras.aaMember[slot] == 1;
}

FieldError assetAllocationRefusal() {
    return {"You cannot select an account that is part of an Asset Allocation!", "Account Warning",
            MessageIcon::Error, kNoField};
}

} // namespace azodiva
