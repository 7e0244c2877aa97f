/*
 * Derives per-group figures for reports: which groups have a name long enough to show, and the
 * summed account value of one group in one recorded year of a run.
 */
#include "engine/GroupSums.h"

#include "model/FixedText.h"

namespace azodiva {

std::vector<int> shownGroups(const Scenario& scenario) {
    std::vector<int> groups;
    for (int g = 0; g < kMaxGroups; ++g)
        if (fieldText(scenario.groups.groupName[g]).size() >= 2)
            groups.push_back(g);
    return groups;
}

float groupValue(const ResultTables& tables, const Scenario& scenario, int year, int group) {
    // Both the run's year count and the tables' capacity bound the year, so a year past either
    // gives 0 instead of reading a row.
    if (year < 0 || year >= std::min(tables.yearCount, kMaxYearRecords))
        return 0;
    const auto& values = tables.accountValues[static_cast<std::size_t>(year)];
    float sum = 0;
    for (int i = 0; i < scenario.accountCount(); ++i)
        if (scenario.accountTable.accounts[i].groupIndex == group)
            sum += values[static_cast<std::size_t>(i)];
    return sum;
}

} // namespace azodiva
