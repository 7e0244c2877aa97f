/*
 * Tests the required minimum distribution code: rebuildOptionEvents, which swaps the plan's RMD
 * option events for one per table in use, and distributeRmd, which divides the table's balance by
 * a life-expectancy divisor and moves the result, less nothing but counted as taxed, to a
 * receiving account. The Distribution fixture sets up one 274,000 IRA on table 1, a divisor of
 * 27.4 at every age and an empty Brokerage account as receiver. The tests cover the warnings, the
 * equal-share and account-order methods, the depleted red flag and a table that starts before the
 * plan.
 */
#include "engine/Rmd.h"

#include "EnginePlans.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::countLines;
using test::PartsHarness;
using test::Plan;
using test::RunHarness;
using Lines = std::vector<std::string>;

void assign(Plan& plan, int position, int table) {
    // Stores the table number times ten in the account's slot of rmdTableCode.
    plan->extras.rmdTableCode[plan.account(position).slot] = static_cast<std::int16_t>(table * 10);
}

TEST(RebuildOptionEvents, ReplacesTheOptionEventsByOnePerTableInUse) {
    Plan plan;
    const int ira = plan.addAccount("IRA", RetirementSavings, 1000, 0);
    const int roth = plan.addAccount("Roth", TaxFreeSavings, 1000, 0);
    assign(plan, ira, 3);
    assign(plan, roth, 1);
    AccountExtras& extras = plan->extras;
    extras.setRmdStartAge(1, 72);
    extras.setRmdStartAge(3, 75);
    setFieldText(extras.rmdTableDescription[0], "Roth");
    setFieldText(extras.rmdTableDescription[2], "A long table description here");
    plan.addEvent(Deposit, 50, "Salary");
    plan.addEvent(RmdDistribution, 70, "Old RMD");
    plan.addEvent(NoEvent, 60, "Nothing");
    plan.addEvent(AssetAllocationWithdrawal, 60, "Allocation");
    plan.addEvent(RmdDistribution, 70, "Old RMD 2");
    plan.addEvent(Withdrawal, 65, "Living");
    // The slot just past the last event gets a type too; the rebuild must free it, since every
    // slot from 4 on is FreeEvent afterwards.
    plan->events[plan->eventsInUse].type = Deposit; // a half-built event past the last

    // Deposit and Withdrawal stay in their order; the empty event, the allocation event and both
    // old RMD events go. One RMD event per table is appended in table order, 1 before 3, though
    // the table-3 account was added first, each running from its start age to 120.
    rebuildOptionEvents(plan.scenario());
    ASSERT_EQ(plan->eventsInUse, 4);
    const Event* events = plan->events;
    EXPECT_EQ(fieldText(events[0].description), "Salary");
    EXPECT_EQ(fieldText(events[1].description), "Living");
    EXPECT_EQ(int{events[2].type}, RmdDistribution);
    EXPECT_EQ(int{events[2].rmdTable}, 1);
    EXPECT_EQ(float{events[2].startAge}, 72);
    EXPECT_EQ(float{events[2].endAge}, 120);
    // The text is always longer than the 49 characters the field holds.
    EXPECT_EQ(fieldText(events[2].description),
              "Roth -- RMD withdrawal option in effect using Tab");
    EXPECT_EQ(int{events[3].rmdTable}, 3);
    EXPECT_EQ(float{events[3].startAge}, 75);
    EXPECT_EQ(fieldText(events[3].description),
              "A long table description here -- RMD withdrawal o");
    for (int i = 4; i < kEventSlots; ++i)
        EXPECT_EQ(int{events[i].type}, FreeEvent) << i;
}

TEST(RebuildOptionEvents, KeepsTheAssetAllocationEventWhileItsOptionIsOn) {
    Plan plan;
    plan->accountTable.aaMethod = 2;
    for (int i = 0; i < 6; ++i)
        plan.addEvent(RmdDistribution, 70, "Old");
    plan.addEvent(AssetAllocationWithdrawal, 60, "Allocation");
    // With aaMethod 2 the allocation event survives while the six old RMD events go, and no
    // account uses a table, so none is added.
    rebuildOptionEvents(plan.scenario());
    ASSERT_EQ(plan->eventsInUse, 1);
    EXPECT_EQ(int{plan->events[0].type}, AssetAllocationWithdrawal);
}

class Distribution : public ::testing::Test {
protected:
    Distribution() {
        plan.setAges(70, 100);
        plan->initial.taxRate = 20;
        receiver = plan.addAccount("Brokerage", InvestmentSavings, 0, 0);
        ira = plan.addAccount("IRA", RetirementSavings, 274000, 0);
        assign(plan, ira, 1);
        AccountExtras& extras = plan->extras;
        extras.setRmdStartAge(1, 70);
        // The same divisor at every age makes each year's distribution 274,000 / 27.4 = 10,000.
        for (int age = 0; age < kLifeExpectancyAges; ++age)
            extras.lifeExpectancy[0][age] = 27.4f;
        setFieldText(extras.rmdTableDescription[0], "IRA");
        extras.rmdTransferAccountId = plan.idOf(receiver);
        plan->accountTable.rmdWithdrawalMethod = 1;
    }
    Plan plan;
    int receiver = 0;
    int ira = 0;
};

TEST_F(Distribution, MovesTheBalanceOverTheDivisorAndTaxesIt) {
    PartsHarness run(plan.scenario());
    // Age 70 with tag 5: 10,000 moves to Brokerage, 20 % of it (2,000) counts as tax and as
    // withdrawal tax, and the outfile records the age, account and amount.
    distributeRmd(run.context, 70, 5, 1);
    EXPECT_FLOAT_EQ(plan.balance(receiver), 10000);
    EXPECT_FLOAT_EQ(plan.balance(ira), 264000);
    EXPECT_FLOAT_EQ(run.state.tallies.taxes, 2000);
    EXPECT_FLOAT_EQ(run.state.tallies.withdrawalTaxes, 2000);
    EXPECT_FLOAT_EQ(run.state.typeTotal[RetirementSavings], 264000);
    EXPECT_FLOAT_EQ(run.state.typeTotal[InvestmentSavings], 10000);
    EXPECT_EQ(run.lines(), (Lines{"  IRA (using RMD Table 1) -  $10,000.00 Transferred to the "
                                  "Brokerage account."}));
    EXPECT_EQ(run.list.rows()[0].tag, 5);
    EXPECT_EQ(run.file("outfile.tmp"), " 70.0\tIRA\t     10000.00\n");
}

TEST_F(Distribution, WarningsOfTheTableMoveNothingOrUseItsLastDivisor) {
    // Age 100 is 30 ages past the start at 70, beyond the table, so the last divisor, 13.7,
    // applies: 274,000 / 13.7 = 20,000.
    plan->extras.lifeExpectancy[0][29] = 13.7f;
    setFieldText(plan->extras.rmdTableDescription[1], "Second");
    const struct {
        const char* label;
        int age;
        int table;
        std::string line;
        float moved;
    } cases[] = {
        {"before the start age", 69, 1,
         "  Required Minimum Distribution - Detected a possible problem with the start age of the "
         "distributions 69 70 0.",
         0},
        {"beyond thirty ages: the last divisor", 100, 1,
         "  Required Minimum Distribution - Detected a possible problem with the end age of the "
         "distributions 100 70 29.",
         20000},
        {"no divisor in table 2", 72, 2,
         "  Required Minimum Distribution - Detected a possible problem with the Life Expectancy "
         "Values in Table 2.-2,0.000000",
         0},
    };
    for (const auto& c : cases) {
        assign(plan, ira, c.table);
        plan->extras.setRmdStartAge(c.table, 70);
        plan.account(receiver).currentAmount = 0;
        plan.account(ira).currentAmount = 274000;
        PartsHarness run(plan.scenario());
        // Age 69 is before the start and moves nothing; table 2, whose divisors this fixture never
        // sets, warns and moves nothing either.
        distributeRmd(run.context, c.age, 0, c.table);
        ASSERT_FALSE(run.lines().empty()) << c.label;
        EXPECT_EQ(run.lines()[0], c.line) << c.label;
        EXPECT_FLOAT_EQ(plan.balance(receiver), c.moved) << c.label;
        // None of these warnings raises the depleted flag.
        EXPECT_FALSE(run.state.flags.rmdAccountsDepleted.set) << c.label;
    }
}

// Equal shares of 20,000 from 1,000 and 100,000: an account short of its share passes the rest
// on, to the next account or, from the last one, to a second pass over them all.
TEST_F(Distribution, EqualSharesPassOnWhatAnAccountLacks) {
    const int small = plan.addAccount("Small", RetirementSavings, 0, 0);
    assign(plan, small, 1);
    plan->accountTable.rmdWithdrawalMethod = 2;
    // Divisor 5.05 over the 101,000 total gives 20,000, an equal share of 10,000 per account; an
    // account holding less gives what it has and passes the rest on.
    plan->extras.lifeExpectancy[0][0] = 5.05f;
    const struct {
        const char* label;
        float first;
        float second;
        Lines lines;
    } cases[] = {
        {"the small account first",
         1000,
         100000,
         {"      $1,000.00 from IRA", "      $19,000.00 from Small"}},
        {"the small account last",
         100000,
         1000,
         {"      $10,000.00 from IRA", "      $1,000.00 from Small", "      $9,000.00 from IRA"}},
    };
    for (const auto& c : cases) {
        plan.account(ira).currentAmount = c.first;
        plan.account(small).currentAmount = c.second;
        plan.account(receiver).currentAmount = 0;
        PartsHarness run(plan.scenario());
        run.switches.detailedResults = true;
        distributeRmd(run.context, 70, 0, 1);
        const Lines lines = run.lines();
        // The first line is the heading and is skipped.
        EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), c.lines) << c.label;
        EXPECT_NEAR(plan.balance(receiver), 20000, 0.01) << c.label;
    }
}

TEST_F(Distribution, EmptyAccountsRaiseTheRedFlag) {
    // An empty table account writes one depleted line and sets the red flag with the age of the
    // distribution.
    plan.account(ira).currentAmount = 0;
    PartsHarness run(plan.scenario());
    distributeRmd(run.context, 75, 0, 1);
    EXPECT_EQ(run.lines(),
              (Lines{"  IRA (using RMD Table 1) - selected RMD accounts were depleted."}));
    EXPECT_TRUE(run.state.flags.rmdAccountsDepleted.set);
    EXPECT_EQ(run.state.flags.rmdAccountsDepleted.age, 75);
}

TEST_F(Distribution, WithoutTheReceivingAccountNothingMoves) {
    // Id 999 matches no account, so nothing moves and no line is written.
    plan->extras.rmdTransferAccountId = 999;
    PartsHarness run(plan.scenario());
    distributeRmd(run.context, 70, 0, 1);
    EXPECT_FLOAT_EQ(plan.balance(ira), 274000);
    EXPECT_TRUE(run.lines().empty());
}

// Account order takes from any account of the table, and from the total of its own type.
TEST_F(Distribution, AccountOrderTakesFromEveryTypeAndItsOwnTotal) {
    const int roth = plan.addAccount("Roth", TaxFreeSavings, 5000, 0);
    assign(plan, roth, 1);
    // Method 3 takes from accounts of any type on the table; the IRA is empty, so all 2,500 (5,000
    // / 2) comes from the Roth and its type total.
    plan->accountTable.rmdWithdrawalMethod = 3;
    plan.account(ira).currentAmount = 0;
    PartsHarness run(plan.scenario());
    // The divisor is changed after the harness is built and is still used, so distributeRmd reads
    // the plan's values when called.
    plan->extras.lifeExpectancy[0][0] = 2;
    distributeRmd(run.context, 70, 0, 1);
    EXPECT_FLOAT_EQ(plan.balance(roth), 2500);
    EXPECT_FLOAT_EQ(run.state.typeTotal[TaxFreeSavings], 2500);
    EXPECT_FLOAT_EQ(run.state.typeTotal[RetirementSavings], 0);
}

TEST_F(Distribution, TableStartingBeforeThePlanIsNeverApplied) {
    // The table starts at 65, before the plan's start at 70; a full run then writes no RMD line
    // and leaves the receiver at 0.
    plan->extras.setRmdStartAge(1, 65);
    plan.setAges(70, 72);
    rebuildOptionEvents(plan.scenario());
    RunHarness harness(plan.scenario());
    EXPECT_EQ(countLines(harness.screenRun(), "RMD"), 0);
    EXPECT_FLOAT_EQ(plan.balance(receiver), 0);
}

} // namespace
} // namespace azodiva
