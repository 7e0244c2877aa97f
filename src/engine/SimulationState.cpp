#include "engine/SimulationState.h"

namespace azodiva {

void SimulationState::keepAccounts(const Scenario& scenario) {
    accountIndex.build(scenario);
    allocationMemberCount = 0;
    for (int i = 0; i < scenario.accountCount(); ++i) {
        const Account& account = scenario.accountTable.accounts[i];
        accountRateRanges[static_cast<std::size_t>(i)] =
            RandomRateRange(account.randomMinRate, account.randomMaxRate);
        if (isAllocationMember(scenario, account))
            allocationMembers[static_cast<std::size_t>(allocationMemberCount++)] =
                static_cast<std::int8_t>(i);
    }
    const GroupTable& table = scenario.groups;
    for (std::size_t g = 0; g < kMaxGroups; ++g)
        groups.range[g] = RandomRateRange(table.groupMinRate[g], table.groupMaxRate[g]);
}

} // namespace azodiva
