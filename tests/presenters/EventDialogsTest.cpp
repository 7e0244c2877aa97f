/*
 * Tests the event dialogs and the initial values dialog against a small plan of three accounts.
 * Each dialog is filled through its labels with valid texts, then one text or box is changed and
 * OK, Cancel or a calculation button is pressed. Table cases check each range check's caption,
 * message and focused control, and the record OK writes. Other tests show that fields are written
 * in order, so the first failure still leaves earlier ones stored, and that Cancel puts back the
 * exact bytes. A fixed clock makes the ages derived from a birthday repeatable.
 */
#include "calculators/FieldValidation.h"
#include "model/FixedText.h"
#include "platform/FixedClock.h"
#include "presenters/CreditCardDialog.h"
#include "presenters/DepositDialog.h"
#include "presenters/FundamentalsDialog.h"
#include "presenters/InitialValuesDialog.h"
#include "presenters/LoanDialog.h"
#include "presenters/MortgageDialog.h"
#include "presenters/TransferDialog.h"
#include "presenters/WithdrawalDialog.h"
#include "support/EventTexts.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace azodiva {
namespace {

using test::Texts;
using test::validTexts;

/// A plan of ages 60 to 90 with three accounts; "Brokerage" takes part in the asset allocation.
std::unique_ptr<Scenario> makePlan() {
    auto s = std::make_unique<Scenario>();
    newScenario(*s);
    s->initial.startAge = 60;
    s->initial.endAge = 90;
    s->initial.taxRate = 15;
    s->initial.inflationRate = 3;
    // The accounts get rates 4, 5 and 6 and 1000 each. The third account is an Asset, the other
    // two InvestmentSavings.
    const char* names[] = {"Savings", "brokerage", "House"};
    for (int i = 0; i < 3; ++i) {
        Account& account = s->accountTable.accounts[i];
        setFieldText(account.name, names[i]);
        account.accountType = i == 2 ? Asset : InvestmentSavings;
        account.rate = 4.0f + static_cast<float>(i);
        account.initialAmount = 1000;
        assignAccountId(*s, i);
    }
    // Allocation membership is indexed by the account's slot, not by its position in the table.
    s->extras.aaMember[s->accountTable.accounts[1].slot] = 1;
    // Recomputes the totals, so the initial values dialog shows $3,000.00.
    recomputeInitialTotals(*s);
    return s;
}

// Maps a caption to its dialog. Any caption not listed, such as "Credit Card Debt", opens the
// credit card dialog.
std::unique_ptr<EventSlotDialog> openDialog(const std::string& caption, Scenario& s, int slot) {
    if (caption == "Withdrawal")
        return std::make_unique<WithdrawalDialog>(s, slot);
    if (caption == "Deposit")
        return std::make_unique<DepositDialog>(s, slot);
    if (caption == "Transfer")
        return std::make_unique<TransferDialog>(s, slot);
    if (caption == "Fundamentals")
        return std::make_unique<FundamentalsDialog>(s, slot);
    if (caption == "Loan")
        return std::make_unique<LoanDialog>(s, slot);
    if (caption == "Mortgage")
        return std::make_unique<MortgageDialog>(s, slot);
    return std::make_unique<CreditCardDialog>(s, slot);
}

// Fails on the first label the dialog will not take. The ASSERT returns from fill only, and the
// calling test carries on.
void fill(EventDialog& dialog, const Texts& texts) {
    for (const auto& [label, text] : texts)
        ASSERT_TRUE(dialog.setText(label, text)) << label;
}

// An empty caption means the text must be accepted. An empty message means only the caption is
// compared.
struct RangeCase {
    std::string dialog;
    std::string label;
    std::string text;
    std::string caption; ///< empty: accepted
    std::string message = {};
};

class EventRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(EventRanges, RefusesOutsideAndAcceptsTheBounds) {
    const RangeCase& c = GetParam();
    auto plan = makePlan();
    // Slot 0 of a fresh plan, so an accepted OK adds the first event.
    auto dialog = openDialog(c.dialog, *plan, 0);
    fill(*dialog, validTexts(c.dialog));
    ASSERT_TRUE(dialog->setText(c.label, c.text));
    const PressResult result = dialog->press("OK");
    if (c.caption.empty()) {
        EXPECT_FALSE(result.error) << result.error->caption;
        EXPECT_TRUE(result.accepted);
        EXPECT_EQ(plan->eventsInUse, 1);
        return;
    }
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->caption, c.caption);
    if (!c.message.empty()) {
        EXPECT_EQ(result.error->text, c.message);
    }
    EXPECT_EQ(result.error->icon, MessageIcon::Error);
    // The error points at the control of the changed label, given as its index in controls().
    EXPECT_EQ(result.error->field, dialog->control(c.label) - dialog->controls().data());
    EXPECT_FALSE(result.closed);
    EXPECT_EQ(plan->eventsInUse, 0);
}

const std::string kAmountText = "This amount must be greater than 0.00 and less than 99999999.00.";
const std::string kYearsText = "The number of years must be between 1 and 100.";

// Cases sit on and just past each bound. Amount 1 passes and 0.99 fails, End Age 120 passes and
// 120.5 fails, and nan is refused as an amount. A card Start Age of 59, below the plan's 60, is
// refused while 60.9 passes.
INSTANTIATE_TEST_SUITE_P(
    Table, EventRanges,
    ::testing::Values(
        RangeCase{"Withdrawal", "Amount", "1", ""},
        RangeCase{"Withdrawal", "Amount", "100000000", ""},
        RangeCase{"Withdrawal", "Amount", "0.99", "AMOUNT ERROR", kAmountText},
        RangeCase{"Withdrawal", "Start Age", "0.5", "START AGE ERROR",
                  "This age must be between 1.0 and 120.0."},
        RangeCase{"Withdrawal", "End Age", "120", ""},
        RangeCase{"Withdrawal", "End Age", "120.5", "END AGE ERROR"},
        RangeCase{"Withdrawal", "Apply Rate", "-20", ""},
        RangeCase{"Withdrawal", "Apply Rate", "20.5", "APPLY RATE ERROR",
                  "The Applied Rate must be between -20.0% and 20.0%"},
        RangeCase{"Withdrawal", "Amount", "nan", "AMOUNT ERROR"},
        RangeCase{"Deposit", "End Age", "0", "END AGE ERROR"},
        RangeCase{"Deposit", "Amount", "1e9", "AMOUNT ERROR"},
        RangeCase{"Transfer", "Apply Rate", "-21", "APPLY RATE ERROR"},
        RangeCase{"Fundamentals", "Inflation Rate", "25", ""},
        RangeCase{"Fundamentals", "Inflation Rate", "1000.5", "INFLATION RATE ERROR",
                  "This rate must be between 0.0% and 1000.0%."},
        RangeCase{"Fundamentals", "Tax Rate", "-1", "TAX RATE ERROR"},
        RangeCase{"Loan", "No of Years", "0", "NO OF YEARS ERROR", kYearsText},
        RangeCase{"Loan", "No of Years", "101", "NO OF YEARS ERROR", kYearsText},
        RangeCase{"Loan", "No of Years", "100", ""},
        RangeCase{"Loan", "Rate", "0.5", "RATE ERROR",
                  "Loan/Mortgage rates must be greater than 0.0 and less than 1000.0."},
        RangeCase{"Loan", "Payoff Age", "121", "PAYOFF AGE ERROR"},
        RangeCase{"Loan", "Sell asset age", "121", "SELL AGE ERROR",
                  "This age must be between 1 and 120.0."},
        RangeCase{"Loan", "Down Payment", "-1", "AMOUNT ERROR"},
        RangeCase{"Mortgage", "No of Years", "0", "NO OF YEARS ERROR", kYearsText},
        RangeCase{"Mortgage", "No of Years", "100", ""},
        RangeCase{"Mortgage", "Down Payment / Equity", "-1", "DOWN PAYMENT ERROR"},
        RangeCase{"Mortgage", "Taxes", "-1", "AMOUNT ERROR"},
        RangeCase{"Mortgage", "Sell Age", "121", "AGE ERROR"},
        RangeCase{"Mortgage", "Appreciation Rate", "-1000", ""},
        RangeCase{"Mortgage", "Percent of Selling Price at Sale", "1001", "RATE ERROR"},
        RangeCase{"Mortgage", "Accelerated Payment Monthly Amount", "100000", ""},
        RangeCase{"Mortgage", "Accelerated Payment Monthly Amount", "100000.5",
                  "Additional Monthly Amount Error",
                  "This amount must be greater than or equal to  0.00 and less than 99999.99"},
        RangeCase{"Credit Card Debt", "Start Age", "59", "START AGE ERROR",
                  "The Start Age must be equal or greater than the Initial Values Start Age!"},
        RangeCase{"Credit Card Debt", "Start Age", "60.9", ""},
        RangeCase{"Credit Card Debt", "Monthly Purchases", "-1", "AMOUNT ERROR"},
        RangeCase{"Credit Card Debt", "Balance", "0", "AMOUNT ERROR", kAmountText}));

TEST(EventDialogs, FirstFailureWinsAndEarlierFieldsAreAlreadyWritten) {
    auto plan = makePlan();
    // Fields are checked and written in order. Start Age is stored, cut to 63, before End Age 200
    // fails, and Amount 0 is never reached.
    WithdrawalDialog dialog(*plan, 0);
    fill(dialog, validTexts("Withdrawal"));
    dialog.setText("Start Age", "63.6");
    dialog.setText("End Age", "200");
    dialog.setText("Amount", "0");
    const PressResult result = dialog.press("OK");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->caption, "END AGE ERROR");
    EXPECT_EQ(plan->events[0].startAge, 63.0f);
    EXPECT_EQ(fieldText(plan->events[0].description), "Yearly");
    // The refusal adds no event and leaves changed unset, even though parts of the record were
    // already written.
    EXPECT_EQ(plan->eventsInUse, 0);
    EXPECT_FALSE(plan->changed);
}

// texts are applied over the valid ones, checks names boxes turned on, and expect inspects the
// written event.
struct WrittenCase {
    std::string dialog;
    Texts texts;
    std::vector<std::string> checks;
    std::function<void(const Event&)> expect;
};

class EventRecords : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(EventRecords, OkWritesTheRecord) {
    const WrittenCase& c = GetParam();
    auto plan = makePlan();
    auto dialog = openDialog(c.dialog, *plan, 0);
    fill(*dialog, validTexts(c.dialog));
    fill(*dialog, c.texts);
    for (const std::string& box : c.checks)
        ASSERT_TRUE(dialog->setChecked(box, true)) << box;
    const PressResult result = dialog->press("OK");
    ASSERT_FALSE(result.error) << result.error->caption;
    EXPECT_EQ(plan->eventsInUse, 1);
    EXPECT_TRUE(plan->changed);
    EXPECT_TRUE(plan->resultsStale);
    c.expect(plan->events[0]);
}

// Some dialogs keep the fraction of an age and others drop it. Withdrawal keeps 70.5, Deposit
// stores 62 and 70, Transfer stores 999, and Fundamentals stores 66.
INSTANTIATE_TEST_SUITE_P(
    Table, EventRecords,
    ::testing::Values(WrittenCase{"Withdrawal",
                                  {{"End Age", "70.5"}, {"Minimum smart withdrawal", "-5"}},
                                  {"Use smart withdrawal"},
                                  [](const Event& e) {
                                      EXPECT_EQ(e.type, Withdrawal);
                                      EXPECT_EQ(e.endAge, 70.5f);
                                      EXPECT_EQ(e.minimumSmartWithdrawal, -5.0f);
                                      EXPECT_EQ(e.smartWithdrawal, 1);
                                      EXPECT_EQ(e.accountId, -1);
                                      EXPECT_EQ(e.accountSet, 0);
                                  }},
                      WrittenCase{"Withdrawal",
                                  {{"End Age", "0"}},
                                  {"One time only withdrawal"},
                                  [](const Event& e) {
                                      // With one time only, an End Age of 0 is accepted.
                                      EXPECT_EQ(e.endAge, 0.0f);
                                      EXPECT_EQ(e.oneTime, 1);
                                  }},
                      WrittenCase{"Deposit",
                                  {{"End Age", "70.5"}, {"Start Age", "62.9"}},
                                  {"Tax deposit at current tax rate"},
                                  [](const Event& e) {
                                      EXPECT_EQ(e.type, Deposit);
                                      EXPECT_EQ(e.startAge, 62.0f);
                                      EXPECT_EQ(e.endAge, 70.0f);
                                      EXPECT_EQ(e.taxDeposit, 1);
                                  }},
                      WrittenCase{"Transfer",
                                  {{"Amount", "0"}, {"End Age", "999.7"}},
                                  {"Transfer all funds at Start Age"},
                                  [](const Event& e) {
                                      // Transfer all accepts an amount of 0.
                                      EXPECT_EQ(e.type, Transfer);
                                      EXPECT_EQ(e.transferAll, 1);
                                      EXPECT_EQ(e.endAge, 999.0f);
                                  }},
                      WrittenCase{"Fundamentals",
                                  {{"Start Age", "66.5"}},
                                  {},
                                  [](const Event& e) {
                                      EXPECT_EQ(e.type, Fundamentals);
                                      EXPECT_EQ(e.startAge, 66.0f);
                                      // Fundamentals uses its start age as its end age as well.
                                      EXPECT_EQ(e.endAge, 66.0f);
                                      EXPECT_EQ(e.newTaxRate, 20.0f);
                                      EXPECT_EQ(e.accountId, -1);
                                  }},
                      WrittenCase{"Loan",
                                  {},
                                  {},
                                  [](const Event& e) {
                                      EXPECT_EQ(e.type, Loan);
                                      EXPECT_NE(e.creditCardMarker, kCreditCardMarker);
                                      EXPECT_EQ(e.years, 10);
                                      EXPECT_NEAR(e.monthlyPayment, 222.04f, 0.01f);
                                      // "Deposit to:" starts on the account the cleared slot names
                                      // (id 0).
                                      EXPECT_EQ(e.accountId, 0);
                                      EXPECT_EQ(e.appreciationRate, 4.0f);
                                  }},
                      WrittenCase{"Mortgage",
                                  {},
                                  {"Do not withdraw down payment"},
                                  [](const Event& e) {
                                      EXPECT_EQ(e.type, Mortgage);
                                      EXPECT_EQ(e.equityDownPayment, 1);
                                      EXPECT_EQ(e.propertyTaxes, 3000.0f);
                                      EXPECT_EQ(e.sellingExpenseRate, 6.0f);
                                      EXPECT_NEAR(e.monthlyPayment, 1438.92f, 0.01f);
                                      // No payer chosen leaves the payment account at -1.
                                      EXPECT_EQ(e.paymentAccountId, -1);
                                  }},
                      WrittenCase{"Credit Card Debt", {}, {}, [](const Event& e) {
                                      EXPECT_TRUE(e.isCreditCard());
                                      EXPECT_EQ(fieldText(e.description), "Card");
                                      // The card's payoff months and total interest are computed
                                      // and stored with the event.
                                      EXPECT_EQ(e.payoffMonths, 31.0f);
                                      EXPECT_GT(e.cardTotalInterest, 0.0f);
                                  }}));

TEST(EventDialogs, CancelOfAnEditPutsTheEventBackExactlyChecksIncluded) {
    auto plan = makePlan();
    // Adds the event first, so the second dialog edits an existing record.
    WithdrawalDialog first(*plan, 0);
    fill(first, validTexts("Withdrawal"));
    ASSERT_TRUE(first.press("OK").accepted);
    // Copies of the event and the account table are taken before the edit.
    Event before = plan->events[0];
    const auto otherAccounts = plan->accountTable;

    for (const std::string caption : {"Withdrawal"}) {
        WithdrawalDialog edit(*plan, 0);
        EXPECT_FALSE(edit.isNewEvent());
        edit.setChecked("One time only withdrawal", true);
        edit.setChecked("Apply inflation rate to withdrawal", true);
        edit.setText("Start Age", "70");
        // The refused OK has already written start age 70 into the record, and Cancel must still
        // undo it.
        edit.setText("Amount", "0"); // refused after the start age was written
        ASSERT_TRUE(edit.press("OK").error);
        EXPECT_EQ(plan->events[0].startAge, 70.0f);
        EXPECT_TRUE(edit.press("Cancel").closed);
    }
    // Cancel restores the event and the account table byte for byte, and the count stays at one.
    EXPECT_EQ(std::memcmp(&plan->events[0], &before, sizeof(Event)), 0);
    EXPECT_EQ(std::memcmp(&plan->accountTable, &otherAccounts, sizeof(AccountTable)), 0);
    EXPECT_EQ(plan->eventsInUse, 1);
}

TEST(EventDialogs, EditingKeepsTheCountAndTouchesNoOtherEvent) {
    auto plan = makePlan();
    for (int i = 0; i < 2; ++i) {
        // Each deposit is added at slot eventsInUse, the end of the list.
        DepositDialog add(*plan, plan->eventsInUse);
        fill(add, validTexts("Deposit"));
        ASSERT_TRUE(add.press("OK").accepted);
    }
    const Event second = plan->events[1];
    DepositDialog edit(*plan, 0);
    edit.setText("Amount", "777");
    ASSERT_TRUE(edit.press("OK").accepted);
    // Editing slot 0 keeps the count at two and leaves the second record's bytes unchanged.
    EXPECT_EQ(plan->eventsInUse, 2);
    EXPECT_EQ(plan->events[0].amount, 777.0f);
    EXPECT_EQ(std::memcmp(&plan->events[1], &second, sizeof(Event)), 0);
}

TEST(EventDialogs, AssetAllocationAccountsAreRefusedAsPayers) {
    for (const std::string caption : {"Withdrawal", "Loan", "Mortgage", "Credit Card Debt"}) {
        SCOPED_TRACE(caption);
        auto plan = makePlan();
        auto dialog = openDialog(caption, *plan, 0);
        fill(*dialog, validTexts(caption));
        // The payer list's label differs between the dialogs.
        const std::string listLabel = caption == "Withdrawal" ? "Withdrawal Account"
                                      : caption == "Loan"     ? "Withdrawal payments from account:"
                                                              : "Withdraw payments from account:";
        AccountPickList* list = dialog->list(listLabel);
        ASSERT_TRUE(list);
        // The list shows No Selection first, then the accounts as brokerage, House, Savings.
        EXPECT_EQ(list->entries(),
                  (std::vector<std::string>{"No Selection", "brokerage", "House", "Savings"}));
        // brokerage is the allocation member, so OK refuses it with an Account Warning and adds
        // nothing.
        ASSERT_TRUE(list->chooseText("brokerage"));
        PressResult result = dialog->press("OK");
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->caption, "Account Warning");
        EXPECT_EQ(result.error->text,
                  "You cannot select an account that is part of an Asset Allocation!");
        EXPECT_EQ(plan->eventsInUse, 0);
        // Withdrawal refuses Cancel as well until another account is chosen.
        EXPECT_EQ(dialog->press("Cancel").closed, caption != "Withdrawal");
        // Back on No Selection, OK is accepted.
        list->chooseText("No Selection");
        EXPECT_TRUE(dialog->press("OK").accepted);
    }
}

TEST(EventDialogs, ChosenAccountIsStoredWithItsMarker) {
    auto plan = makePlan();
    WithdrawalDialog dialog(*plan, 0);
    fill(dialog, validTexts("Withdrawal"));
    dialog.list("Withdrawal Account")->chooseText("House");
    ASSERT_TRUE(dialog.press("OK").accepted);
    // The chosen account's id is stored together with kAccountSetMarker, and reopening the slot
    // selects that account again.
    EXPECT_EQ(plan->events[0].accountId, plan->accountTable.accounts[2].accountId);
    EXPECT_EQ(plan->events[0].accountSet, kAccountSetMarker);
    // Opening again starts on that account.
    WithdrawalDialog again(*plan, 0);
    EXPECT_EQ(
        again.list("Withdrawal Account")
            ->entries()[static_cast<std::size_t>(again.list("Withdrawal Account")->selected())],
        "House");
}

TEST(EventDialogs, BudgetWithdrawalChangesOnlyItsAccountAndTheBudgets) {
    auto plan = makePlan();
    Event& e = plan->events[0];
    clearEvent(e);
    e.type = Withdrawal;
    e.budgetWithdrawal = 1;
    // Budget number 2 is stored in budget record index 1.
    e.budgetNumber = 2;
    e.amount = 0; // the budget's total, which the dialog does not check
    plan->eventsInUse = 1;
    plan->budgetTable.budgets[1].withdrawAccountId = -1;
    WithdrawalDialog dialog(*plan, 0);
    // A budget withdrawal disables Amount and will not let smart withdrawal be checked.
    EXPECT_FALSE(dialog.enabled("Amount"));
    EXPECT_FALSE(dialog.setChecked("Use smart withdrawal", true));
    dialog.list("Withdrawal Account")->chooseText("Savings");
    ASSERT_TRUE(dialog.press("OK").accepted);
    EXPECT_EQ(plan->events[0].accountId, 0);
    // The chosen Savings account, id 0, goes into both the event and that budget's
    // withdrawAccountId.
    EXPECT_EQ(plan->budgetTable.budgets[1].withdrawAccountId, 0);
    EXPECT_EQ(plan->events[0].amount, 0.0f);
}

TEST(EventDialogs, TransferAllDisablesTheAmountFields) {
    auto plan = makePlan();
    TransferDialog dialog(*plan, 0);
    EXPECT_TRUE(dialog.enabled("Amount"));
    // Transfer all disables the five controls listed below, and unchecking it enables them again.
    dialog.setChecked("Transfer all funds at Start Age", true);
    for (const char* label : {"Apply Rate", "One transaction only", "Amount", "End Age",
                              "Apply inflation rate to transfer"})
        EXPECT_FALSE(dialog.enabled(label)) << label;
    dialog.setChecked("Transfer all funds at Start Age", false);
    EXPECT_TRUE(dialog.enabled("End Age"));
}

TEST(EventDialogs, MortgageAcceleratedBoxesExcludeEachOther) {
    auto plan = makePlan();
    MortgageDialog dialog(*plan, 0);
    const MortgageDialog& view = dialog;
    const std::string fromStart =
        "Apply accelerated monthly payment starting at Mortgage Start Age";
    const std::string fromPlan =
        "Apply accelerated monthly payment starting at Initial Values Start Age";
    // The two accelerated boxes set extraPrincipalMode to 1 or 2, and checking one clears the
    // other.
    dialog.setChecked(fromStart, true);
    EXPECT_EQ(view.event().extraPrincipalMode, 1);
    dialog.setChecked(fromPlan, true);
    EXPECT_FALSE(dialog.checked(fromStart));
    EXPECT_EQ(view.event().extraPrincipalMode, 2);
    dialog.setChecked(fromStart, false); // not the checked one: nothing changes
    EXPECT_EQ(view.event().extraPrincipalMode, 2);
    // Unchecking the box that is set returns the mode to 0.
    dialog.setChecked(fromPlan, false);
    EXPECT_EQ(view.event().extraPrincipalMode, 0);
    // The analyses need a mortgage the plan holds.
    EXPECT_FALSE(dialog.enabled("Do Refinancing Analysis"));
    // A press on a disabled button opens nothing, shown by an empty opens.
    EXPECT_EQ(dialog.press("Do Refinancing Analysis").opens, "");
}

TEST(EventDialogs, CalculateShowsThePaymentWithoutAddingTheEvent) {
    auto plan = makePlan();
    MortgageDialog dialog(*plan, 0);
    fill(dialog, validTexts("Mortgage"));
    const PressResult result = dialog.press("Calculate");
    EXPECT_FALSE(result.error);
    EXPECT_FALSE(result.closed);
    // Calculate shows the payment with a dollar sign and a thousands separator, and writes no
    // event.
    EXPECT_EQ(dialog.text("Monthly Payment"), "$1,438.92");
    EXPECT_EQ(plan->eventsInUse, 0);
    EXPECT_NE(plan->events[0].type, Mortgage);
    // Schedule opens the schedule view, whose title is empty for an event that is not yet added.
    EXPECT_EQ(dialog.press("Schedule").opens, MortgageDialog::kSchedule);
    EXPECT_EQ(dialog.scheduleTitle(), "");
}

TEST(EventDialogs, MortgageFromTheCalculatorShowsItsValuesOnce) {
    auto plan = makePlan();
    // Values handed over from the calculator are placed in the fields. The payment text 1854.02 is
    // shown as $1,854.02.
    MortgageDialog dialog(*plan, 0,
                          MortgageEventHandOver{"250000", "50000", "7.5", "15", "1854.02"});
    // The amount control's label ends in a blank and is looked up with it.
    EXPECT_EQ(dialog.text("Amount "), "250000");
    EXPECT_EQ(dialog.text("Rate"), "7.5");
    EXPECT_EQ(dialog.text("No of Years"), "15");
    EXPECT_EQ(dialog.text("Monthly Payment"), "$1,854.02");
}

TEST(EventDialogs, AcceleratedAnalysisTakesTheMortgageLeftAtThePlanStart) {
    auto plan = makePlan();
    MortgageDialog add(*plan, 0);
    fill(add, validTexts("Mortgage"));
    // The mortgage starts at 50, ten years before the plan's start age of 60.
    add.setText("Start Age", "50");
    ASSERT_TRUE(add.press("OK").accepted);
    MortgageDialog edit(*plan, 0);
    edit.setText("Accelerated Payment Monthly Amount", "200");
    ASSERT_EQ(edit.press("Do Accelerated Payment Analysis").opens, MortgageDialog::kAccelerated);
    const AcceleratedInputs inputs = edit.acceleratedInputs();
    EXPECT_EQ(inputs.amount, 240000.0f);
    EXPECT_EQ(inputs.years, 30);
    // 30 years less the 10 already passed at the plan start leaves 20.
    EXPECT_EQ(inputs.yearsLeft, 20);
    EXPECT_EQ(inputs.additional, 200.0f);
    // 0.005 per month is a yearly 6 percent divided by 12.
    EXPECT_FLOAT_EQ(inputs.monthlyRate, 0.005f);
}

TEST(EventDialogs, CardPayoffGivesUpAfterAHundredYears) {
    auto plan = makePlan();
    CreditCardDialog dialog(*plan, 0);
    fill(dialog, validTexts("Credit Card Debt"));
    // 10000 at 18 percent costs 150 a month in interest, more than the payment of 100. The balance
    // never falls, so the count stops at 1200 months, a hundred years.
    fill(dialog, {{"Monthly Payments", "100"}, {"Rate", "18"}, {"Balance", "10000"}});
    EXPECT_FALSE(dialog.press("Calculate").error);
    EXPECT_EQ(dialog.text("Months"), "1200");
    EXPECT_EQ(plan->eventsInUse, 0);
}

TEST(EventDialogs, CardCalculatorAddsNothingAndChecksNothing) {
    auto plan = makePlan();
    const Event spare = plan->events[0];
    // In calculator mode the company field and the payer list are disabled, and OK accepts without
    // writing anything.
    CreditCardDialog dialog(*plan, 0, CreditCardDialog::Mode::Calculator);
    EXPECT_FALSE(dialog.enabled("Company"));
    EXPECT_FALSE(dialog.enabled("Withdraw payments from account:"));
    fill(dialog, {{"Rate", "18"}, {"Balance", "0"}, {"Monthly Payments", "100"}});
    EXPECT_FALSE(dialog.press("Calculate").error);
    // A zero balance is paid off in 1 month, shown right-aligned in three characters.
    EXPECT_EQ(dialog.text("Months"), "  1");
    EXPECT_TRUE(dialog.press("OK").accepted);
    EXPECT_EQ(plan->eventsInUse, 0);
    EXPECT_FALSE(plan->changed);
    EXPECT_EQ(std::memcmp(&plan->events[0], &spare, sizeof(Event)), 0);
}

TEST(EventDialogs, FundamentalsStartFromTheNewestEarlierRatesAndSetAnAccountRate) {
    auto plan = makePlan();
    FundamentalsDialog first(*plan, 0);
    // The first Fundamentals dialog starts from the plan's tax rate of 15, padded to a fixed
    // width.
    EXPECT_EQ(first.text("Tax Rate"), "15.00 ");
    fill(first, {{"Start Age", "65"}, {"Tax Rate", "22"}, {"Inflation Rate", "5"}});
    ASSERT_TRUE(first.press("OK").accepted);

    FundamentalsDialog second(*plan, 1);
    // The next slot starts from the newest earlier event's rates, 22 and 5.
    EXPECT_EQ(second.text("Tax Rate"), "22.00 ");
    EXPECT_EQ(second.text("Inflation Rate"), "5.00  ");
    second.list("Change account rate")->chooseText("House");
    const int position = second.rateAccount();
    ASSERT_EQ(position, 2);
    EXPECT_EQ(accountRateView(*plan, position).rate, "6.000   ");
    // setAccountRate returns an error for 250 and nothing for -7.5. The 250 case is asked a second
    // time to read its caption.
    ASSERT_TRUE(second.setAccountRate(position, "250"));
    EXPECT_EQ(second.setAccountRate(position, "250")->caption, "RATE ERROR");
    EXPECT_FALSE(second.setAccountRate(position, "-7.5"));
    second.setText("Start Age", "70");
    ASSERT_TRUE(second.press("OK").accepted);
    // The House account's id and the rate of -7.5 are stored on the event at slot 1.
    EXPECT_EQ(plan->events[1].accountId, plan->accountTable.accounts[2].accountId);
    EXPECT_EQ(plan->events[1].newAccountRate, -7.5f);

    FundamentalsDialog cancelled(*plan, 2);
    cancelled.list("Change account rate")->chooseText("Savings");
    // The rate of 9 is accepted, but the dialog is then cancelled. Savings keeps its current rate
    // of 4 and the count stays at two.
    ASSERT_FALSE(cancelled.setAccountRate(cancelled.rateAccount(), "9"));
    cancelled.press("Cancel");
    EXPECT_EQ(plan->accountTable.accounts[0].currentRate, 4.0f);
    EXPECT_EQ(plan->eventsInUse, 2);
}

class InitialValuesTest : public ::testing::Test {
protected:
    // The clock is fixed, so ages computed from the birthday do not depend on the day the test
    // runs.
    InitialValuesTest() : plan(makePlan()), clock({2026, 3, 1}) {}
    std::unique_ptr<Scenario> plan;
    FixedClock clock;
};

TEST_F(InitialValuesTest, ChecksInOrderAndStoresAgesOnlyWhenAllPass) {
    struct Case {
        Texts texts;
        std::string caption; ///< empty: accepted
        std::string message = {};
    };
    const std::vector<Case> cases = {
        {{{"Start Age", "20"}, {"End Age", "120"}},
         "Age Range Error!",
         "The age range must be less than 100!"},
        {{{"Start Age", "21"}, {"End Age", "120"}}, ""},
        {{{"Inflation rate", "25"}},
         "INFLATION RATE ERROR",
         "This rate must be between 0.0% and 1000.0%."},
        {{{"Inflation rate", "-20"}, {"Tax rate", "1000"}}, ""},
        {{{"Birth Month", "13"}, {"Start Age", "0"}}, "BIRTH MONTH ERROR"},
        {{{"Birth Day", "32"}}, "BIRTH DAY ERROR", "The birth day value must be between 1 and 31"},
        {{{"Start Age", "0.9"}, {"End Age", "200"}}, "START AGE ERROR"},
        {{{"End Age", "121"}}, "END AGE ERROR"},
        {{{"Tax rate", "-0.1"}}, "TAX RATE ERROR"},
    };
    for (const Case& c : cases) {
        auto local = makePlan();
        InitialValuesDialog dialog(*local, clock);
        // Every case starts from a fresh plan with a valid birth month and day.
        fill(dialog, {{"Birth Month", "7"}, {"Birth Day", "4"}});
        fill(dialog, c.texts);
        const PressResult result = dialog.press("OK");
        if (c.caption.empty()) {
            EXPECT_TRUE(result.accepted);
            EXPECT_TRUE(local->changed);
            continue;
        }
        ASSERT_TRUE(result.error) << c.caption;
        EXPECT_EQ(result.error->caption, c.caption);
        if (!c.message.empty()) {
            EXPECT_EQ(result.error->text, c.message);
        }
        // A refusal leaves the start age at 60 and changed unset.
        EXPECT_EQ(local->initial.startAge, 60.0f) << c.caption;
        EXPECT_FALSE(local->changed);
    }
}

TEST_F(InitialValuesTest, BirthdayIsStoredBeforeALaterRefusalAndCancelRestoresEverything) {
    const azodiva::InitialValues before = plan->initial;
    InitialValuesDialog dialog(*plan, clock);
    EXPECT_EQ(dialog.text("Total Amount In Accounts"), "$3,000.00");
    // The birthday is stored even though the End Age of 500 is then refused.
    fill(dialog, {{"Birth Month", "2"}, {"Birth Day", "1"}, {"End Age", "500"}});
    ASSERT_TRUE(dialog.press("OK").error);
    EXPECT_EQ(plan->initial.birthMonth, 2);
    ASSERT_FALSE(dialog.press("Use Birthday").error);
    EXPECT_TRUE(dialog.usesBirthday());
    // Use Birthday adds the days since the birthday as a fraction of a year: 28 / 365 is about
    // 0.077.
    EXPECT_EQ(dialog.text("Start Age"), "60.077"); // 28 days since 1 February
    ASSERT_FALSE(dialog.press("Use Birthday").error);
    // A second press turns the birthday off and shows the plain start age again.
    EXPECT_EQ(dialog.text("Start Age"), "60.00 ");
    // A third press turns the birthday back on before Cancel, which must still restore every
    // initial value.
    dialog.press("Use Birthday");
    EXPECT_TRUE(dialog.press("Cancel").closed);
    // The start age is compared as bytes, so any change in its bits fails the test.
    EXPECT_EQ(std::memcmp(&plan->initial.startAge, &before.startAge, sizeof(float)), 0);
    EXPECT_EQ(plan->initial.birthMonth, before.birthMonth);
    EXPECT_EQ(plan->initial.birthDay, before.birthDay);
    EXPECT_EQ(plan->initial.useBirthday, before.useBirthday);
    EXPECT_EQ(plan->initial.endAge, before.endAge);
}

} // namespace
} // namespace azodiva
