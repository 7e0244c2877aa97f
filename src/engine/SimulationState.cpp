/*
 * Builds the run's lookup lists of accounts and group rate ranges from a Scenario whose account
 * order is already settled. The lists hold positions into accountTable.accounts, so they match
 * only that order. Clearing the lists first lets one state be rebuilt for each run without keeping
 * earlier positions.
 */
#include "engine/SimulationState.h"

namespace azodiva {

void SimulationState::keepAccounts(const Scenario& scenario) {
    accountIndex.build(scenario);
    savingsWithMoney.clear();
    allocationMembers.clear();
    for (PositionList<kMaxAccounts>& list : rmdTableAccounts)
        list.clear();
    for (int i = 0; i < scenario.accountCount(); ++i) {
        const Account& account = scenario.accountTable.accounts[i];
        accountRateRanges[static_cast<std::size_t>(i)] =
            RandomRateRange(account.randomMinRate, account.randomMaxRate);
        if (isSavingsAccount(account.accountType))
            savingsWithMoney.addSavings(i);
        if (isAllocationMember(scenario, account))
            allocationMembers.push(i);
        for (int table = 1; table <= kRmdTables; ++table)
            if (inRmdTable(scenario, account, table))
                rmdTableAccounts[static_cast<std::size_t>(table - 1)].push(i);
    }
    const GroupTable& table = scenario.groups;
    for (std::size_t g = 0; g < kMaxGroups; ++g)
        groups.range[g] = RandomRateRange(table.groupMinRate[g], table.groupMaxRate[g]);
}

} // namespace azodiva
