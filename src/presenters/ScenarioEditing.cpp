/*
 * Maps rows and places of the Scenario folder to event slots, and carries out the folder's Copy
 * and Delete on the plan's event array. A row is matched to an event by each event's listLine, the
 * first row its description took. Copy appends at the end of the array. Delete shifts later events
 * down and undoes the options tied to the deleted event.
 */
#include "presenters/ScenarioEditing.h"

#include "engine/DescriptionList.h"
#include "engine/EventDescriptions.h"
#include "presenters/CommandId.h"

#include <algorithm>
#include <cstring>

namespace azodiva {

int eventOfRow(const Scenario& scenario, int row) {
    if (row == 0)
        return kInitialValuesRow;
    int owner = -1;
    int ownerLine = -1;
    for (int slot = 0; slot < scenario.eventCount(); ++slot) {
        const int line = scenario.events[slot].listLine;
        if (line != kNotListed && line <= row && line > ownerLine) {
            owner = slot;
            ownerLine = line;
        }
    }
    // A negative row gives -1, as does a row before the first listed event's first line.
    return row < 0 ? -1 : owner;
}

std::vector<int> eventsInFolderOrder(const Scenario& scenario) {
    std::vector<int> slots;
    for (int slot = 0; slot < scenario.eventCount(); ++slot)
        if (scenario.events[slot].listLine != kNotListed)
            slots.push_back(slot);
    // A stable sort keeps slot order among events that share a first line.
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) {
        return scenario.events[a].listLine < scenario.events[b].listLine;
    });
    return slots;
}

int slotOfPlace(Scenario& scenario, int place) {
    DescriptionList rows;
    // The rows are filled only so that describing the events refreshes each event's listLine
    // before places are counted.
    describeEvents(scenario, rows);
    const std::vector<int> slots = eventsInFolderOrder(scenario);
    // Places count from 1, so place 1 maps to slots[0].
    if (place < 1 || place > static_cast<int>(slots.size()))
        return -1;
    return slots[static_cast<std::size_t>(place - 1)];
}

int editCommandOf(const Event& event) {
    switch (event.type) {
    case Fundamentals:
        return CmdFundamentals;
    case Deposit:
        return CmdDeposit;
    case Loan:
        return event.isCreditCard() ? CmdCreditCardDebt : CmdLoan;
    case Mortgage:
        return CmdMortgage;
    case Transfer:
        return CmdTransfer;
    case Withdrawal:
        return CmdWithdrawal;
    case AssetAllocationWithdrawal:
        return CmdAssetAllocation;
    case RmdDistribution:
        return CmdRmdOptions;
    case BudgetSummary:
        // The budget's number is the i16 at offset 14.
        return CmdBudget1 - 1 + event.oneTime;
    default:
        return 0;
    }
}

bool eventLimitReached(const Scenario& scenario) {
    return scenario.eventsInUse >= kMaxEvents;
}

FieldError eventLimitRefusal() {
    return {"A scenario holds at most 120 events. Delete an event before adding another.",
            "EVENT LIMIT", MessageIcon::Error, kNoField};
}

bool isCopyable(const Event& event) {
    return !event.isBudgetWithdrawal() && event.type != AssetAllocationWithdrawal &&
           event.type != RmdDistribution;
}

bool appendCopy(Scenario& scenario, int slot) {
    // The source slot must be in use, the plan must have room, and the event must be copyable;
    // otherwise nothing changes.
    if (slot < 0 || slot >= scenario.eventCount() || eventLimitReached(scenario) ||
        !isCopyable(scenario.events[slot]))
        return false;
    // The copy goes into the first free slot, at index eventsInUse.
    scenario.events[scenario.eventsInUse] = scenario.events[slot];
    ++scenario.eventsInUse;
    scenario.changed = true;
    scenario.resultsStale = true;
    return true;
}

bool deleteEvent(ScenarioDocument& document, int slot) {
    Scenario& scenario = document.scenario;
    const int count = scenario.eventCount();
    // An RMD event is never deleted.
    if (slot < 0 || slot >= count || scenario.events[slot].type == RmdDistribution)
        return false;
    const Event removed = scenario.events[slot];
    // Only a budget number from 1 to kMaxBudgets indexes the budget table and the menu, both
    // counted from 0.
    if (removed.isBudgetWithdrawal() && removed.budgetNumber >= 1 &&
        removed.budgetNumber <= kMaxBudgets) {
        scenario.budgetTable.budgets[removed.budgetNumber - 1].budgetActive = 0;
        document.budgetMenu[removed.budgetNumber - 1].checked = false;
    }
    if (removed.type == AssetAllocationWithdrawal)
        scenario.accountTable.aaMethod = 0;
    // The copy runs forward into lower slots. For example, with 5 events, deleting slot 1 moves
    // slots 2 to 4 into 1 to 3, and slot 4 is then cleared.
    std::copy(scenario.events + slot + 1, scenario.events + count, scenario.events + slot);
    clearEvent(scenario.events[count - 1]);
    scenario.eventsInUse = count - 1;
    scenario.changed = true;
    scenario.resultsStale = true;
    return true;
}

} // namespace azodiva
