/*
 * Pulls rates, counts and indexes read from a scenario file back into the ranges the rest of the
 * program indexes by.
 */
#include "model/ScenarioRepair.h"

#include <algorithm>

namespace azodiva {

namespace {

bool isLoadableGroupRate(float rate) {
    // NaN fails both comparisons, so it counts as out of range and becomes 0.
    return rate >= -50.0f && rate <= 100.0f;
}

} // namespace

void repairGroupRates(GroupTable& groups) {
    for (int g = 0; g < kMaxGroups; ++g) {
        if (!isLoadableGroupRate(groups.groupMinRate[g]))
            groups.groupMinRate[g] = 0;
        if (!isLoadableGroupRate(groups.groupMaxRate[g]))
            groups.groupMaxRate[g] = 0;
        // Checked after the single-rate repairs; a minimum of 80 with a maximum of 20 leaves both
        // at 0.
        if (groups.groupMinRate[g] > groups.groupMaxRate[g])
            groups.groupMinRate[g] = groups.groupMaxRate[g] = 0;
    }
}

void repairLoadedScenario(Scenario& scenario) {
    repairAccountCount(scenario);
    for (Account& account : scenario.accountTable.accounts)
        if (account.groupIndex < 0 || account.groupIndex >= kMaxGroups)
            account.groupIndex = 0;
    for (Budget& budget : scenario.budgetTable.budgets)
        budget.itemCount = std::clamp<std::int16_t>(budget.itemCount, 0, kMaxBudgetItems);
}

} // namespace azodiva
