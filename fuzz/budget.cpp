// Any bytes as a budget transfer file ("budout.tmp"), pasted into a budget that is then edited
// and activated.
#include "model/BudgetEditing.h"
#include "model/BudgetTransferFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace azodiva;
    auto scenario = std::make_unique<Scenario>();
    newScenario(*scenario);
    Budget& budget = scenario->budgetTable.budgets[0];
    if (!decodeBudgetTransfer(std::string_view(reinterpret_cast<const char*>(data), size), budget))
        return 0;
    sortBudgetItems(budget);
    refreshBudgetTotals(budget);
    enterBudgetItem(budget, {"Fuzz", 1, true, false, 1});
    writeBudgetWithdrawal(*scenario, 0);
    budgetTransferText(budget);
    removeBudgetWithdrawal(*scenario, 0);
    return 0;
}
