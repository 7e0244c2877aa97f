// Golden runs of small plans, one family of events each. The lines checked by hand against the
// rules are named at each plan below.
#include "GoldenFiles.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::expectGolden;
using test::Plan;

void showSummary(RunSwitches& switches) {
    switches.summaryInResults = true;
}

// Checked by hand: "Pension" deposits $1,000.00, $1,100.00 and $1,210.00 at 60, 61 and 62 (10 %
// a year, the end age included) and nothing at 63, its "bigfile.tmp" records carry the amount
// before each year's growth with code 2; "Bonus" is taxed at 15 %: "$850.00 to Savings. $150.00
// tax deducted from deposit.", "Deposit Taxes = $150.00", Deposits=$1,950.00 at 61; every
// deposit has its "infile.tmp" line.
TEST(GoldenEvents, DepositWithARate) {
    Plan plan;
    plan.setAges(60, 64);
    plan->initial.taxRate = 15;
    const int savings = plan.addAccount("Savings", InvestmentSavings, 0, 0);
    Event& pension = plan.addEvent(Deposit, 60, "Pension");
    pension.endAge = 62;
    pension.amount = 1000;
    pension.applyRate = 10;
    pension.accountId = plan.idOf(savings);
    Event& bonus = plan.addEvent(Deposit, 61, "Bonus");
    bonus.amount = 1000;
    bonus.oneTime = 1;
    bonus.taxDeposit = 1;
    bonus.accountId = plan.idOf(savings);
    expectGolden("deposit-with-rate", plan.scenario(), showSummary);
}

// Checked by hand: "Living" withdraws $10,000.00, $10,400.00 and $10,816.00 at 67 to 69 (4 %),
// then $11,248.64 at 70 (grown at 69 by 4 %) and $11,923.56 at 71 (grown at 70 by the 6 % that
// "Rates" set before it in the same year); each is taken from Savings ("outfile.tmp") and
// summed as Withdrawals.
TEST(GoldenEvents, WithdrawalWithInflationAcrossARateChange) {
    Plan plan;
    plan.setAges(67, 72);
    plan->initial.taxRate = 20;
    plan->initial.inflationRate = 4;
    plan.addAccount("Savings", InvestmentSavings, 100000, 0);
    Event& living = plan.addEvent(Withdrawal, 67, "Living");
    living.endAge = 90;
    living.amount = 10000;
    living.applyInflation = 1;
    Event& rates = plan.addEvent(Fundamentals, 70, "Rates");
    rates.newTaxRate = 20;
    rates.newInflationRate = 6;
    rates.accountId = -1;
    expectGolden("withdrawal-inflation", plan.scenario(), showSummary);
}

// Checked by hand: "Move" asks 5,000 of Checking's 3,000: "  Move  Transfer $3,000.00 from
// Checking to Roth " then "  Move - Checking depleted $2,000.00 not transferred!"; "Rollover"
// between two retirement accounts adds no tax; "Conversion" from the IRA to the Roth at 51
// adds "Withdrawal Taxes = $200.00" (20 %), paid from the Roth at the year end; "Sweep"
// transfers all of IRA 2 ($4,000.00) back; the red flag " 50.0  There were 1 transfer(s) not
// completed due to insufficient funds starting at this age.".
TEST(GoldenEvents, ShortTransfer) {
    Plan plan;
    plan.setAges(50, 52);
    plan->initial.taxRate = 20;
    const int checking = plan.addAccount("Checking", InvestmentSavings, 3000, 0, "1");
    const int roth = plan.addAccount("Roth", TaxFreeSavings, 0, 0, "2");
    const int ira = plan.addAccount("IRA", RetirementSavings, 10000, 0, "3");
    const int ira2 = plan.addAccount("IRA 2", RetirementSavings, 0, 0, "4");
    auto transfer = [&](float age, const char* name, float amount, int from, int to) -> Event& {
        Event& event = plan.addEvent(Transfer, age, name);
        event.amount = amount;
        event.oneTime = 1;
        event.fromAccountId = plan.idOf(from);
        event.accountId = plan.idOf(to);
        return event;
    };
    transfer(50, "Move", 5000, checking, roth);
    transfer(50, "Rollover", 4000, ira, ira2);
    transfer(51, "Conversion", 1000, ira, roth);
    transfer(51, "Sweep", 0, ira2, ira).transferAll = 1;
    expectGolden("short-transfer", plan.scenario(), showSummary);
}

} // namespace
} // namespace azodiva
