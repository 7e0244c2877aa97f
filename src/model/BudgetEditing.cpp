/*
 * Edits a budget's fixed item arrays: adding or updating by name, deleting, sorting and clearing.
 * Each change that alters items or amounts recomputes the yearly amounts and total. It also keeps
 * a Withdrawal event per budget that carries the budget's yearly total into the event list. Events
 * name a budget by its 1-based number, budget index + 1.
 */
#include "model/BudgetEditing.h"

#include "model/FixedText.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace azodiva {

namespace {

// The stored count is clamped, so a bad count from a file never indexes past the item arrays.
int itemCount(const Budget& budget) {
    return std::clamp<int>(budget.itemCount, 0, kMaxBudgetItems);
}

std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

/// One item's fields as values: the budget record is packed, so its fields are copied, never
/// bound to references.
struct ItemValues {
    float yearlyAmount;
    float amount;
    float workingAmount;
    float inflationRate;
    std::int16_t monthly;
    std::int16_t track;
};

// Each field is copied out separately, because the packed record's fields cannot be bound to
// references.
ItemValues itemAt(const Budget& b, int i) {
    return {b.itemYearlyAmount[i],  b.itemAmount[i],  b.itemWorkingAmount[i],
            b.itemInflationRate[i], b.itemMonthly[i], b.itemTrack[i]};
}

void putItem(Budget& b, int i, const ItemValues& item) {
    b.itemYearlyAmount[i] = item.yearlyAmount;
    b.itemAmount[i] = item.amount;
    b.itemWorkingAmount[i] = item.workingAmount;
    b.itemInflationRate[i] = item.inflationRate;
    b.itemMonthly[i] = item.monthly;
    b.itemTrack[i] = item.track;
}

// The name arrays swap element by element, and the values swap through copies.
void swapItems(Budget& b, int i, int j) {
    std::swap(b.itemName[i], b.itemName[j]);
    const ItemValues first = itemAt(b, i);
    putItem(b, i, itemAt(b, j));
    putItem(b, j, first);
}

void clearItem(Budget& b, int i) {
    std::memset(b.itemName[i], 0, sizeof b.itemName[i]);
    b.itemYearlyAmount[i] = b.itemAmount[i] = b.itemWorkingAmount[i] = 0;
    b.itemInflationRate[i] = 0;
    b.itemMonthly[i] = b.itemTrack[i] = 0;
}

// Names compare only on their first kBudgetEditorNameChars characters, so two names that differ
// only beyond that are the same item.
std::string_view editorName(std::string_view name) {
    return name.substr(0, std::min(name.size(), kBudgetEditorNameChars));
}

// The first matching item, or -1.
int findItem(const Budget& budget, std::string_view name) {
    for (int i = 0; i < itemCount(budget); ++i)
        if (editorName(fieldText(budget.itemName[i])) == editorName(name))
            return i;
    return -1;
}

} // namespace

float budgetItemYearlyAmount(const Budget& budget, int item) {
    const float amount = budget.itemAmount[item];
    // A monthly flag of exactly 1 multiplies by 12, so 150 a month gives 1800. Any other flag
    // value takes the amount as yearly.
    return budget.itemMonthly[item] == 1 ? amount * 12 : amount;
}

void refreshBudgetTotals(Budget& budget) {
    float total = 0;
    for (int i = 0; i < itemCount(budget); ++i) {
        const float yearly = budgetItemYearlyAmount(budget, i);
        // The working amount is reset to the yearly figure, so any earlier working value is lost.
        budget.itemYearlyAmount[i] = budget.itemWorkingAmount[i] = yearly;
        total += yearly;
    }
    budget.yearlyTotal = total;
}

void sortBudgetItems(Budget& budget) {
    const int count = itemCount(budget);
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (lowered(fieldText(budget.itemName[j])) < lowered(fieldText(budget.itemName[i])))
                swapItems(budget, i, j);
}

BudgetEntryResult enterBudgetItem(Budget& budget, const BudgetItemEntry& entry) {
    // A full budget refuses even an update of an existing item, because this check runs before the
    // lookup.
    if (itemCount(budget) >= kMaxBudgetItems)
        return BudgetEntryResult::Full;
    const std::string_view name = editorName(entry.name);
    if (name.empty())
        return BudgetEntryResult::NoName;
    int item = findItem(budget, name);
    const bool added = item < 0;
    // A new item goes at the end, cleared first so that no stale values from the array remain.
    if (added) {
        item = itemCount(budget);
        clearItem(budget, item);
        budget.itemCount = static_cast<std::int16_t>(item + 1);
    }
    setFieldText(budget.itemName[item], name);
    budget.itemAmount[item] = entry.amount;
    budget.itemMonthly[item] = entry.monthly ? 1 : 0;
    budget.itemTrack[item] = entry.track ? 1 : 0;
    budget.itemInflationRate[item] = entry.inflationRate;
    refreshBudgetTotals(budget);
    return added ? BudgetEntryResult::Added : BudgetEntryResult::Updated;
}

bool deleteBudgetItem(Budget& budget, std::string_view name) {
    const int item = findItem(budget, name);
    // An empty name is refused even if an unnamed item exists.
    if (item < 0 || name.empty())
        return false;
    const int count = itemCount(budget);
    // Successive swaps carry the deleted item to the end and keep the others in order, so the
    // freed last place can be cleared.
    for (int i = item; i + 1 < count; ++i)
        swapItems(budget, i, i + 1);
    clearItem(budget, count - 1);
    budget.itemCount = static_cast<std::int16_t>(count - 1);
    refreshBudgetTotals(budget);
    return true;
}

void clearBudgetItems(Budget& budget) {
    // Every item is cleared, not only those counted.
    for (int i = 0; i < kMaxBudgetItems; ++i)
        clearItem(budget, i);
    budget.itemCount = 0;
    refreshBudgetTotals(budget);
}

int findBudgetWithdrawal(const Scenario& scenario, int budget, bool last) {
    const int events = scenario.eventCount();
    int found = -1;
    for (int i = 0; i < events; ++i) {
        const Event& event = scenario.events[i];
        // The match is a Withdrawal event with budget number index + 1. With `last` the final
        // match is kept; without it, the first.
        if (event.type == Withdrawal && event.budgetNumber == budget + 1) {
            found = i;
            if (!last)
                break;
        }
    }
    return found;
}

bool writeBudgetWithdrawal(Scenario& scenario, int budget) {
    // The last matching event is rewritten. If there is none, a cleared event is appended, and the
    // call returns false only when the event list is full.
    int slot = findBudgetWithdrawal(scenario, budget, true);
    if (slot < 0) {
        const int events = scenario.eventCount();
        if (events >= kMaxEvents)
            return false;
        slot = events;
        clearEvent(scenario.events[slot]);
        scenario.eventsInUse = events + 1;
    }
    const Budget& b = scenario.budgetTable.budgets[budget];
    Event& event = scenario.events[slot];
    event.type = Withdrawal;
    event.budgetNumber = static_cast<std::int16_t>(budget + 1);
    event.budgetWithdrawal = 1;
    setFieldText(event.description, fieldText(b.name));
    event.startAge = b.startAge;
    event.endAge = b.endAge;
    const bool hasAccount = b.withdrawAccountId >= 0;
    // A negative budget account writes -1 and no account-set marker.
    event.accountId = static_cast<std::int16_t>(hasAccount ? b.withdrawAccountId : -1);
    event.accountSet = hasAccount ? kAccountSetMarker : 0;
    // The yearlyTotal is taken as it stands, so totals must be refreshed before this call to be
    // current.
    event.amount = event.workingAmount = b.yearlyTotal;
    return true;
}

bool removeBudgetWithdrawal(Scenario& scenario, int budget) {
    // Only the first matching event is removed per call; later events move down one place and the
    // freed last one is cleared.
    const int slot = findBudgetWithdrawal(scenario, budget, false);
    if (slot < 0)
        return false;
    const int events = scenario.eventCount();
    std::copy(scenario.events + slot + 1, scenario.events + events, scenario.events + slot);
    clearEvent(scenario.events[events - 1]);
    scenario.eventsInUse = events - 1;
    return true;
}

} // namespace azodiva
