/*
 * Checks how cash-flow events act over the years of a plan, mostly through whole screen runs of
 * small plans built in code. RunHarness runs a plan and the checks read either the result rows or
 * the "bigfile.tmp" records it leaves in the working folder. The smart-withdrawal cases instead
 * set the simulation state by hand in a PartsHarness and process a single event year. The checks
 * cover recurring and one-time timing, a partial first year, events that start before the plan,
 * budget items, and transfers that cannot be made.
 */
#include "engine/CashFlowEvents.h"

#include "EnginePlans.h"
#include "engine/EventProcessor.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::countLines;
using test::PartsHarness;
using test::Plan;
using test::RunHarness;
using test::splitLines;
using Lines = std::vector<std::string>;

// The ages of an event's "bigfile.tmp" records: the years it acted in.
std::vector<int> actingAges(const std::string& bigFile, std::string_view name) {
    // std::stoi reads the number at the start of each matching line, so each record is taken to
    // begin with its age.
    std::vector<int> ages;
    // The tabs on both sides make the name match a whole field, not a part of a longer
    // description.
    std::string field = "\t";
    field.append(name).append("\t");
    for (const auto& line : splitLines(bigFile))
        if (line.find(field) != std::string::npos)
            ages.push_back(std::stoi(line));
    return ages;
}

// Each case builds a fresh plan and run, so no event state carries over from the case before it.
TEST(CashFlowTiming, RecurringEventsActFromStartToEndAndOneTimeEventsOnce) {
    const struct {
        const char* label;
        EventType type;
        float start;
        float end;
        bool oneTime;
        std::vector<int> ages;
    } cases[] = {
        {"recurring, end age included", Deposit, 60, 62, false, {60, 61, 62}},
        {"one time, end age left at 0", Withdrawal, 61, 0, true, {61}},
        {"one time, end age after it", Deposit, 61, 64, true, {61}},
        {"recurring end age kept as typed", Withdrawal, 60, 63.5f, false, {60, 61, 62, 63}},
        {"started before the plan: no record before it", Deposit, 58, 61, false, {60, 61}},
        {"end age before the start age", Deposit, 62, 61, false, {}},
    };
    for (const auto& c : cases) {
        Plan plan;
        // The plan runs from 60 to 66, so a start age of 58 lies before it and an end age of 64
        // lies inside it.
        plan.setAges(60, 66);
        // The large opening balance keeps the 100 withdrawals from ever running short.
        const int savings = plan.addAccount("Savings", InvestmentSavings, 100000, 0);
        Event& event = plan.addEvent(c.type, c.start, "Flow");
        event.endAge = c.end;
        event.amount = 100;
        event.oneTime = c.oneTime ? 1 : 0;
        // Events refer to accounts by their identifier, not by their position in the table.
        event.accountId = plan.idOf(savings);
        RunHarness harness(plan.scenario());
        harness.screenRun();
        EXPECT_EQ(actingAges(harness.dir.read("bigfile.tmp"), "Flow"), c.ages) << c.label;
        // Even the case with an end age before its start, which acts in no year, is expected to
        // finish.
        EXPECT_EQ(int{plan->events[0].runState}, Finished) << c.label;
    }
}

// The first year of a plan dated from a birthday 73 days before the run (5 March) covers 0.8
// of the year.
TEST(CashFlowTiming, PartialFirstYearScalesRecurringAmountsOnly) {
    Plan plan;
    plan.setAges(45, 47);
    plan->initial.useBirthday = 1;
    plan->initial.birthDay = 22;
    plan->initial.birthMonth = 12;
    const int savings = plan.addAccount("Savings", InvestmentSavings, 0, 0);
    // The two deposits differ only in being one-time, so any difference in their rows comes from
    // the scaling alone.
    for (const bool oneTime : {false, true}) {
        Event& deposit = plan.addEvent(Deposit, 45, oneTime ? "Once" : "Yearly");
        deposit.endAge = 46;
        deposit.amount = 1000;
        deposit.oneTime = oneTime ? 1 : 0;
        deposit.accountId = plan.idOf(savings);
    }
    RunHarness harness(plan.scenario());
    const Lines rows = harness.screenRun();
    // The recurring deposit at 45 is 1,000 x 0.8 = 800, while the one-time deposit keeps its full
    // 1,000.
    EXPECT_EQ(countLines(rows, "  Yearly - Deposit $800.00 to Savings"), 1);
    EXPECT_EQ(countLines(rows, "  Once - Deposit $1,000.00 to Savings"), 1);
    EXPECT_EQ(countLines(rows, "  Yearly - Deposit $1,000.00 to Savings"), 1); // at 46
}

// Deposits and transfers start and grow in the loop's early years, but money moves only from
// the plan's start age on.
TEST(CashFlowTiming, EarlyEventsGrowButMoveNoMoneyBeforeTheStart) {
    Plan plan;
    plan.setAges(60, 61);
    const int savings = plan.addAccount("Savings", InvestmentSavings, 5000, 0);
    const int other = plan.addAccount("Other", InvestmentSavings, 0, 0);
    Event& deposit = plan.addEvent(Deposit, 58, "Pension");
    deposit.endAge = 70;
    deposit.amount = 1000;
    // Two yearly 10 % increases, at 58 and 59, make 1,000 x 1.1 x 1.1 = 1,210 by the start age 60.
    // The transfer grows the same way, from 500 to 605.
    deposit.applyRate = 10;
    deposit.accountId = plan.idOf(savings);
    Event& transfer = plan.addEvent(Transfer, 58, "Sweep");
    transfer.endAge = 70;
    transfer.amount = 500;
    transfer.applyRate = 10;
    transfer.fromAccountId = plan.idOf(savings);
    transfer.accountId = plan.idOf(other);
    RunHarness harness(plan.scenario());
    const Lines rows = harness.screenRun();
    EXPECT_EQ(countLines(rows, "  Pension - Deposit $1,210.00 to Savings"), 1);
    EXPECT_EQ(countLines(rows, "  Sweep  Transfer $605.00 from Savings to Other "), 1);
    EXPECT_EQ(plan.balance(savings), 5000 + 1210 - 605);
    EXPECT_EQ(plan.balance(other), 605);
    // Neither the input nor the big record file holds a line for the years before the start age.
    EXPECT_EQ(harness.dir.read("infile.tmp").find(" 58.0\t"), std::string::npos);
    EXPECT_EQ(harness.dir.read("bigfile.tmp").find(" 59.0\t"), std::string::npos);
}

class SmartWithdrawal : public ::testing::Test {
protected:
    SmartWithdrawal() {
        plan.setAges(70, 90);
        plan.addAccount("Savings", InvestmentSavings, 1000000, 0);
        Event& living = plan.addEvent(Withdrawal, 70, "Living");
        living.endAge = 90;
        living.amount = 40000;
        living.smartWithdrawal = 1;
        living.minimumSmartWithdrawal = 30000;
        // Only event slot 0 is in use, and processEventYear below processes that slot.
        plan->eventsInUse = 1;
    }
    Plan plan;
};

TEST_F(SmartWithdrawal, CutsWhileRatesFallShortAndNetWorthIsThin) {
    const struct {
        const char* label;
        SmartWithdrawalState smart;
        float netWorth;
        float minimum;
        float taken;
    } cases[] = {
        {"three short years: cut 39.9 %, raised to the minimum", {1, 2, 3}, 500000, 30000, 30000},
        {"one short year: cut 2.66 x 5 %", {1, 5, 1}, 500000, 30000, 34680},
        {"net worth of 13 years or more: no cut", {1, 5, 1}, 520000, 30000, 40000},
        {"no shortfall: no cut", {0, 0, 0}, 100000, 30000, 40000},
        {"a minimum above the plan: the plan", {1, 2, 3}, 100000, 50000, 40000},
    };
    for (const auto& c : cases) {
        // Each case resets the event to Pending, so it acts again in the new year.
        plan->events[0].runState = Pending;
        plan->events[0].minimumSmartWithdrawal = c.minimum;
        PartsHarness run(plan.scenario());
        // The smart-withdrawal history and the net worth are set after the harness is built,
        // because its constructor sets up a fresh state.
        run.state.smart = c.smart;
        run.state.netWorth = c.netWorth;
        processEventYear(run.context, 0);
        EXPECT_FLOAT_EQ(run.state.tallies.withdrawals, c.taken) << c.label;
    }
}

TEST(BudgetWithdrawal, ItemsGrowByTheirOwnRatesAndTrackedItemsAreListed) {
    Plan plan;
    plan.setAges(65, 67);
    plan.addAccount("Savings", InvestmentSavings, 100000, 0);
    // Budget number 2 on the event selects the budget at index 1 of the table.
    Budget& budget = plan->budgetTable.budgets[1];
    budget.itemCount = 2;
    setFieldText(budget.itemName[0], "Flights");
    budget.itemYearlyAmount[0] = 4800;
    budget.itemInflationRate[0] = 3.5f;
    // Only Flights is tracked, so Hotels never appears in the rows, though its amount still counts
    // in the total.
    budget.itemTrack[0] = 1;
    setFieldText(budget.itemName[1], "Hotels");
    budget.itemYearlyAmount[1] = 3600;
    budget.itemInflationRate[1] = 3;
    Event& travel = plan.addEvent(Withdrawal, 65, "Travel");
    travel.endAge = 80;
    travel.amount = 8400;
    travel.budgetWithdrawal = 1;
    travel.budgetNumber = 2;
    RunHarness harness(plan.scenario());
    const Lines rows = harness.screenRun();
    EXPECT_EQ(countLines(rows, "  Budget - Travel - Withdraw $8,400.00"), 1);
    // The first year is 4,800 + 3,600 = 8,400. In the second, each item grows by its own rate:
    // 4,800 x 1.035 + 3,600 x 1.03 = 8,676.
    EXPECT_EQ(countLines(rows, "  Budget - Travel - Withdraw $8,676.00"), 1); // 4,968 + 3,708
    EXPECT_EQ(countLines(rows, "           Tracking budget item(s):"), 2);
    EXPECT_EQ(countLines(rows, "                Flights - $4,800.00"), 1);
    EXPECT_EQ(countLines(rows, "                Flights - $4,968.00"), 1);
    EXPECT_EQ(countLines(rows, "Hotels"), 0);
    EXPECT_EQ(plan.balance(0), 100000 - 8400 - 8676);
}

TEST(Transfers, OverdrawnOrMissingAccountsMoveNothing) {
    Plan plan;
    plan.setAges(50, 51);
    const int overdrawn = plan.addAccount("Overdrawn", InvestmentSavings, -1000, 0);
    const int roth = plan.addAccount("Roth", TaxFreeSavings, 2000, 0);
    Event& fromOverdrawn = plan.addEvent(Transfer, 50, "Short");
    fromOverdrawn.amount = 500;
    fromOverdrawn.oneTime = 1;
    fromOverdrawn.fromAccountId = plan.idOf(overdrawn);
    fromOverdrawn.accountId = plan.idOf(roth);
    Event& toNowhere = plan.addEvent(Transfer, 50, "Nowhere");
    toNowhere.amount = 500;
    toNowhere.oneTime = 1;
    toNowhere.fromAccountId = plan.idOf(roth);
    // No account has identifier 999, so this transfer has no destination.
    toNowhere.accountId = 999;
    RunHarness harness(plan.scenario());
    const Lines rows = harness.screenRun();
    EXPECT_EQ(plan.balance(overdrawn), -1000);
    EXPECT_EQ(plan.balance(roth), 2000);
    EXPECT_EQ(countLines(rows, "  Short - Overdrawn depleted $500.00 not transferred!"), 1);
    EXPECT_EQ(countLines(rows, "Nowhere"), 0);
    EXPECT_EQ(harness.run.state().flags.transfersNotCompleted, 1);
}

} // namespace
} // namespace azodiva
