// A run that writes nothing computes what a run writing every file computes: the largest plan
// the model allows, with random account or group rates, run silently and with every output on,
// gives the same tables to the bit, and so does a second silent run of the same run object.
#include "BenchmarkPlans.h"
#include "EnginePlans.h"
#include "engine/EventSort.h"
#include "model/AccountSort.h"

#include <cstring>
#include <gtest/gtest.h>

namespace azodiva {
namespace {

bool sameTables(const ResultTables& a, const ResultTables& b) {
    return a.yearCount == b.yearCount && a.accountCount == b.accountCount &&
           std::memcmp(&a.years, &b.years, sizeof a.years) == 0 &&
           std::memcmp(&a.accountValues, &b.accountValues, sizeof a.accountValues) == 0 &&
           std::memcmp(&a.ages, &b.ages, sizeof a.ages) == 0;
}

TEST(SilentRun, GivesTheTablesOfARunWritingEveryFile) {
    for (const bool groupRates : {false, true}) {
        SCOPED_TRACE(groupRates ? "group rates" : "account rates");
        const auto written = largestPlan();
        test::RunHarness full(*written, 77);
        RunSwitches& switches = full.run.switches();
        switches.detailedResults = true;
        switches.showAccounts = true;
        switches.summaryInResults = true;
        (groupRates ? switches.groupRandomRates : switches.accountRandomRates) = true;
        ASSERT_FALSE(full.saveRun().empty());

        const auto silentPlan = largestPlan();
        test::RunHarness silent(*silentPlan, 77);
        silent.run.outputs().workingFiles = false;
        (groupRates ? silent.run.switches().groupRandomRates
                    : silent.run.switches().accountRandomRates) = true;
        ASSERT_EQ(silent.run.runSimulation(RunMode::Screen), RunOutcome::Completed);
        const ResultTables& tables = silent.run.results().tables();
        EXPECT_EQ(tables.yearCount, 100);
        EXPECT_TRUE(sameTables(tables, full.run.results().tables()));

        const ResultTables first = tables;
        silent.random.seed(77);
        silent.run.runSimulation(RunMode::Screen);
        EXPECT_TRUE(sameTables(tables, first));
    }
}

// The Monte Carlo hands its runs the plan already in the order a run sorts it into.
TEST(SilentRun, APlanSortedAsARunSortsItRunsAlike) {
    const auto plan = largestPlan();
    const auto sorted = largestPlan();
    sortAccounts(*sorted, AccountSortKey::AccessOrder);
    sortEventsByType(*sorted);
    ASSERT_NE(std::memcmp(&plan->events, &sorted->events, sizeof plan->events), 0);
    test::RunHarness first(*plan, 5);
    test::RunHarness second(*sorted, 5);
    for (test::RunHarness* harness : {&first, &second}) {
        harness->run.outputs().workingFiles = false;
        harness->run.switches().accountRandomRates = true;
        harness->run.runSimulation(RunMode::Screen);
    }
    EXPECT_TRUE(sameTables(first.run.results().tables(), second.run.results().tables()));
}

} // namespace
} // namespace azodiva
