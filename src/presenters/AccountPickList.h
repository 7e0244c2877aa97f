#pragma once

#include "calculators/FieldValidation.h"
#include "model/Scenario.h"

#include <string>
#include <vector>

namespace azodiva {

/// An account drop-down list of the event dialogs: the accounts by name (case-insensitive), with
/// "No Selection" first when the list allows none. The account table itself keeps its order.
class AccountPickList {
public:
    /// Starts on the account that `accountId` names; when none has it, on "No Selection" if the
    /// list has it, else on nothing. A damaged account count is repaired first.
    AccountPickList(Scenario& scenario, bool withNone, int accountId);

    const std::vector<std::string>& entries() const { return m_entries; }
    /// The selected entry, or -1.
    int selected() const { return m_selected; }
    /// Selects an entry; one that does not exist is ignored.
    void choose(int entry);
    /// Selects the entry of that text; false when the list has none.
    bool chooseText(std::string_view text);

    /// Something is selected (an account or "No Selection").
    bool hasChoice() const { return m_selected >= 0; }
    /// The chosen account's position in the table, or -1 ("No Selection" or nothing).
    int chosenPosition() const;
    /// The chosen account's identifier; -1 for "No Selection" or nothing.
    int chosenAccountId() const;
    /// The chosen account takes part in the asset allocation, so it may not pay for an event.
    bool chosenIsAssetAllocationMember() const;

private:
    const Scenario& m_scenario;
    bool m_withNone;
    std::vector<int> m_positions;
    std::vector<std::string> m_entries;
    int m_selected = -1;
};

/// The refusal of an account that belongs to the asset allocation.
FieldError assetAllocationRefusal();

} // namespace azodiva
