/*
 * Checks that the stored example plan is consistent with itself. Each test opens it through
 * openScenario with a ScriptedPrompter, then recomputes what the dialogs would derive. That covers
 * initial totals and per-account current amounts and rates, loan and mortgage payments,
 * credit-card payoff figures and budget totals, and compares each with the stored value exactly.
 * It also checks that every account an event refers to exists. Each test asserts that the document
 * opened before it reads anything.
 */
#include "calculators/CreditCardPayoff.h"
#include "cli/OpenScenario.h"
#include "engine/LoanMath.h"
#include "platform/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

/// The value of a field of a packed record. gtest binds references to what it compares, and
/// such a field may lie at a misaligned address.
template <typename T> T valueOf(T field) {
    // Taking the field by value copies it into an aligned local, so the reference gtest binds
    // points at that copy and not into the packed record.
    return field;
}

/// The example plan as the later demonstrations and golden tests read it.
class ExamplePlan : public ::testing::Test {
protected:
    // m_prompter is declared before m_document, so it is already built when the initializer passes
    // it to openScenario.
    ExamplePlan()
        : m_document(openScenario(std::string(AZODIVA_SOURCE_DIR) + "/examples/example.ret",
                                  m_prompter)) {}

    ScriptedPrompter m_prompter;
    std::unique_ptr<ScenarioDocument> m_document;
};

TEST_F(ExamplePlan, TotalsAreThoseTheInitialValuesDialogDerives) {
    ASSERT_TRUE(m_document);
    const Scenario& plan = m_document->scenario;
    // Recomputes on a copy, so the loaded values stay as read and the two can be compared field by
    // field.
    auto derived = std::make_unique<Scenario>(plan);
    recomputeInitialTotals(*derived);
    const InitialValues& a = plan.initial;
    const InitialValues& b = derived->initial;
    EXPECT_EQ(valueOf(a.initialInvestment), valueOf(b.initialInvestment));
    EXPECT_EQ(valueOf(a.initialTaxFree), valueOf(b.initialTaxFree));
    EXPECT_EQ(valueOf(a.initialRetirement), valueOf(b.initialRetirement));
    EXPECT_EQ(valueOf(a.initialEquity), valueOf(b.initialEquity));
    EXPECT_EQ(valueOf(a.initialAssets), valueOf(b.initialAssets));
    EXPECT_EQ(valueOf(a.investmentRate), valueOf(b.investmentRate));
    EXPECT_EQ(valueOf(a.taxFreeRate), valueOf(b.taxFreeRate));
    EXPECT_EQ(valueOf(a.retirementRate), valueOf(b.retirementRate));
    EXPECT_EQ(valueOf(a.equityAppreciationRate), valueOf(b.equityAppreciationRate));
    EXPECT_EQ(valueOf(a.assetDepreciationRate), valueOf(b.assetDepreciationRate));
    // The current amount and current rate of each account are also derived, and they are compared
    // by index in the same account order.
    for (int i = 0; i < plan.accountCount(); ++i) {
        EXPECT_EQ(valueOf(plan.accountTable.accounts[i].currentAmount),
                  valueOf(derived->accountTable.accounts[i].currentAmount));
        EXPECT_EQ(valueOf(plan.accountTable.accounts[i].currentRate),
                  valueOf(derived->accountTable.accounts[i].currentRate));
    }
}

TEST_F(ExamplePlan, EventsAreConsistentWithTheirDialogsAndAccounts) {
    ASSERT_TRUE(m_document);
    const Scenario& plan = m_document->scenario;
    // An id names an account when findAccountById returns an index of 0 or more.
    auto names = [&](int id) { return findAccountById(plan, id) >= 0; };
    for (int i = 0; i < plan.eventsInUse; ++i) {
        const Event& e = plan.events[i];
        // Credit cards are Loan events too, but they have their own payoff checks below, so they
        // are left out of the loan checks.
        const bool loan = e.type == Loan && !e.isCreditCard();
        if (loan || e.type == Mortgage) {
            // The stored payment must equal the level payment on the amount less the down payment,
            // at the monthly rate, over years * 12 months. For example, 25000 with 0 down over 5
            // years is computed over 60 months. The comparison is exact.
            EXPECT_EQ(
                valueOf(e.monthlyPayment),
                levelPayment(e.amount - e.downPayment, monthlyRateOf(e.loanRate), e.years * 12))
                << i;
            // The payment account is checked only when the event names one.
            EXPECT_TRUE(!e.namesPaymentAccount() || names(e.paymentAccountId)) << i;
        }
        if (loan) {
            ASSERT_TRUE(names(e.accountId)) << i;
            // A loan's appreciationRate must equal the rate of the account that the loan refers
            // to.
            EXPECT_EQ(valueOf(e.appreciationRate),
                      valueOf(plan.accountTable.accounts[findAccountById(plan, e.accountId)].rate));
        }
        if (e.isCreditCard()) {
            const CardPayoff payoff =
                cardPayoff(e.amount, e.loanRate, e.monthlyPayment, e.monthlyPurchases);
            // payoffMonths is stored as a float, so the integer month count is converted before
            // the exact comparison.
            EXPECT_EQ(valueOf(e.payoffMonths), static_cast<float>(payoff.months)) << i;
            EXPECT_EQ(valueOf(e.payoffYears), payoff.years) << i;
            EXPECT_EQ(valueOf(e.cardTotalInterest), payoff.totalInterest) << i;
        }
        if (e.type == Withdrawal || e.type == Deposit || e.type == Transfer ||
            e.type == Fundamentals || e.isCreditCard()) {
            // An accountId below 0 means the event names no account, and that is allowed.
            EXPECT_TRUE(e.accountId < 0 || names(e.accountId)) << i;
        }
        if (e.isBudgetWithdrawal()) {
            // budgetNumber counts from 1, so budget n is at index n - 1. The ASSERT keeps that
            // index inside the table.
            ASSERT_TRUE(e.budgetNumber >= 1 && e.budgetNumber <= kMaxBudgets) << i;
            const Budget& budget = plan.budgetTable.budgets[e.budgetNumber - 1];
            float total = 0;
            for (int item = 0; item < budget.itemCount; ++item)
                total += budget.itemYearlyAmount[item];
            EXPECT_EQ(valueOf(budget.yearlyTotal), total);
            EXPECT_EQ(valueOf(e.amount), valueOf(budget.yearlyTotal));
            EXPECT_EQ(valueOf(budget.budgetActive), 1);
            EXPECT_EQ(valueOf(e.accountId), valueOf(budget.withdrawAccountId));
        }
    }
    // Whatever the events are, the account that receives RMD transfers must exist.
    EXPECT_TRUE(names(plan.extras.rmdTransferAccountId));
}

} // namespace
} // namespace azodiva
