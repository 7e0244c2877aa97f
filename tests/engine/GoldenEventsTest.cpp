// Golden runs of small plans, one family of events each. The lines checked by hand against the
// rules are named at each plan below.
#include "GoldenFiles.h"
#include "engine/LoanMath.h"
#include "engine/Rmd.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::expectGolden;
using test::Plan;

void showSummary(RunSwitches& switches) {
    switches.summaryInResults = true;
}

void showDetails(RunSwitches& switches) {
    switches.detailedResults = true;
}

// The level payment the loan and mortgage dialogs store.
void setPayment(Event& debt) {
    debt.monthlyPayment =
        levelPayment(debt.amount - debt.downPayment, monthlyRateOf(debt.loanRate), debt.years * 12);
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

// Checked by hand: "Boat" (12,000 less 2,000 down at 6 % for 5 years into the Boat asset
// account): "Transfer $12,000.00 to Boat from loan", the down payment from Checking, payments
// at 40 and 41 of 12 x 193.33 = $2,319.94 (principal $1,768.04 then $1,877.08, interest
// $551.90 then $442.86), none at its payoff age 42, where "   Boat - Paid off loan with
// $6,354.88" (10,000 less both years' principal) and "    Total Principal=$3,645.12 Total
// Interest=$994.76" follow; the liabilities at 41 hold both loans' rest ($10,794.35);
// "Tuition" (a two-year loan deposited to Checking, paid from the accounts in order) runs its
// whole term and prints neither.
TEST(GoldenEvents, LoanPaidOffEarly) {
    Plan plan;
    plan.setAges(40, 44);
    const int checking = plan.addAccount("Checking", InvestmentSavings, 100000, 0, "1");
    const int boat = plan.addAccount("Boat", Asset, 0, -10, "2");
    Event& loan = plan.addEvent(Loan, 40, "Boat");
    loan.endAge = 42;
    loan.amount = 12000;
    loan.downPayment = 2000;
    loan.loanRate = 6;
    loan.years = 5;
    loan.accountId = plan.idOf(boat);
    loan.paymentAccountId = plan.idOf(checking);
    loan.paymentAccountSet = kAccountSetMarker;
    setPayment(loan);
    Event& tuition = plan.addEvent(Loan, 40, "Tuition");
    tuition.endAge = 45;
    tuition.amount = 5000;
    tuition.loanRate = 5;
    tuition.years = 2;
    tuition.accountId = plan.idOf(checking);
    setPayment(tuition);
    expectGolden("loan-paid-off-early", plan.scenario(), showDetails);
}

// Checked by hand: a plain run (no details) shows the payment line after "  Car loan - Deposit
// $10,000.00 to Savings from loan": "  Car loan - Withdraw $1,332.25 for monthly payments -
// principal=$752.72 interest=$579.52" (12 x 111.02 at 6 % over 10 years), so a depleted payment
// account always has a visible cause.
TEST(GoldenEvents, LoanPaymentsInAPlainRun) {
    Plan plan;
    plan.setAges(40, 41);
    plan->initial.taxRate = 0;
    plan->initial.inflationRate = 0;
    const int savings = plan.addAccount("Savings", InvestmentSavings, 100000, 0);
    Event& loan = plan.addEvent(Loan, 40, "Car loan");
    loan.endAge = 50;
    loan.amount = 10000;
    loan.loanRate = 6;
    loan.years = 10;
    loan.accountId = plan.idOf(savings);
    loan.paymentAccountId = plan.idOf(savings);
    loan.paymentAccountSet = kAccountSetMarker;
    setPayment(loan);
    expectGolden("loan-plain", plan.scenario());
}

// Checked by hand: 1,000 a month of extra principal repays "House" within its first year, so
// the payoff at 42 sources what is left, 0: "   House - Paid off mortgage with $0.00" and
// "         $0.00 from Savings", with the record " 42.0\tSavings\t         0.00" in
// "outfile.tmp"; every total stays as before the payoff.
TEST(GoldenEvents, MortgageRepaidBeforeItsPayoffAge) {
    Plan plan;
    plan.setAges(40, 43);
    plan->initial.taxRate = 0;
    plan->initial.inflationRate = 0;
    plan.addAccount("Savings", InvestmentSavings, 100000, 0);
    Event& house = plan.addEvent(Mortgage, 40, "House");
    house.endAge = 42;
    house.amount = 10000;
    house.loanRate = 6;
    house.years = 10;
    house.extraPrincipalMode = 1;
    house.extraPrincipal = 1000;
    setPayment(house);
    expectGolden("mortgage-repaid-early", plan.scenario(), showDetails);
}

// The mortgage of both sale plans: 200,000 with 20,000 down at 7.5 % for 30 years from 40,
// sold at 43.
Event& addHouse(Plan& plan, int paymentAccount) {
    plan->initial.inflationRate = 3;
    Event& house = plan.addEvent(Mortgage, 40, "House");
    house.endAge = 70;
    house.sellAge = 43;
    house.amount = 200000;
    house.downPayment = 20000;
    house.loanRate = 7.5f;
    house.years = 30;
    house.appreciationRate = 3;
    house.propertyTaxes = 2400;
    house.inflateTaxes = 1;
    house.closingCosts = 3000;
    house.sellingExpenseRate = 6;
    house.paymentAccountId = plan.idOf(paymentAccount);
    house.paymentAccountSet = kAccountSetMarker;
    setPayment(house);
    return house;
}

// Checked by hand: the down payment and closing costs at 40; a year's payments of
// $15,103.02 at 40 to 42 (12 x 1,258.59 as the float schedule sums it; principal $1,659.29
// and interest $13,443.73 in the first year); the Appreciation of $6,000.00 (3 % of 200,000)
// and the year 41 totals (Asset 178,340.72 still owed, Equity 27,659.29 = down payment,
// principal and appreciation); property taxes of $2,400.00, $2,472.00, $2,546.16 and
// $2,622.54 (3 % a year from the purchase); no payment at the sell age 43, where the property
// sells for $218,545.41 (three years at 3 %), the expenses are $13,112.72, the proceeds of
// $205,432.69 go to Checking, "   Paid off mortgage with $174,625.69" and the totals follow,
// the gain of $30,806.99 is an asset sale, and the Asset and Equity totals fall to 0.
TEST(GoldenEvents, SoldMortgageWithAnInvestmentAccount) {
    Plan plan;
    plan.setAges(40, 45);
    const int checking = plan.addAccount("Checking", InvestmentSavings, 300000, 0, "1");
    addHouse(plan, checking);
    expectGolden("sold-mortgage", plan.scenario(), showDetails);
}

// Checked by hand: the down payment already held goes "$20,000.00 to equity." with nothing
// withdrawn; the extra 100 a month raises the first year's principal to $2,901.41 (1,659.29
// and 100 a month grown at the loan's rate); the sale's proceeds raise the Investment total
// alone: "      Deposited $205,432.69 to Investment Savings".
TEST(GoldenEvents, SoldMortgageWithoutAnInvestmentAccount) {
    Plan plan;
    plan.setAges(40, 45);
    const int roth = plan.addAccount("Roth", TaxFreeSavings, 300000, 0, "1");
    Event& house = addHouse(plan, roth);
    house.equityDownPayment = 1;
    house.extraPrincipalMode = 1;
    house.extraPrincipal = 100;
    expectGolden("sold-mortgage-no-investment", plan.scenario(), showDetails);
}

// Checked by hand: "Visa" (1,000 at 18 %, 100 a month) pays nine payments and clears in its
// tenth month, when its balance of 186.17 is below two payments: "Withdraw $1,086.17 to pay off
// credit card.", its interest of 88.92 at 30/365 of the yearly rate a month in the Interest
// Paid; "Store" (2,000 at 12 %, 50 a month, purchases of 60) never falls: $600.00 a year while
// the liabilities follow its balance ($2,384.21 at 41), then it is paid whole at its payoff age
// 42: "   Store - Paid off credit card with $2,816.45".
TEST(GoldenEvents, CreditCardThatClearsAndOneThatNeverDoes) {
    Plan plan;
    plan.setAges(40, 44);
    const int checking = plan.addAccount("Checking", InvestmentSavings, 50000, 0);
    auto card = [&](const char* name, float balance, float rate, float payment) -> Event& {
        Event& event = plan.addEvent(Loan, 40, name);
        event.creditCardMarker = kCreditCardMarker;
        event.endAge = 44;
        event.amount = balance;
        event.loanRate = rate;
        event.monthlyPayment = payment;
        event.accountId = plan.idOf(checking);
        event.accountSet = kAccountSetMarker;
        return event;
    };
    card("Visa", 1000, 18, 100);
    Event& store = card("Store", 2000, 12, 50);
    store.monthlyPurchases = 60;
    store.endAge = 42;
    expectGolden("credit-cards", plan.scenario(), showSummary);
}

// Checked by hand, for each method: the event text cut to 49 characters ("IRA -- RMD
// withdrawal option in effect using Tabl"); at 70 the table's 111,000 over 5.55 gives
// "  IRA (using RMD Table 1) -  $20,000.00 Transferred to the Brokerage account."; proportional
// takes $180.18 and $18,018.02 (the Roth's share is not paid: it is no retirement account);
// equal takes the small IRA's $1,000.00 and carries $5,666.67 to the big one, which gives
// $12,333.33; account order takes $1,000.00 then $19,000.00 and leaves the Roth alone; the
// tax of 20 % on what moved ("Withdrawal Taxes = $3,639.64", "$2,666.67", "$4,000.00"); at 71
// the balance over 27.4 (proportional: 92,801.80 gives $3,386.93); at 72 the divisor 0 writes
// "  Required Minimum Distribution - Detected a possible problem with the Life Expectancy
// Values in Table 1." and nothing moves.
TEST(GoldenEvents, RmdWithEachMethod) {
    const char* const kGolden[] = {"rmd-proportional", "rmd-equal", "rmd-account-order"};
    for (int method = 1; method <= 3; ++method) {
        Plan plan;
        plan.setAges(70, 73);
        plan->initial.taxRate = 20;
        const int brokerage = plan.addAccount("Brokerage", InvestmentSavings, 0, 0, "1");
        const int small = plan.addAccount("Small IRA", RetirementSavings, 1000, 0, "2");
        const int big = plan.addAccount("Big IRA", RetirementSavings, 100000, 0, "3");
        const int roth = plan.addAccount("Roth", TaxFreeSavings, 10000, 0, "4");
        AccountExtras& extras = plan->extras;
        for (int position : {small, big, roth})
            extras.rmdTableCode[plan.account(position).slot] = 10;
        extras.setRmdStartAge(1, 70);
        extras.lifeExpectancy[0][0] = 5.55f;
        extras.lifeExpectancy[0][1] = 27.4f;
        setFieldText(extras.rmdTableDescription[0], "IRA");
        extras.rmdTransferAccountId = plan.idOf(brokerage);
        plan->accountTable.rmdWithdrawalMethod = static_cast<std::int16_t>(method);
        rebuildOptionEvents(plan.scenario());
        expectGolden(kGolden[method - 1], plan.scenario(), showDetails);
    }
}

} // namespace
} // namespace azodiva
