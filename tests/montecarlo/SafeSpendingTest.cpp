/*
 * Tests findSafeSpending and safeSpendingRefusal. findSafeSpending looks for the largest
 * whole-dollar amount for one withdrawal event whose Monte Carlo success rate still reaches a
 * target. safeSpendingRefusal says why an event index cannot be searched. The local retirementPlan
 * adds a 1,000 pension deposit to the shared plan, so the withdrawal stays at index 0.
 */
#include "montecarlo/SafeSpending.h"

#include "RetirementPlan.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::Plan;

const auto& kClock = test::kMonteCarloClock;

// The withdrawal is event 0 and a pension deposit event 1.
Plan retirementPlan() {
    Plan plan = test::retirementPlan(50000);
    Event& deposit = plan.addEvent(Deposit, 60, "Pension");
    deposit.amount = 1000;
    deposit.endAge = 90;
    return plan;
}

TEST(SafeSpending, TheAmountPassesTheTargetAndADollarMoreFails) {
    Plan plan = retirementPlan();
    MonteCarloSettings settings;
    settings.runs = 200;
    settings.seed = 11;
    settings.threads = 2;
    // Searches event index 0 against a 90 % target.
    const SafeSpendingResult safe = findSafeSpending(plan.scenario(), 0, 90, settings, kClock);
    ASSERT_TRUE(safe.found);
    EXPECT_FALSE(safe.cancelled);
    EXPECT_GT(safe.amount, 10000);
    EXPECT_LT(safe.amount, 50000);
    EXPECT_GE(safe.atAmount.successRate(), 90);

    // The same seeds, as the search used them.
    const auto rateAt = [&](long amount) {
        Plan trial = retirementPlan();
        trial->events[0].amount = static_cast<float>(amount);
        return runMonteCarlo(trial.scenario(), settings, kClock).successRate();
    };
    EXPECT_GE(rateAt(safe.amount), 90);
    // One dollar more drops below the target, so the search lands on the exact whole-dollar
    // boundary.
    EXPECT_LT(rateAt(safe.amount + 1), 90);
    // The plan's own amount is left as it was.
    EXPECT_EQ(plan->events[0].amount, 50000);
}

TEST(SafeSpending, NothingWhenEvenNoWithdrawalMeetsTheTarget) {
    Plan plan = retirementPlan();
    // A debt-free plan that still runs dry: a second withdrawal takes everything.
    Event& drain = plan.addEvent(Withdrawal, 61, "Drain");
    drain.amount = 900000;
    drain.accountId = plan.idOf(0);
    drain.accountSet = kAccountSetMarker;
    MonteCarloSettings settings;
    settings.runs = 20;
    // Default threads and seed; 20 runs are enough because every run fails.
    const SafeSpendingResult safe = findSafeSpending(plan.scenario(), 0, 90, settings, kClock);
    EXPECT_FALSE(safe.found);
    // When nothing is found, atAmount still reports the failed rate, here 0 %.
    EXPECT_EQ(safe.atAmount.successRate(), 0);
}

TEST(SafeSpending, OnlyAWithdrawalOfASetAmountIsSearched) {
    Plan plan = retirementPlan();
    Event& budget = plan.addEvent(Withdrawal, 60, "Budget");
    // A budget withdrawal does not count as a withdrawal of a set amount.
    budget.budgetWithdrawal = 1;
    struct Case {
        int index;
        const char* refusal;
    };
    // Indexes are zero-based while the messages count events from 1, so index 3 is reported as
    // event 4 and -1 as event 0; each message is matched as a substring.
    for (const Case c :
         {Case{0, nullptr}, Case{1, "Event 2 is not a withdrawal of a set amount"},
          Case{2, "Event 3 is not a withdrawal"}, Case{3, "The plan has no event 4."},
          Case{-1, "The plan has no event 0."}}) {
        const auto refusal = safeSpendingRefusal(plan.scenario(), c.index);
        if (!c.refusal) {
            EXPECT_FALSE(refusal) << c.index;
            continue;
        }
        ASSERT_TRUE(refusal) << c.index;
        EXPECT_NE(refusal->find(c.refusal), std::string::npos) << *refusal;
    }
}

} // namespace
} // namespace azodiva
