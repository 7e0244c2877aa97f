#pragma once

#include "model/Scenario.h"

#include <string>
#include <string_view>

namespace azodiva {

/// Characters of an item name that the item editor takes and that tell items apart.
inline constexpr std::size_t kBudgetEditorNameChars = 19;
/// Characters of a budget's name.
inline constexpr std::size_t kBudgetNameChars = 28;

/// The item's yearly amount: twelve times the amount of a monthly item, else the amount.
float budgetItemYearlyAmount(const Budget& budget, int item);

/// Recomputes every item's yearly amount and its copy, and the budget's yearly total.
void refreshBudgetTotals(Budget& budget);

/// Orders the items by name, ignoring case, every field of an item moving with it.
void sortBudgetItems(Budget& budget);

/// One item as the item editor holds it.
struct BudgetItemEntry {
    std::string name;
    float amount = 0;
    bool monthly = false;
    bool track = false;
    float inflationRate = 0;
};

enum class BudgetEntryResult { Full, NoName, Updated, Added };

/// "Enter": refused while the budget holds 30 items (even for a change of an existing item);
/// otherwise the item with the same name (first 19 characters, exact) is updated, or a new one
/// appended. An empty name changes nothing. Totals are refreshed.
BudgetEntryResult enterBudgetItem(Budget& budget, const BudgetItemEntry& entry);

/// "Delete": removes the item with that name, later items moving up. False when none has it.
bool deleteBudgetItem(Budget& budget, std::string_view name);

/// "Clear All": every item's fields cleared and no items left.
void clearBudgetItems(Budget& budget);

/// The index of budget `budget`'s (0..4) withdrawal event, the first or the last one; -1.
int findBudgetWithdrawal(const Scenario& scenario, int budget, bool last);

/// Writes the budget's withdrawal event: type Withdrawal, its budget number, the name, the
/// ages, the account (or none) and the yearly total as amount and working amount. The event is
/// the budget's existing one (the last if several), else a new one appended. False, changing
/// nothing, when no event slot is left.
bool writeBudgetWithdrawal(Scenario& scenario, int budget);

/// Removes the budget's first withdrawal event, later events moving down; false when it had
/// none.
bool removeBudgetWithdrawal(Scenario& scenario, int budget);

} // namespace azodiva
