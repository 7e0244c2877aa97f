// Golden runs of the year loop, the year end and the red flags. The lines checked by hand
// against the rules are named at each plan below.
#include "GoldenFiles.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::expectGolden;
using test::Plan;

// Checked by hand: the year 60 line (each account grown by its rate: 6,000, 2,500, 14,000 of
// interest, the house down 3,000 and the business up 2,400; the tax of 1,200 at 20 % taken
// from Savings, first in access order), its "Summary:" block (incoming 24,900, outgoing
// 4,200 = depreciation 3,000 + tax 1,200), the rate change at 62 (Savings at 4 % gives 4,393.22
// of interest taxed at 25 %), the 184/185/175 hyphen lines, no "??" line for the save command,
// the plot file's header, year count 6.00 and year line for 60, "infile.tmp"'s equity line
// (from the new balance: 82,400 x 3 % = 2,472) and the closing lines at 65.
TEST(GoldenRun, FiveAccountsAndARateChange) {
    Plan plan;
    plan.setAges(60, 65);
    plan->initial.taxRate = 20;
    plan->initial.inflationRate = 3;
    const int savings = plan.addAccount("Savings", InvestmentSavings, 100000, 6, "1");
    plan.addAccount("Roth", TaxFreeSavings, 50000, 5, "2");
    plan.penalize(plan.addAccount("IRA", RetirementSavings, 200000, 7, "3"), 59, 10);
    plan.addAccount("House", Asset, 150000, -2, "4");
    plan.addAccount("Business", Equity, 80000, 3, "5");
    Event& rates = plan.addEvent(Fundamentals, 62, "Rates");
    rates.newTaxRate = 25;
    rates.newInflationRate = 3;
    rates.accountId = plan.idOf(savings);
    rates.newAccountRate = 4;
    expectGolden("five-accounts", plan.scenario(), [](RunSwitches& s) {
        s.noSectionMarker = true;
        s.summaryInResults = true;
    });
}

// Checked by hand: "Initial Rates:" in access order, the "??" line after two empty lines, the
// first year shown as 45.2 and grown for 1 - 90/365 of the year (Brokerage 40,000 at the drawn
// group rate 7 % earns 2,109.59), the group rate line once per year, the tax of 316.44 taken
// from the Roth with its 10 % penalty of 31.64 paid from the Roth again, the detail lines,
// the account summary padded to 20 characters, the group statistics (7, 9, 6: average 7.33)
// and the penalty red flag at 45.
TEST(GoldenRun, BirthdayStartWithGroupRatesAndEveryDetail) {
    Plan plan;
    plan.setAges(45, 48);
    plan->initial.useBirthday = 1;
    plan->initial.birthDay = 5;
    plan->initial.birthMonth = 12;
    plan->initial.taxRate = 15;
    const int roth = plan.addAccount("Roth", TaxFreeSavings, 20000, 6, "a");
    plan.penalize(roth, 59, 10);
    const int brokerage = plan.addAccount("Brokerage", InvestmentSavings, 40000, 7, "b");
    plan.addAccount("Land", Asset, 30000, 4, "c");
    setFieldText(plan->groups.groupName[1], "Stocks");
    plan->groups.groupMinRate[1] = 2;
    plan->groups.groupMaxRate[1] = 9;
    plan.account(roth).groupIndex = 1;
    plan.account(brokerage).groupIndex = 1;
    expectGolden("birthday-detailed", plan.scenario(), [](RunSwitches& s) {
        s.detailedResults = true;
        s.showAccounts = true;
        s.groupRandomRates = true;
    });
}

// Checked by hand: the overdrawn Checking account earns nothing, Bonds draws 9, 9, 11, 12
// (statistics: average 10.25 over 4), the covered draw from an Investment Savings account is
// indented by nine blanks, and the red flags: the retirement account untouched by 72, then
// the net worth negative from 70 (-7,000).
TEST(GoldenRun, RandomAccountRatesAndRedFlags) {
    Plan plan;
    plan.setAges(70, 74);
    plan->initial.taxRate = 15;
    plan.addAccount("Checking", InvestmentSavings, -60000, 5, "1");
    const int bonds = plan.addAccount("Bonds", InvestmentSavings, 3000, 10, "2");
    plan.account(bonds).randomMinRate = 8;
    plan.account(bonds).randomMaxRate = 12;
    plan.penalize(plan.addAccount("IRA", RetirementSavings, 50000, 6, "3"), 59, 10);
    expectGolden("red-flags", plan.scenario(), [](RunSwitches& s) {
        s.detailedResults = true;
        s.accountRandomRates = true;
    });
}

} // namespace
} // namespace azodiva
