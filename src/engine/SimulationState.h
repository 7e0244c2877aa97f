#pragma once

#include "engine/AccountIndex.h"
#include "engine/EventSchedule.h"
#include "engine/PositionList.h"
#include "engine/RandomGenerator.h"
#include "engine/SavingsWithMoney.h"
#include "engine/YearTallies.h"
#include "model/ScenarioBlocks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace azodiva {

/// Where the results text of a run goes.
enum class RunMode {
    Screen = 0, ///< the results list
    Save = 1,   ///< a results file the user chooses
    Print = 2,  ///< the print copy "ptmpsch.dat"
};

/// The graphs' age range: plot lines only for the ages from `firstAge` to `lastAge`.
struct PlotAgeWindow {
    bool on = false;
    int firstAge = 0;
    int lastAge = 0;
};

/// The switches a run reads; all off unless said otherwise.
struct RunSwitches {
    /// Write the mode's header and the event descriptions, then stop before the years.
    bool eventsOnly = false;
    /// Leave out the "??" marker line after the header (the save command).
    bool noSectionMarker = false;
    bool detailedResults = false;
    bool showAccounts = false;
    bool accountRandomRates = false;
    bool groupRandomRates = false;
    /// The "Summary:" block every year, also without detailed results.
    bool summaryInResults = false;
    PlotAgeWindow plotWindow;
    /// The first line of the plot file: the kind of graph being shown.
    int graphKind = 1;
};

/// A warning of the closing block, with the age at which it was first raised.
struct RedFlag {
    bool set = false;
    float age = 0;

    void raise(float atAge) {
        if (!set) {
            set = true;
            age = atAge;
        }
    }
};

/// The red flags of a run; each keeps its first occurrence.
struct RedFlags {
    RedFlag penaltyPaid;
    RedFlag liquidAccountsDepleted;
    RedFlag withdrawalAccountDepleted;
    RedFlag rmdAccountsDepleted;
    RedFlag netWorthNegative;
    /// Transfers that lacked funds, and the age of the first.
    int transfersNotCompleted = 0;
    float transfersAge = 0;
    /// A funded retirement account saw no withdrawal by age 72.
    bool retirementWithdrawalDue = false;

    bool any() const {
        return penaltyPaid.set || liquidAccountsDepleted.set || withdrawalAccountDepleted.set ||
               rmdAccountsDepleted.set || netWorthNegative.set || transfersNotCompleted > 0 ||
               retirementWithdrawalDue;
    }
};

/// Whether random rates fell short of the set rates in the year just simulated; read by the
/// next year's smart withdrawals.
struct SmartWithdrawalState {
    int trigger = 0;
    float rateShortfall = 0; ///< percentage points
    int shortfallYears = 0;  ///< consecutive years of shortfall
};

/// The groups' random rates of the year and the statistics of their draws.
struct GroupRates {
    static constexpr float kNoRate = -1000;
    /// Each group's range, taken apart once per run.
    std::array<RandomRateRange, kMaxGroups> range{};
    std::array<float, kMaxGroups> rate{};
    std::array<bool, kMaxGroups> reported{};
    std::array<int, kMaxGroups> drawCount{};
    std::array<float, kMaxGroups> drawSum{};
    std::array<float, kMaxGroups> lowest{};
    std::array<float, kMaxGroups> highest{};
};

/// The working values of one run, all reset at its start.
struct SimulationState {
    float currentAge = 0;
    /// The whole part of the Scenario's start age: money moves from this age on.
    float scenarioStartAge = 0;
    float yearFraction = 1;
    float loopStartAge = 0;
    float loopEndAge = 0;
    /// Counts the year records; -1 before the first year.
    int yearIndex = -1;
    /// The sum of the balances of each AccountType, by type code.
    std::array<float, kAccountTypeCount> typeTotal{};
    float liabilities = 0;
    float currentTaxRate = 0;
    float currentInflationRate = 0;
    /// The Asset accounts' balances at the start of the current year.
    float assetSubtotal = 0;
    float netWorth = 0;
    float initialNetWorth = 0;
    YearTallies tallies;
    RedFlags flags;
    SmartWithdrawalState smart;
    GroupRates groups;
    /// The savings accounts (the accounts money is drawn from) that may hold money.
    SavingsWithMoney savingsWithMoney;
    /// The asset-allocation members.
    PositionList<kMaxAccounts> allocationMembers;
    /// The accounts assigned to each life-expectancy table, by table (1-3) less one.
    std::array<PositionList<kMaxAccounts>, kRmdTables> rmdTableAccounts;
    /// The events the year loop visits, and the debts started so far.
    EventSchedule schedule;
    /// Each account's share of the year's required minimum distribution, by position.
    std::array<float, kMaxAccounts> rmdShares{};
    /// The accounts' positions by identifier, once the run has settled their order.
    AccountIndex accountIndex;
    /// Each account's random-rate range by position, taken apart with the index.
    std::array<RandomRateRange, kMaxAccounts> accountRateRanges{};

    /// Keeps what the year loop looks up of the accounts and groups once the run has settled the
    /// accounts' order: their positions by identifier, the savings accounts, the
    /// asset-allocation members, the accounts of each life-expectancy table and the random-rate
    /// ranges, none of which an event changes.
    void keepAccounts(const Scenario& scenario);
};

inline bool isValidAccountType(int type) {
    return type >= 0 && type < kAccountTypeCount;
}

/// Investment, Tax Free and Retirement Savings: the accounts money is drawn from.
inline bool isSavingsAccount(int type) {
    return type == InvestmentSavings || type == TaxFreeSavings || type == RetirementSavings;
}

/// Whether the account takes part in asset-allocation withdrawals.
inline bool isAllocationMember(const Scenario& scenario, const Account& account) {
    return account.slot >= 0 && account.slot < kMaxAccounts &&
           scenario.extras.aaMember[static_cast<std::size_t>(account.slot)] == 1;
}

/// Whether the account is assigned to the life-expectancy table `table` (1-3).
inline bool inRmdTable(const Scenario& scenario, const Account& account, int table) {
    return account.slot >= 0 && account.slot < kMaxAccounts &&
           scenario.extras.rmdTableCode[account.slot] == table * 10;
}

/// Adds to the type total of an account type; a type code no plan holds has no total.
inline void addToTypeTotal(SimulationState& state, int type, float amount) {
    if (isValidAccountType(type))
        state.typeTotal[static_cast<std::size_t>(type)] += amount;
}

} // namespace azodiva
