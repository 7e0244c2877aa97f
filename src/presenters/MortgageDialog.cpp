/*
 * Builds and drives the Mortgage event dialog. The constructor lays out the edits, check boxes,
 * paying-account list and buttons, filling them from the slot's event or from a calculator
 * hand-over. calculate reads each field in a fixed order into the event and recomputes the monthly
 * payment. pressButton sends each button to cancelling, an analysis window, a refusal carrying a
 * field error, or finishing with the paying account. The two accelerated-payment boxes share one
 * mode field, and toggle keeps them consistent.
 */
#include "presenters/MortgageDialog.h"

#include "model/FixedText.h"
#include "presenters/EventSteps.h"
#include "presenters/LoanDialog.h"
#include "text/FormatText.h"
#include "text/MoneyText.h"
#include "text/NumberText.h"

namespace azodiva {

namespace {

constexpr std::string_view kPaymentsFrom = "Withdraw payments from account:";
constexpr std::string_view kFromMortgageStart =
    "Apply accelerated monthly payment starting at Mortgage Start Age";
constexpr std::string_view kFromPlanStart =
    "Apply accelerated monthly payment starting at Initial Values Start Age";
constexpr std::string_view kExtraAmount = "Accelerated Payment Monthly Amount";

// Prints the value left-aligned in 11 characters with two decimals, then passes that text through
// formatMoney.
std::string paymentText(float payment) {
    return formatMoney(formatText("%-11.2f", printable(payment)));
}

} // namespace

MortgageDialog::MortgageDialog(Scenario& scenario, int slot,
                               const std::optional<MortgageEventHandOver>& handOver)
    : EventSlotDialog(scenario, slot) {
    // A new slot is cleared first, so every field below is filled from a cleared event.
    if (isNewEvent())
        clearEvent(event());
    const Event& e = event();
    addEdit("Description", std::string(fieldText(e.description)));
    addEdit("Start Age", shownAge(e.startAge));
    addEdit("Payoff Age", shownAge(e.endAge));
    // When a hand-over is given, the calculator's texts replace rate, amount, down payment and
    // years exactly as typed.
    addEdit("Rate", handOver ? handOver->rate : shownAge(e.loanRate));
    addEdit("Amount ", handOver ? handOver->amount : shownAmount(e.amount));
    addEdit("Taxes", shownAmount(e.propertyTaxes));
    addEdit("Closing Costs", shownAmount(e.closingCosts));
    addEdit("Down Payment / Equity", handOver ? handOver->downPayment : shownAmount(e.downPayment));
    // Years come from the hand-over text if there is one. A new event shows an empty field rather
    // than a number. Otherwise the stored years are shown.
    addEdit("No of Years", handOver       ? handOver->years
                           : isNewEvent() ? std::string()
                                          : std::to_string(e.years));
    addEdit("Appreciation Rate", shownAge(e.appreciationRate));
    addEdit("Sell Age", shownAge(e.sellAge));
    addEdit("Percent of Selling Price at Sale", shownAge(e.sellingExpenseRate));
    addCheckBox({"Apply inflation rate to taxes",
                 [](const Event& ev) { return ev.inflateTaxes == 1; },
                 [](Event& ev, bool on) { ev.inflateTaxes = on; }});
    addCheckBox({"Do not withdraw down payment",
                 [](const Event& ev) { return ev.equityDownPayment == 1; },
                 [](Event& ev, bool on) { ev.equityDownPayment = on; }});
    // Both boxes map onto extraPrincipalMode: 1 means from mortgage start, 2 means from plan
    // start, 0 means neither. Each getter tests only its own value, so at most one box shows
    // checked.
    addCheckBox({std::string(kFromMortgageStart),
                 [](const Event& ev) { return ev.extraPrincipalMode == 1; },
                 [](Event& ev, bool on) { ev.extraPrincipalMode = on ? 1 : 0; }});
    addCheckBox({std::string(kFromPlanStart),
                 [](const Event& ev) { return ev.extraPrincipalMode == 2; },
                 [](Event& ev, bool on) { ev.extraPrincipalMode = on ? 2 : 0; }});
    addEdit(std::string(kExtraAmount), shownAmount(e.extraPrincipal));
    // The field is read-only because only calculate or the hand-over sets the payment.
    addEdit("Monthly Payment",
            handOver ? formatMoney(handOver->payment) : paymentText(e.monthlyPayment),
            EventControlKind::ReadOnly);
    addList(std::string(kPaymentsFrom),
            std::make_unique<AccountPickList>(scenario, true, paymentAccountOf(e)));
    for (const char* button : {"OK", "Cancel", "Calculate", "Schedule", "Do Refinancing Analysis",
                               "Do Accelerated Payment Analysis", "Help"})
        addButton(button);
    // The analyses work on a mortgage the plan already holds.
    setEnabled("Do Refinancing Analysis", !isNewEvent());
    setEnabled("Do Accelerated Payment Analysis", !isNewEvent());
}

void MortgageDialog::toggle(const CheckBox& box, bool on) {
    // The two accelerated-payment boxes exclude each other: both write extraPrincipalMode, so
    // checking one clears the other and clearing either leaves the mode 0.
    const bool isMode = box.label == kFromMortgageStart || box.label == kFromPlanStart;
    // Clearing a mode box that is not checked is ignored. For example, with mode 2 set, clearing
    // the mode-1 box would otherwise write 0 and wipe out the plan-start choice.
    if (isMode && !on && !checkedState(box))
        return;
    EventSlotDialog::toggle(box, on);
}

std::optional<FieldError> MortgageDialog::typedExtra(float& extra) const {
    // The negated range test also refuses NaN, because every comparison with NaN is false.
    extra = readRealText(text(kExtraAmount), kAmountChars);
    if (!(extra >= 0 && extra <= eventRules::kMaxExtraPrincipal))
        return FieldError{std::string(eventRules::kExtraPrincipalText),
                          std::string(eventRules::kExtraPrincipalCaption), MessageIcon::Error,
                          fieldIndex(kExtraAmount)};
    return std::nullopt;
}

std::optional<FieldError> MortgageDialog::readAccelerated() {
    float extra = 0;
    if (auto error = typedExtra(extra))
        return error;
    // The event is written only after the amount has passed its range check.
    event().extraPrincipal = extra;
    return std::nullopt;
}

std::optional<FieldError> MortgageDialog::calculate() {
    storeDescription();
    // Each step gives a field label, its range rule, how its text is read and the setter that
    // stores the value. The labels must match the addEdit labels exactly, including the trailing
    // space of "Amount ".
    const FieldStep steps[] = {
        eventSteps::kStartAge,
        eventSteps::kPayoffAge,
        eventSteps::kLoanRate,
        {"Amount ", eventRules::kAmount, Reading::Real, [](Event& e, float v) { e.amount = v; }},
        {"Taxes", eventRules::kOptionalAmount, Reading::Real,
         [](Event& e, float v) { e.propertyTaxes = v; }},
        {"Closing Costs", eventRules::kOptionalAmount, Reading::Real,
         [](Event& e, float v) { e.closingCosts = v; }},
        {"Down Payment / Equity", eventRules::kMortgageDownPayment, Reading::Real,
         [](Event& e, float v) { e.downPayment = v; }},
        eventSteps::kYears,
        {"Appreciation Rate", eventRules::kPropertyRate, Reading::Real,
         [](Event& e, float v) { e.appreciationRate = v; }},
        {"Sell Age", eventRules::kMortgageSellAge, Reading::WholeYears,
         [](Event& e, float v) { e.sellAge = v; }},
        {"Percent of Selling Price at Sale", eventRules::kPropertyRate, Reading::Real,
         [](Event& e, float v) { e.sellingExpenseRate = v; }},
    };
    if (auto error = runSteps(steps))
        return error;
    // The accelerated amount is checked only after every field step has passed.
    if (auto error = readAccelerated())
        return error;
    // The payment is recomputed from the event just written and then shown in the read-only field.
    event().monthlyPayment = recordPayment(event());
    setShown("Monthly Payment", paymentText(event().monthlyPayment));
    return std::nullopt;
}

PressResult MortgageDialog::pressButton(std::string_view button) {
    if (button == "Cancel")
        return cancel();
    // The refinancing window opens without reading or checking any field.
    if (button == "Do Refinancing Analysis")
        return PressResult::opening(kRefinancing);
    if (button == "Do Accelerated Payment Analysis") {
        float extra = 0;
        // Only the accelerated amount is range-checked here. The other fields are read as typed,
        // without the rules calculate applies.
        if (auto error = typedExtra(extra))
            return PressResult::refused(std::move(*error));
        const int years = readIntegerText(text("No of Years"), kFieldChars);
        const int mortgageStart = wholePart(readRealText(text("Start Age"), kFieldChars));
        const int planStart = wholePart(scenario().initial.startAge);
        const float rate = readRealText(text("Rate"), kFieldChars);
        // The financed amount is the loan less the down payment, e.g. 250000 - 50000 = 200000.
        m_accelerated.amount = readRealText(text("Amount "), kAmountChars) -
                               readRealText(text("Down Payment / Equity"), kAmountChars);
        m_accelerated.years = years;
        // If the mortgage began before the plan's start age, the years already paid are
        // subtracted. A 30-year loan taken at age 40, with the plan starting at 45, leaves 30 -
        // (45 - 40) = 25 years.
        m_accelerated.yearsLeft =
            mortgageStart < planStart ? years - (planStart - mortgageStart) : years;
        m_accelerated.rate = rate;
        // The rate is an annual percent, and dividing by 1200 gives the monthly fraction, e.g. 6
        // gives 0.005.
        m_accelerated.monthlyRate = rate / 1200;
        m_accelerated.additional = extra;
        return PressResult::opening(kAccelerated);
    }
    // Any other button, Help included, keeps the dialog open without reading any field here.
    if (button != "OK" && button != "Calculate" && button != "Schedule")
        return PressResult::stays();
    // OK, Calculate and Schedule all recompute first. A refused field keeps the dialog open, and
    // Schedule opens only for a mortgage that passed every step.
    if (auto error = calculate())
        return PressResult::refused(std::move(*error));
    if (button == "Calculate")
        return PressResult::stays();
    if (button == "Schedule")
        return PressResult::opening(kSchedule);
    // Only OK reaches this point. It finishes with the account chosen under the payments list as
    // the payer.
    return finishWithPayer(kPaymentsFrom, true, Mortgage);
}

} // namespace azodiva
