/*
 * Tests call applyYearEnd on a PartsHarness and check what closing one year does. This covers
 * interest and its tax, appreciation and depreciation, the summary and account blocks, and paying
 * taxes and penalties in turn. It also covers random account or group rates with their statistics
 * and the shortfall state for smart withdrawals. The fixture plan runs from 30 to 84 at 15% tax,
 * and the harness stands at age 30, as the " 30.0" in the written lines shows. Some tests set
 * tallies or the year fraction before the call to check how applyYearEnd folds them in.
 */
#include "engine/YearEnd.h"

#include "EnginePlans.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::PartsHarness;
using test::Plan;
using Lines = std::vector<std::string>;

class YearEndTest : public ::testing::Test {
protected:
    YearEndTest() {
        plan.setAges(30, 84);
        plan->initial.taxRate = 15;
    }
    Plan plan;
};

TEST_F(YearEndTest, InvestmentInterestIsTaxedAndTheTaxPaid) {
    const int savings = plan.addAccount("Savings", InvestmentSavings, 10000, 5);
    PartsHarness run(plan.scenario());
    applyYearEnd(run.context);
    // 5% of 10,000 is 500 of interest. 15% of that is a 75 tax paid from the account, so 10,000 +
    // 500 - 75 = 10,425.
    EXPECT_EQ(plan.balance(savings), 10425);
    EXPECT_EQ(run.state.typeTotal[InvestmentSavings], 10425);
    EXPECT_EQ(run.lines(), (Lines{"  Pay $75.00 Tax On Savings Interest"}));
    // Interest goes to infile.tmp and the tax paid goes to outfile.tmp.
    EXPECT_EQ(run.file("infile.tmp"), " 30.0\tSavings\t       500.00\n");
    EXPECT_EQ(run.file("outfile.tmp"), " 30.0\tSavings\t        75.00\n");
    const YearSummary& year = run.out.tables().years[0];
    EXPECT_EQ(year.taxableInterest, 500);
    EXPECT_EQ(year.totalIncoming, 500);
    EXPECT_EQ(year.taxes, 75);
    EXPECT_EQ(year.totalOutgoing, 75);
    // The year's taxes are cleared once written.
    EXPECT_EQ(run.state.tallies.taxes, 0);
    EXPECT_EQ(run.state.tallies.savingsTax, 0);
}

TEST_F(YearEndTest, PartOfTheFirstYearEarnsItsPart) {
    const int savings = plan.addAccount("Roth", TaxFreeSavings, 10000, 4);
    PartsHarness run(plan.scenario());
    // A year fraction of 0.75 scales interest: 4% of 10,000 is 400, and three quarters of that is
    // 300.
    run.state.yearFraction = 0.75f;
    applyYearEnd(run.context);
    EXPECT_EQ(plan.balance(savings), 10300);
    EXPECT_EQ(run.state.tallies.nonTaxableInterest, 300);
    // A tax-free account's interest brings no tax line.
    EXPECT_TRUE(run.lines().empty());
}

TEST_F(YearEndTest, SavingsTaxAddsUpOverAccounts) {
    plan->initial.taxRate = 10;
    plan.addAccount("A", InvestmentSavings, 1000, 10);
    plan.addAccount("B", InvestmentSavings, 2000, 10);
    const int empty = plan.addAccount("C", InvestmentSavings, 0, 10);
    const int overdrawn = plan.addAccount("D", RetirementSavings, -500, 10);
    PartsHarness run(plan.scenario());
    applyYearEnd(run.context);
    // A earns 100 and B earns 200 at 10%, so the tax is 10% of 300 = 30.
    EXPECT_EQ(run.out.tables().years[0].taxes, 30);
    // A zero balance earns nothing, and a negative one is charged no interest.
    EXPECT_EQ(plan.balance(empty), 0);
    EXPECT_EQ(plan.balance(overdrawn), -500);
    EXPECT_EQ(run.lines(), (Lines{"  Pay $30.00 Tax On Savings Interest"}));
}

TEST_F(YearEndTest, AssetsAppreciateAndDepreciate) {
    plan.addAccount("Land", Asset, 1000, 5);
    plan.addAccount("Art", Asset, 1000, 7);
    plan.addAccount("Car", Asset, 1000, -3);
    plan.addAccount("Firm", Equity, 1000, -10);
    PartsHarness run(plan.scenario());
    applyYearEnd(run.context);
    // Land's 50 and Art's 70 make 120 of appreciation. Car's -30 and Firm's -100 make -130 of
    // depreciation.
    EXPECT_EQ(run.state.tallies.appreciation, 120);
    EXPECT_EQ(run.state.tallies.totalIncoming, 120);
    EXPECT_EQ(run.state.tallies.depreciation, -130);
    // The Asset total is 1,050 + 1,070 + 970 = 3,090, and the Equity total is 1,000 - 100 = 900.
    EXPECT_EQ(run.state.typeTotal[Asset], 3090);
    EXPECT_EQ(run.state.typeTotal[Equity], 900);
    EXPECT_EQ(plan.balance(2), 970);
    // Equity always credits, from its new balance and whatever the sign.
    EXPECT_EQ(run.file("infile.tmp"), " 30.0\tLand\t        50.00\n 30.0\tArt\t        70.00\n"
                                      " 30.0\tFirm\t       -90.00\n");
    // Depreciation of an Asset is written to outfile.tmp as a positive 30.
    EXPECT_EQ(run.file("outfile.tmp"), " 30.0\tCar\t        30.00\n");
    const YearSummary& year = run.out.tables().years[0];
    EXPECT_EQ(year.totalOutgoing, 130);
    EXPECT_EQ(year.loanMortgagePayments, 130);
    // bigfile.tmp gets one line per category and year, with zero lines included.
    EXPECT_EQ(run.file("bigfile.tmp"),
              " 30.0\tInterest Earned\t2\t         0.00\n 30.0\tEquity\t2\t         0.00\n"
              " 30.0\tAppreciation\t2\t       120.00\n 30.0\tTaxes\t6\t         0.00\n"
              " 30.0\tInterest Paid\t6\t         0.00\n 30.0\tPenalties\t6\t         0.00\n");
}

TEST_F(YearEndTest, SummaryBlockListsTheYearsFlows) {
    plan.addAccount("Savings", InvestmentSavings, 10000, 5);
    plan.addAccount("Car", Asset, 1000, -3);
    PartsHarness run(plan.scenario());
    run.switches.summaryInResults = true;
    // Tallies set before the call are folded into the summary with the year's own flows.
    run.state.tallies.withdrawals = 2000;
    run.state.tallies.deposits = 400;
    run.state.tallies.totalIncoming = 400;
    applyYearEnd(run.context);
    // Incoming is 400 deposits + 500 interest = 900. Outgoing is 2,000 withdrawals + 75 tax + 30
    // depreciation = 2,105.
    EXPECT_EQ(
        run.lines(),
        (Lines{"  Pay $75.00 Tax On Savings Interest", "Summary:", "    Total Incoming=$900.00",
               "       Deposits=$400.00", "       Taxable Income=$500.00",
               "    Total Outgoing=$2,105.00", "       Withdrawals=$2,000.00",
               "       Taxes on savings interest=$75.00", "       Depreciation=$30.00"}));
}

TEST_F(YearEndTest, AccountSummaryPadsEachBalance) {
    plan.addAccount("Savings", InvestmentSavings, 10000, 0);
    plan.addAccount("Car", Asset, 1000, 0);
    PartsHarness run(plan.scenario());
    run.switches.showAccounts = true;
    applyYearEnd(run.context);
    // The trailing spaces are part of each expected balance line.
    EXPECT_EQ(run.lines(), (Lines{"End Of Year Account Summary:", "  Savings=$10,000.00          ",
                                  "  Car=$1,000.00           "}));
}

TEST_F(YearEndTest, TaxesAndPenaltiesArePaidInOrder) {
    const int roth = plan.addAccount("Roth", TaxFreeSavings, 1000, 0);
    plan.addAccount("Savings", InvestmentSavings, 10000, 10);
    Account& account = plan.account(roth);
    account.penaltyApplies = 1;
    plan->extras.penaltyAge[account.slot] = 59;
    plan->extras.penaltyRate[account.slot] = 10;
    PartsHarness run(plan.scenario());
    // The preset deposit taxes are listed after the penalty line.
    run.state.tallies.depositTaxes = 12;
    applyYearEnd(run.context);
    // The tax on the savings interest comes out of the Roth, which costs a penalty, paid from
    // the Roth again without a further penalty.
    EXPECT_EQ(run.lines(), (Lines{"  Pay $150.00 Tax On Savings Interest",
                                  "  Penalties Paid = $15.00", "  Deposit Taxes = $12.00"}));
    // 1,000 - 150 tax - 15 penalty = 835, so the 12 of deposit taxes does not come out of the
    // Roth.
    EXPECT_EQ(plan.balance(roth), 835);
    EXPECT_TRUE(run.state.flags.penaltyPaid.set);
    EXPECT_EQ(run.state.flags.penaltyPaid.age, 30);
}

TEST_F(YearEndTest, AccountRandomRatesDrawAndKeepStatistics) {
    const int savings = plan.addAccount("Savings", InvestmentSavings, 10000, 8);
    const int empty = plan.addAccount("Empty", InvestmentSavings, 0, 8);
    for (int position : {savings, empty}) {
        // A range of 3 to 3 forces every draw to 3%.
        plan.account(position).randomMinRate = 3;
        plan.account(position).randomMaxRate = 3;
        plan.account(position).drawnRateMin = 3;
        plan.account(position).drawnRateMax = 3;
    }
    plan->initial.taxRate = 0;
    PartsHarness run(plan.scenario());
    run.switches.accountRandomRates = true;
    run.switches.detailedResults = true;
    applyYearEnd(run.context);
    // At 3%, 10,000 grows to 10,300 with no tax at a zero rate.
    EXPECT_EQ(plan.balance(savings), 10300);
    EXPECT_EQ(int{plan.account(savings).drawnRateCount}, 1);
    EXPECT_EQ(float{plan.account(savings).drawnRateSum}, 3);
    // The empty account draws no rate, so its count stays 0.
    EXPECT_EQ(int{plan.account(empty).drawnRateCount}, 0);
    EXPECT_EQ(run.lines()[0], "  Account random interest rates in effect.");
    EXPECT_EQ(run.lines()[1], "      Savings rate=3.00%");
    EXPECT_EQ(run.list.rows()[1].tag, 8000);
    // Drawn 3 against a set 8: the smart withdrawals of the next year cut back.
    EXPECT_EQ(run.state.smart.trigger, 1);
    // The shortfall is the set 8% minus the drawn 3%.
    EXPECT_EQ(run.state.smart.rateShortfall, 5);
    EXPECT_EQ(run.state.smart.shortfallYears, 1);
    applyYearEnd(run.context);
    // A second short year adds to the count of shortfall years.
    EXPECT_EQ(run.state.smart.shortfallYears, 2);
    plan.account(savings).randomMinRate = 9;
    plan.account(savings).randomMaxRate = 9;
    // Ranges are taken once per run, with the accounts' order.
    run.state.keepAccounts(plan.scenario());
    applyYearEnd(run.context);
    // A drawn 9% beats the set 8%, so the trigger clears and the shortfall years are reset.
    EXPECT_EQ(run.state.smart.trigger, 0);
    EXPECT_EQ(run.state.smart.shortfallYears, 0);
}

TEST_F(YearEndTest, GroupRatesAreReportedOncePerGroupAndYear) {
    const int a = plan.addAccount("A", InvestmentSavings, 1000, 8);
    const int b = plan.addAccount("B", InvestmentSavings, 1000, 8);
    const int c = plan.addAccount("C", InvestmentSavings, 1000, 8);
    setFieldText(plan->groups.groupName[2], "Stocks");
    plan->groups.groupMinRate[2] = 6;
    plan->groups.groupMaxRate[2] = 6;
    plan.account(a).groupIndex = 2;
    plan.account(b).groupIndex = 2;
    plan->initial.taxRate = 0;
    PartsHarness run(plan.scenario());
    run.switches.groupRandomRates = true;
    run.switches.detailedResults = true;
    applyYearEnd(run.context);
    // Detailed results bring the "Summary:" block too.
    EXPECT_EQ(run.lines(),
              (Lines{"  Group random interest rates in effect.", "      Stocks rate=6.00%",
                     "Summary:", "    Total Incoming=$200.00", "       Taxable Income=$200.00",
                     "    Total Outgoing=$0.00"}));
    // A and B draw their group's 6% instead of their own 8%.
    EXPECT_EQ(plan.balance(a), 1060);
    EXPECT_EQ(plan.balance(b), 1060);
    EXPECT_EQ(plan.balance(c), 1080); // no group range: its own rate
    // One draw is made for the group this year although it has two members.
    EXPECT_EQ(run.state.groups.drawCount[2], 1);
    EXPECT_EQ(run.state.groups.drawSum[2], 6);
}

TEST_F(YearEndTest, WithoutRandomRatesOnlyTheGroupsDraw) {
    plan.addAccount("A", InvestmentSavings, 1000, 8);
    plan.account(0).randomMinRate = 1;
    plan.account(0).randomMaxRate = 9;
    plan->groups.groupMinRate[0] = 1;
    plan->groups.groupMaxRate[0] = 5;
    plan->groups.groupMaxRate[4] = 5;
    PartsHarness run(plan.scenario());
    // The expected generator starts from seed 1 and advances twice: one draw for each group with a
    // range set here, groups 0 and 4. The account's own range draws nothing without the switch.
    RandomGenerator expected(1);
    expected.next();
    expected.next();
    applyYearEnd(run.context);
    EXPECT_EQ(run.random.state(), expected.state());
    EXPECT_EQ(int{plan.account(0).drawnRateCount}, 0);
    EXPECT_EQ(run.state.smart.trigger, 0);
}

TEST_F(YearEndTest, YearsBeforeTheStartAgeGrowNothing) {
    const int savings = plan.addAccount("Savings", InvestmentSavings, 1000, 8);
    PartsHarness run(plan.scenario());
    // Age 29 is before the plan's start age of 30.
    run.setAge(29);
    applyYearEnd(run.context);
    EXPECT_EQ(plan.balance(savings), 1000);
}

} // namespace
} // namespace azodiva
