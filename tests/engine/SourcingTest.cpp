/*
 * Tests call the withdrawal sourcing functions directly through a PartsHarness that holds one
 * plan's run context, state, switches, screen rows and working files. They check how an amount is
 * taken from a named account, spread over allocation members or walked through the accounts in
 * array order. They also check which taxes, penalties, flags and lines each path leaves. The
 * fixture plan runs from 45 to 90 at a 20% tax rate. Its helpers set a penalty or an allocation
 * through the per-slot extras tables before a harness is built.
 */
#include "engine/Sourcing.h"

#include "EnginePlans.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::PartsHarness;
using test::Plan;
using Lines = std::vector<std::string>;

class SourcingTest : public ::testing::Test {
protected:
    SourcingTest() {
        plan.setAges(45, 90);
        plan->initial.taxRate = 20;
    }
    // Penalty age and rate live in the extras tables indexed by the account's slot, not its
    // position in the account list.
    void penalize(int position, float age, float rate) {
        Account& account = plan.account(position);
        account.penaltyApplies = 1;
        plan->extras.penaltyAge[account.slot] = age;
        plan->extras.penaltyRate[account.slot] = rate;
    }
    // This sets the plan-wide method, minimum withdrawal and start age, and marks each listed
    // account as a member through its slot. Method 1 is used by the proportional test and method 2
    // by the equal one.
    void allocate(int method, std::initializer_list<int> members, float minimum = 0,
                  float startAge = 0) {
        plan->accountTable.aaMethod = static_cast<std::int16_t>(method);
        plan->accountTable.aaMinimumWithdrawal = minimum;
        plan->accountTable.aaStartAge = startAge;
        for (int position : members)
            plan->extras.aaMember[plan.account(position).slot] = 1;
    }

    Plan plan;
};

TEST_F(SourcingTest, NamedRetirementAccountShortOfTheAmountPassesTheRestOn) {
    const int savings = plan.addAccount("Savings", InvestmentSavings, 10000, 5);
    const int ira = plan.addAccount("IRA", RetirementSavings, 3000, 7);
    penalize(ira, 59, 10);
    PartsHarness run(plan.scenario());
    run.switches.detailedResults = true;
    // At age 50 the IRA is below its penalty age of 59, so a penalty applies.
    run.setAge(50);

    // The IRA holds 3,000 of the 5,000 asked, so it pays 3,000: 600 in tax at 20% and 300 in
    // penalty at 10%. The unpaid 2,000 is returned to the caller. The 4 comes back as the tag of
    // the rows written.
    const float left = withdrawFromChosenAccount(run.context, 5000, 4, plan.idOf(ira));
    EXPECT_EQ(left, 2000);
    EXPECT_EQ(plan.balance(ira), 0);
    EXPECT_EQ(run.state.tallies.taxes, 600);
    EXPECT_EQ(run.state.tallies.withdrawalTaxes, 600);
    EXPECT_EQ(run.state.tallies.penalties, 300);
    // firstWithdrawalAge is recorded only when the account covers the whole amount. An emptied
    // account leaves it at 0.
    EXPECT_EQ(int{plan->extras.firstWithdrawalAge[plan.account(ira).slot]},
              0); // emptied, not covered
    EXPECT_TRUE(run.state.flags.withdrawalAccountDepleted.set);
    EXPECT_EQ(run.state.flags.withdrawalAccountDepleted.age, 50);

    // The walk through the accounts pays the remaining 2,000 from Savings, leaving 8,000.
    withdrawFromAccounts(run.context, left, 50, WithdrawalPurpose::Ordinary, 4);
    EXPECT_EQ(plan.balance(savings), 8000);
    EXPECT_EQ(run.state.typeTotal[InvestmentSavings], 8000);
    EXPECT_EQ(run.state.typeTotal[RetirementSavings], 0);
    EXPECT_EQ(
        run.lines(),
        (Lines{"      $3,000.00 from IRA",
               "      Withdrawal account IRA depleted $2,000.00 withdrawn from other accounts!",
               "         $2,000.00 from Savings"}));
    EXPECT_EQ(run.file("outfile.tmp"),
              " 50.0\tIRA\t      3000.00\n 50.0\tSavings\t      2000.00\n");
    EXPECT_EQ(run.list.rows()[1].tag, 4);
}

TEST_F(SourcingTest, NamedAssetAccountGivesNothing) {
    plan.addAccount("Savings", InvestmentSavings, 10000, 5);
    const int car = plan.addAccount("Car", Asset, 9000, -10);
    PartsHarness run(plan.scenario());
    // An Asset account gives nothing when named, so the whole 500 comes back and the depleted line
    // is printed.
    EXPECT_EQ(withdrawFromChosenAccount(run.context, 500, 0, plan.idOf(car)), 500);
    EXPECT_EQ(plan.balance(car), 9000);
    EXPECT_EQ(run.lines(), (Lines{"      Withdrawal account Car depleted $500.00 withdrawn from "
                                  "other accounts!"}));
}

TEST_F(SourcingTest, DepletionRaisesTheRedFlagOnlyAfterTheStartYear) {
    const int savings = plan.addAccount("Savings", InvestmentSavings, 100, 5);
    PartsHarness run(plan.scenario());
    // At the start age of 45 the account is emptied, but no red flag is raised.
    withdrawFromChosenAccount(run.context, 500, 0, plan.idOf(savings));
    EXPECT_FALSE(run.state.flags.withdrawalAccountDepleted.set);
    run.setAge(46);
    // The balance is put back to 100 so the account can be emptied again a year later.
    plan.account(savings).currentAmount = 100;
    withdrawFromChosenAccount(run.context, 500, 0, plan.idOf(savings));
    EXPECT_TRUE(run.state.flags.withdrawalAccountDepleted.set);
    EXPECT_EQ(run.state.flags.withdrawalAccountDepleted.age, 46);
}

TEST_F(SourcingTest, AnOverdrawnNamedAccountKeepsItsDebt) {
    const int savings = plan.addAccount("Savings", InvestmentSavings, -700, 5);
    PartsHarness run(plan.scenario());
    // An account already below zero gives nothing, and its debt is left as it was.
    EXPECT_EQ(withdrawFromChosenAccount(run.context, 500, 0, plan.idOf(savings)), 500);
    EXPECT_EQ(plan.balance(savings), -700);
}

TEST_F(SourcingTest, AccountNoLongerThereIsNamedAsMissing) {
    plan.addAccount("Savings", InvestmentSavings, 1000, 5);
    PartsHarness run(plan.scenario());
    // Id 777 matches no account, so the whole amount is returned and the line names a missing
    // account.
    EXPECT_EQ(withdrawFromChosenAccount(run.context, 50, 0, 777), 50);
    EXPECT_EQ(run.lines(), (Lines{"      Withdrawal account (missing account) depleted $50.00 "
                                  "withdrawn from other accounts!"}));
}

TEST_F(SourcingTest, EqualAllocationCarriesWhatAMemberCannotGive) {
    const int a = plan.addAccount("A", InvestmentSavings, 100, 5);
    const int b = plan.addAccount("B", TaxFreeSavings, 1000, 5);
    const int c = plan.addAccount("C", InvestmentSavings, 1000, 5);
    allocate(2, {a, b, c});
    PartsHarness run(plan.scenario());
    // Under method 2 each of the three members owes 300. A has only 100, so its unpaid 200 moves
    // on to B, which pays 500, while C pays 300.
    withdrawFromAccounts(run.context, 900, 45, WithdrawalPurpose::Ordinary, 0);
    EXPECT_EQ(plan.balance(a), 0);
    EXPECT_NEAR(plan.balance(b), 500, 0.01);
    EXPECT_NEAR(plan.balance(c), 700, 0.01);
    EXPECT_NEAR(run.state.typeTotal[InvestmentSavings] + run.state.typeTotal[TaxFreeSavings], 1200,
                0.01);
}

TEST_F(SourcingTest, ProportionalAllocationFollowsTheBalances) {
    plan.addAccount("First", InvestmentSavings, 5000, 5);
    const int a = plan.addAccount("A", InvestmentSavings, 2000, 5);
    const int b = plan.addAccount("B", RetirementSavings, 6000, 5);
    allocate(1, {a, b});
    PartsHarness run(plan.scenario());
    // The walk in array order reaches the first member before the allocation starts; the first
    // account is no member and covers the amount alone.
    withdrawFromAccounts(run.context, 1000, 45, WithdrawalPurpose::Ordinary, 0);
    EXPECT_EQ(plan.balance(0), 4000);
    // Emptying the first account lets the walk pass it, so the allocation members share the next
    // withdrawal.
    plan.account(0).currentAmount = 0;
    withdrawFromAccounts(run.context, 1000, 45, WithdrawalPurpose::Ordinary, 0);
    // Proportional shares follow the balances 2,000 and 6,000 out of 8,000: A pays 250 and B pays
    // 750.
    EXPECT_EQ(plan.balance(a), 1750);
    EXPECT_EQ(plan.balance(b), 5250);
    EXPECT_EQ(run.state.tallies.withdrawalTaxes, 150); // 20 % of the 750 from the IRA
}

TEST_F(SourcingTest, AllocationWaitsForItsMinimumAndStartAge) {
    struct Case {
        float amount;
        float minimum;
        float startAge;
        float firstLeft;
    };
    // Two members of 2,000 each. Only the last case meets both the minimum and the start age, so
    // it splits the 1,000 into 500 each and leaves A at 1,500.
    const Case cases[] = {
        {1000, 1500, 0, 1000},  // below the minimum: the first member pays alone
        {1000, 0, 50, 1000},    // before the start age: likewise
        {1000, 1000, 45, 1500}, // at both limits: spread evenly
    };
    for (const Case& c : cases) {
        Plan p;
        p.setAges(45, 90);
        const int a = p.addAccount("A", InvestmentSavings, 2000, 5);
        const int b = p.addAccount("B", InvestmentSavings, 2000, 5);
        p->accountTable.aaMethod = 2;
        p->accountTable.aaMinimumWithdrawal = c.minimum;
        p->accountTable.aaStartAge = c.startAge;
        p->extras.aaMember[p.account(a).slot] = 1;
        p->extras.aaMember[p.account(b).slot] = 1;
        PartsHarness run(p.scenario());
        withdrawFromAccounts(run.context, c.amount, 45, WithdrawalPurpose::Ordinary, 0);
        EXPECT_EQ(p.balance(a), c.firstLeft) << c.minimum << " " << c.startAge;
    }
}

TEST_F(SourcingTest, PurposeDecidesTaxesAndPenalties) {
    struct Case {
        WithdrawalPurpose purpose;
        float amount;
        float taxes;
        float penalties;
    };
    // The IRA holds 2,000 with 20% tax and a 10% penalty. A 5,000 amount empties it, so tax and
    // penalty fall on its 2,000 (400 and 200). Savings pays the rest with nothing added.
    const Case cases[] = {
        {WithdrawalPurpose::Ordinary, 1000, 200, 100},
        {WithdrawalPurpose::TaxPayment, 1000, 0, 100},   // covered: not taxed again
        {WithdrawalPurpose::TaxPayment, 5000, 400, 200}, // emptied: taxed
        {WithdrawalPurpose::PenaltyPayment, 1000, 0, 0}, // neither
        {WithdrawalPurpose::PenaltyPayment, 5000, 0, 0},
    };
    for (const Case& c : cases) {
        Plan p;
        p.setAges(45, 90);
        p->initial.taxRate = 20;
        const int ira = p.addAccount("IRA", RetirementSavings, 2000, 5);
        p.addAccount("Savings", InvestmentSavings, 10000, 5);
        Account& account = p.account(ira);
        account.penaltyApplies = 1;
        p->extras.penaltyAge[account.slot] = 59;
        p->extras.penaltyRate[account.slot] = 10;
        PartsHarness run(p.scenario());
        // -1 is passed as the row tag.
        withdrawFromAccounts(run.context, c.amount, 45, c.purpose, -1);
        EXPECT_EQ(run.state.tallies.taxes, c.taxes) << c.amount;
        EXPECT_EQ(run.state.tallies.penalties, c.penalties) << c.amount;
        // firstWithdrawalAge is set to 45 only when the IRA alone covers the amount.
        const bool covered = c.amount < 2000;
        EXPECT_EQ(int{p->extras.firstWithdrawalAge[account.slot]}, covered ? 45 : 0);
    }
}

TEST_F(SourcingTest, ExhaustedSavingsOverdrawTheFirstInvestmentAccount) {
    plan.addAccount("House", Asset, 100000, 3);
    const int taxFree = plan.addAccount("Roth", TaxFreeSavings, 300, 5);
    const int first = plan.addAccount("Savings", InvestmentSavings, 200, 5);
    const int second = plan.addAccount("Bonds", InvestmentSavings, 100, 5);
    PartsHarness run(plan.scenario());
    run.switches.detailedResults = true;
    run.setAge(47);
    // The Asset is skipped. Roth, Savings and Bonds give 600 in array order, and the missing 400
    // overdraws Savings, the first investment account, to -400.
    withdrawFromAccounts(run.context, 1000, 47, WithdrawalPurpose::Ordinary, 2);
    EXPECT_EQ(plan.balance(taxFree), 0);
    EXPECT_EQ(plan.balance(first), -400);
    EXPECT_EQ(plan.balance(second), 0);
    EXPECT_EQ(run.state.typeTotal[InvestmentSavings], -400);
    // Overdrawing the liquid accounts raises its flag at the current age, 47.
    EXPECT_EQ(run.state.flags.liquidAccountsDepleted.age, 47);
    EXPECT_EQ(run.lines(), (Lines{"      $300.00 from Roth", "      $200.00 from Savings",
                                  "      $100.00 from Bonds",
                                  "      Savings depleted -- $400.00 withdrawn from Savings."}));
}

TEST_F(SourcingTest, NothingToDrawFromDropsTheAmount) {
    const int house = plan.addAccount("House", Asset, 100000, 3);
    const int shares = plan.addAccount("Shares", Equity, 5000, 3);
    PartsHarness run(plan.scenario());
    // Only Asset and Equity accounts exist, so nothing is drawn, no flag is raised and no line is
    // written.
    withdrawFromAccounts(run.context, 1000, 45, WithdrawalPurpose::Ordinary, 0);
    EXPECT_EQ(plan.balance(house), 100000);
    EXPECT_EQ(plan.balance(shares), 5000);
    EXPECT_FALSE(run.state.flags.liquidAccountsDepleted.set);
    EXPECT_EQ(run.file("outfile.tmp"), "");
}

TEST_F(SourcingTest, NothingIsDrawnBeforeTheStartAge) {
    const int savings = plan.addAccount("Savings", InvestmentSavings, 1000, 5);
    PartsHarness run(plan.scenario());
    // At 44 the plan's start age of 45 has not come, so neither function touches the balance.
    withdrawFromAccounts(run.context, 100, 44, WithdrawalPurpose::Ordinary, 0);
    EXPECT_EQ(assetAllocationWithdrawal(run.context, 100, 44, WithdrawalPurpose::Ordinary, 0), 0);
    EXPECT_EQ(plan.balance(savings), 1000);
}

} // namespace
} // namespace azodiva
