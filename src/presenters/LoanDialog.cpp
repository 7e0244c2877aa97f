/*
 * Edits a Loan event and computes its level monthly payment. calculate reads the fields in order,
 * computes the payment from the amount less the down payment, picks the deposit account and copies
 * its rate; OK and "Calculate" both run it, and only OK goes on to store the payer and finish the
 * event.
 */
#include "presenters/LoanDialog.h"

#include "engine/LoanMath.h"
#include "model/FixedText.h"
#include "presenters/EventSteps.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

namespace azodiva {

namespace {

constexpr std::string_view kDepositTo = "Deposit to:";
constexpr std::string_view kPaymentsFrom = "Withdrawal payments from account:";

} // namespace

float recordPayment(const Event& event) {
    // The yearly percentage becomes a monthly fraction: a rate of 6 gives 0.005.
    const float monthlyRate = event.loanRate * 0.01f / 12;
    // A zero, negative or non-number rate, or a term under one year, yields no payment instead of
    // calling levelPayment.
    if (!(monthlyRate > 0) || event.years < 1)
        return 0;
    return levelPayment(event.amount - event.downPayment, monthlyRate, event.years * 12);
}

LoanDialog::LoanDialog(Scenario& scenario, int slot) : EventSlotDialog(scenario, slot) {
    if (isNewEvent())
        clearEvent(event());
    const Event& e = event();
    addEdit("Description", std::string(fieldText(e.description)));
    addEdit("Start Age", shownAge(e.startAge));
    addEdit("Payoff Age", shownAge(e.endAge));
    addEdit("Rate", shownAge(e.loanRate));
    addEdit("Amount", shownAmount(e.amount));
    addEdit("Down Payment", shownAmount(e.downPayment));
    addEdit("Sell asset age", shownAge(e.sellAge));
    // A new loan shows an empty term rather than the cleared value.
    addEdit("No of Years", isNewEvent() ? std::string() : std::to_string(e.years));
    addEdit("Monthly Payment", formatText("%-11.2f", printable(e.monthlyPayment)),
            EventControlKind::ReadOnly);
    addList(std::string(kDepositTo),
            std::make_unique<AccountPickList>(scenario, false, e.accountId));
    addList(std::string(kPaymentsFrom),
            std::make_unique<AccountPickList>(scenario, true, paymentAccountOf(e)));
    for (const char* button : {"OK", "Cancel", "Calculate", "Help"})
        addButton(button);
}

std::optional<FieldError> LoanDialog::calculate() {
    storeDescription();
    const FieldStep steps[] = {
        eventSteps::kStartAge,
        eventSteps::kPayoffAge,
        eventSteps::kLoanRate,
        eventSteps::kAmount,
        {"Down Payment", eventRules::kOptionalAmount, Reading::Real,
         [](Event& e, float v) { e.downPayment = v; }},
        {"Sell asset age", eventRules::kLoanSellAge, Reading::WholeYears,
         [](Event& e, float v) { e.sellAge = v; }},
        eventSteps::kYears,
    };
    // The steps run in order and the first refusal stops them before the payment is recomputed.
    if (auto error = runSteps(steps))
        return error;
    event().monthlyPayment = recordPayment(event());
    setShown("Monthly Payment", formatText("%-11.2f", printable(event().monthlyPayment)));
    // Without a choice in the list the event keeps its current deposit account.
    if (const auto account = chosenAccount(accountList(kDepositTo)))
        event().accountId = account->id;
    const int deposit = findAccountById(scenario(), event().accountId);
    // When that account id is not found the appreciation rate is 0.
    event().appreciationRate = deposit < 0 ? 0 : scenario().accountTable.accounts[deposit].rate;
    return std::nullopt;
}

PressResult LoanDialog::pressButton(std::string_view button) {
    if (button == "Cancel")
        return cancel();
    // Any button other than Cancel, OK and "Calculate" leaves the dialog as it is.
    if (button != "OK" && button != "Calculate")
        return PressResult::stays();
    if (auto error = calculate())
        return PressResult::refused(std::move(*error));
    if (button == "Calculate")
        return PressResult::stays();
    return finishWithPayer(kPaymentsFrom, true, Loan);
}

} // namespace azodiva
