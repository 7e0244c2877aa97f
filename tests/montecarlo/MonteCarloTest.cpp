/*
 * Tests runMonteCarlo on the shared retirement plan: the same seed gives the same result on any
 * thread count, plans that cannot fail or must fail give fixed success rates, and zero random
 * ranges reproduce the planned run. It also covers group rate ranges, cancellation through
 * MonteCarloProgress, a withdrawal account that other accounts refill, and the plan fingerprint.
 * Every run is dated by the one fixed clock, and settings() builds MonteCarloSettings from a run
 * count, a thread count and a seed that defaults to 7.
 */
#include "montecarlo/MonteCarlo.h"

#include "RetirementPlan.h"

#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace azodiva {
namespace {

using test::Plan;

const auto& kClock = test::kMonteCarloClock;
using test::retirementPlan;

MonteCarloSettings settings(int runs, int threads, std::uint32_t seed = 7) {
    MonteCarloSettings s;
    s.runs = runs;
    s.threads = threads;
    s.seed = seed;
    return s;
}

TEST(MonteCarlo, SameSeedGivesTheSameResultOnAnyNumberOfThreads) {
    Plan plan = retirementPlan(32000);
    const MonteCarloResult one = runMonteCarlo(plan.scenario(), settings(300, 1), kClock);
    ASSERT_EQ(one.runs, 300);
    // A spread plan: some runs fail, some last, so every statistic is put to the test.
    EXPECT_GT(one.successes, 0);
    EXPECT_LT(one.successes, 300);
    // The plan runs from age 60 to 90 inclusive, which gives 31 rows.
    ASSERT_EQ(one.percentiles.size(), 31u);
    EXPECT_EQ(one.percentiles.front().age, 60);
    EXPECT_EQ(one.percentiles.back().age, 90);
    // The seven netWorth entries rise from the lowest percentile to the highest, so at row 20 (age
    // 80) entry 0 lies below entry 6.
    EXPECT_LT(one.percentiles[20].netWorth[0], one.percentiles[20].netWorth[6]);
    // The result must not depend on how the 300 runs are split among threads.
    for (const int threads : {2, 4}) {
        const MonteCarloResult other =
            runMonteCarlo(plan.scenario(), settings(300, threads), kClock);
        EXPECT_EQ(other.successes, one.successes) << threads;
        EXPECT_EQ(other.failuresByAge, one.failuresByAge) << threads;
        EXPECT_EQ(other.flagRuns, one.flagRuns) << threads;
        for (std::size_t age = 0; age < one.percentiles.size(); ++age)
            EXPECT_EQ(other.percentiles[age].netWorth, one.percentiles[age].netWorth) << age;
    }
    const MonteCarloResult reseeded = runMonteCarlo(plan.scenario(), settings(300, 2, 8), kClock);
    EXPECT_NE(reseeded.percentiles[20].netWorth, one.percentiles[20].netWorth);
    // The plan itself is left as it was: a second Monte Carlo over it gives the same.
    EXPECT_EQ(runMonteCarlo(plan.scenario(), settings(300, 2), kClock).successes, one.successes);
}

TEST(MonteCarlo, SuccessRateOfPlansThatCannotFailOrMustFail) {
    struct Case {
        const char* name;
        float withdrawal;
        double rate;
    };
    // With no withdrawal the savings never run out, which gives 100 %; a withdrawal of 900,000
    // against 500,000 of assets gives 0 %.
    for (const Case c : {Case{"no withdrawals", 0, 100}, Case{"far above the assets", 900000, 0}}) {
        Plan plan = retirementPlan(c.withdrawal);
        const MonteCarloResult result = runMonteCarlo(plan.scenario(), settings(100, 2), kClock);
        EXPECT_EQ(result.successRate(), c.rate) << c.name;
        int failures = 0;
        for (const int count : result.failuresByAge)
            failures += count;
        // Each failed run is counted at one age only, so the counts over all ages add up to the
        // failed runs.
        EXPECT_EQ(failures, result.runs - result.successes) << c.name;
    }
    // The plan that must fail runs dry in its first year.
    Plan broke = retirementPlan(900000);
    const MonteCarloResult result = runMonteCarlo(broke.scenario(), settings(50, 2), kClock);
    // Index 0 is age 60, the first year of the plan.
    EXPECT_EQ(result.failuresByAge[0], 50);
    EXPECT_EQ(result.flagRuns[static_cast<std::size_t>(RunFlag::LiquidAccountsDepleted)], 50);
    EXPECT_EQ(result.flagRuns[static_cast<std::size_t>(RunFlag::PenaltyPaid)], 0);
}

TEST(MonteCarlo, WithoutRandomRangesThePercentilesAreThePlannedRun) {
    Plan plan = retirementPlan(20000);
    plan.account(0).randomMinRate = 0;
    plan.account(0).randomMaxRate = 0;
    const MonteCarloResult result = runMonteCarlo(plan.scenario(), settings(40, 2), kClock);
    ASSERT_EQ(result.percentiles.size(), result.plannedNetWorth.size());
    // Entry 0 of the planned run is the starting 500,000.
    EXPECT_EQ(result.plannedNetWorth[0], 500000);
    for (std::size_t age = 0; age < result.percentiles.size(); ++age)
        for (const float value : result.percentiles[age].netWorth)
            EXPECT_EQ(value, result.plannedNetWorth[age]) << age;
}

TEST(MonteCarlo, GroupRatesDrawTheGroupsRange) {
    Plan plan = retirementPlan(30000);
    plan.account(0).randomMinRate = 0;
    plan.account(0).randomMaxRate = 0;
    plan->groups.groupMinRate[0] = -10;
    plan->groups.groupMaxRate[0] = 20;
    MonteCarloSettings groups = settings(100, 2);
    // The account's own range is zero, so the spread at row 10 (age 70) can only come from the
    // drawn group range of -10 to 20.
    groups.rates = RandomRates::Groups;
    const MonteCarloResult result = runMonteCarlo(plan.scenario(), groups, kClock);
    EXPECT_LT(result.percentiles[10].netWorth[0], result.percentiles[10].netWorth[6]);
}

TEST(MonteCarlo, CancellingStopsWithinARunAndKeepsTheFinishedOnes) {
    Plan plan = retirementPlan(30000);
    MonteCarloProgress progress;
    // The run count is far beyond what can finish before the cancel arrives.
    constexpr int kRuns = 10'000'000;
    constexpr int kThreads = 2;
    auto running = std::async(std::launch::async, [&] {
        return runMonteCarlo(plan.scenario(), settings(kRuns, kThreads), kClock, &progress);
    });
    // Busy-waits until at least 50 runs have finished on the worker threads.
    while (progress.finished() < 50)
        std::this_thread::yield();
    const int finishedAtCancel = progress.finished();
    progress.cancel();
    const MonteCarloResult result = running.get();
    EXPECT_TRUE(result.cancelled);
    // Runs cut short by the cancel are not counted in the result.
    EXPECT_EQ(result.runs, progress.finished());
    // Each thread finishes at most the run it was in.
    EXPECT_LE(result.runs, finishedAtCancel + kThreads);
    EXPECT_GT(result.successes, 0);
    ASSERT_EQ(result.percentiles.size(), 31u);
    // Entry 3 is the middle one of the seven percentiles, and at the first age every run still
    // holds the starting 500,000.
    EXPECT_EQ(result.percentiles[0].netWorth[3], 500000);
}

TEST(MonteCarlo, AWithdrawalAccountThatOthersRefillDoesNotFail) {
    // Living costs paid from a small checking account: it runs short every year and the
    // savings pay the rest.
    Plan plan = retirementPlan(0);
    const int checking = plan.addAccount("Checking", InvestmentSavings, 1000, 0, "0");
    Event& living = plan->events[0];
    living.amount = 20000;
    living.accountId = plan.idOf(checking);
    const MonteCarloResult result = runMonteCarlo(plan.scenario(), settings(50, 2), kClock);
    // Every run flags the checking account as run dry, yet none fails, because the savings cover
    // the shortfall.
    EXPECT_EQ(result.flagRuns[static_cast<std::size_t>(RunFlag::WithdrawalAccountDepleted)], 50);
    EXPECT_EQ(result.successRate(), 100);
}

TEST(MonteCarlo, TheFingerprintChangesWithThePlanAndNotWithItsRuns) {
    Plan plan = retirementPlan(30000);
    const MonteCarloResult result = runMonteCarlo(plan.scenario(), settings(10, 1), kClock);
    EXPECT_EQ(planFingerprint(plan.scenario(), kClock), result.planFingerprint);
    // A run of the plan's own leaves working fields and orders behind; they do not count.
    test::RunHarness(plan.scenario()).run.runSimulation(RunMode::Screen);
    EXPECT_EQ(planFingerprint(plan.scenario(), kClock), result.planFingerprint);
    plan.account(0).randomMaxRate = 13;
    // Changing a random range changes the fingerprint.
    EXPECT_NE(planFingerprint(plan.scenario(), kClock), result.planFingerprint);
}

} // namespace
} // namespace azodiva
