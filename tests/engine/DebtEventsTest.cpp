#include "engine/DebtEvents.h"

#include "EnginePlans.h"
#include "engine/LoanMath.h"
#include "text/MoneyText.h"

#include <cmath>
#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::countLines;
using test::PartsHarness;
using test::Plan;
using test::RunHarness;
using Lines = std::vector<std::string>;

Event& addDebt(Plan& plan, EventType type, float startAge, const char* name, float amount,
               float rate, int years) {
    Event& debt = plan.addEvent(type, startAge, name);
    debt.endAge = startAge + static_cast<float>(years);
    debt.amount = amount;
    debt.loanRate = rate;
    debt.years = static_cast<std::int16_t>(years);
    return debt;
}

std::string principalText(float balance, float rate, int years, int firstMonth, float extra,
                          int extraFrom) {
    const AmortizationWindow year = amortizeWindow(balance, monthlyRateOf(rate), years * 12,
                                                   firstMonth, firstMonth + 11, extra, extraFrom);
    return "principal=" + money(year.principal) + " ";
}

class DebtEvents : public ::testing::Test {
protected:
    DebtEvents() { checking = plan.addAccount("Checking", InvestmentSavings, 500000, 0); }
    Lines detailedRun() {
        RunHarness harness(plan.scenario());
        harness.run.switches().detailedResults = true;
        Lines rows = harness.screenRun();
        ages = harness.run.results().tables().ages;
        return rows;
    }
    Plan plan;
    int checking = 0;
    AgeColumns ages;
};

// A mortgage bought five years before the plan applies its extra principal from the plan's
// start, month 60 of its schedule; from its own start, from month 0.
TEST_F(DebtEvents, ExtraPrincipalStartsWithItsMode) {
    plan.setAges(45, 46);
    for (const std::int16_t mode : {1, 2}) {
        Event& house = addDebt(plan, Mortgage, 40, mode == 1 ? "Early" : "Late", 200000, 7.5f, 30);
        house.downPayment = 20000;
        house.extraPrincipalMode = mode;
        house.extraPrincipal = 150;
    }
    const Lines rows = detailedRun();
    EXPECT_EQ(countLines(rows, "  Early - Withdraw "), 1);
    EXPECT_EQ(countLines(rows, principalText(180000, 7.5f, 30, 60, 150, 0)), 1);
    EXPECT_EQ(countLines(rows, principalText(180000, 7.5f, 30, 60, 150, 60)), 1);
}

// A mortgage that started at 40 in a plan starting at 50 has paid ten years when the plan
// begins: the year 50 pays months 120-131, and its property taxes have grown ten times by 3 %.
TEST_F(DebtEvents, DebtStartedBeforeThePlanHasPaidItsEarlyYears) {
    plan.setAges(50, 51);
    plan->initial.inflationRate = 3;
    Event& house = addDebt(plan, Mortgage, 40, "House", 200000, 7.5f, 30);
    house.downPayment = 20000;
    house.propertyTaxes = 2400;
    house.inflateTaxes = 1;
    house.paymentAccountId = plan.idOf(checking);
    house.paymentAccountSet = kAccountSetMarker;
    const Lines rows = detailedRun();
    EXPECT_EQ(countLines(rows, principalText(180000, 7.5f, 30, 120, 0, 0)), 1);
    EXPECT_EQ(countLines(rows, "  Withdraw $3,225.40 for property taxes"), 1); // 2,400 x 1.03^10
    EXPECT_EQ(countLines(rows, "down payment"), 0);
    EXPECT_EQ(int{plan->events[0].monthIndex}, 132);
}

// With no sell age the property is kept: it pays its taxes every year, after the payoff too.
TEST_F(DebtEvents, UnsoldPropertyPaysTaxesToTheEnd) {
    plan.setAges(40, 46);
    Event& house = addDebt(plan, Mortgage, 40, "House", 100000, 6, 2);
    house.propertyTaxes = 1000;
    const Lines rows = detailedRun();
    EXPECT_EQ(countLines(rows, "  Withdraw $1,000.00 for property taxes"), 6);
    EXPECT_EQ(countLines(rows, "Sold"), 0);
    EXPECT_EQ(countLines(rows, "Paid off"), 0); // the term ended at its payoff age
    EXPECT_EQ(ages.liabilities[42], 0);
    EXPECT_EQ(int{plan->events[0].runState}, Active);
}

// The liabilities hold a card's balance from its start year, also when that lies before the
// plan's start: its payments reduce them, and the payoff takes the rest.
TEST_F(DebtEvents, CardStartedBeforeThePlanOwesItsBalanceAtTheStart) {
    plan.setAges(45, 48);
    Event& card = addDebt(plan, Loan, 43, "Card", 5000, 12, 0);
    card.creditCardMarker = kCreditCardMarker;
    card.endAge = 46;
    card.monthlyPayment = 100;
    const Lines rows = detailedRun();
    EXPECT_GT(ages.liabilities[45], 3000);
    EXPECT_LT(ages.liabilities[45], 5000);
    EXPECT_EQ(
        countLines(rows, "   Card - Paid off credit card with " + money(ages.liabilities[46])), 1);
    EXPECT_EQ(ages.liabilities[47], 0);
}

// A loan on an equity account sold before its payoff leaves no debt behind.
TEST_F(DebtEvents, EquityLoanSoldBeforeItsPayoffLeavesNoDebt) {
    plan.setAges(40, 44);
    const int business = plan.addAccount("Business", Equity, 0, 5);
    Event& loan = addDebt(plan, Loan, 40, "Shop", 10000, 6, 5);
    loan.endAge = 45;
    loan.sellAge = 42;
    loan.accountId = plan.idOf(business);
    const Lines rows = detailedRun();
    EXPECT_EQ(countLines(rows, "  Shop - Transfer $10,000.00 to Business from loan"), 1);
    EXPECT_EQ(countLines(rows, "  Shop - Sold equity for $11,025.00"), 1); // 5 % twice
    EXPECT_EQ(countLines(rows, "      Deposited $11,025.00 to Checking"), 1);
    EXPECT_EQ(countLines(rows, "   Paid off loan with "), 1);
    EXPECT_GT(ages.liabilities[42], 5000);
    EXPECT_EQ(ages.liabilities[43], 0);
    EXPECT_EQ(int{plan->events[0].runState}, Finished);
}

// A loan whose rate or term no dialog accepts (a damaged file) has no schedule: it is settled
// whole at its payoff age, and no level payment turns into NaN.
TEST_F(DebtEvents, LoanWithoutAScheduleIsSettledAtItsPayoffAge) {
    plan.setAges(40, 44);
    Event& loan = addDebt(plan, Loan, 40, "Odd", 10000, 0, 5);
    loan.endAge = 42;
    loan.accountId = plan.idOf(checking);
    const Lines rows = detailedRun();
    EXPECT_EQ(countLines(rows, "   Odd - Paid off loan with $10,000.00"), 1);
    EXPECT_TRUE(std::isfinite(float{plan->events[0].monthlyPayment}));
    EXPECT_EQ(ages.liabilities[42], 10000);
    EXPECT_EQ(ages.liabilities[43], 0);
}

// What a loan bought grows by its account's whole-year rate, a property by its appreciation
// for the part of the year simulated; a card's balance is a debt and keeps its value.
TEST(DebtRevaluation, ByKindOfDebt) {
    Plan plan;
    plan.setAges(45, 50);
    const int car = plan.addAccount("Car", Asset, 1000, -10);
    const int savings = plan.addAccount("Savings", InvestmentSavings, 1000, 10);
    const struct {
        const char* label;
        EventType type;
        bool card;
        int account;
        float value;
    } cases[] = {
        {"loan on an asset account", Loan, false, car, 900},
        {"loan on a savings account", Loan, false, savings, 1000},
        {"card paid from an asset account", Loan, true, car, 1000},
        {"mortgage at 4 % for half a year", Mortgage, false, -1, 1020},
    };
    for (const auto& c : cases) {
        Event event{};
        clearEvent(event);
        event.type = c.type;
        event.creditCardMarker = c.card ? kCreditCardMarker : 0;
        event.accountId = c.account >= 0 ? plan.idOf(c.account) : -1;
        event.accountSet = kAccountSetMarker;
        event.amount = 1000;
        event.workingAmount = 1000;
        event.appreciationRate = 4;
        PartsHarness run(plan.scenario());
        run.state.yearFraction = 0.5f;
        revalueDebt(run.context, event);
        EXPECT_FLOAT_EQ(event.workingAmount, c.value) << c.label;
    }
}

} // namespace
} // namespace azodiva
