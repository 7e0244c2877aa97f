/*
 * Edits a credit-card event on one event slot, or serves as a standalone payoff calculator. The
 * constructor fills the fields from the slot or leaves them blank, and pressButton sends both OK
 * and Calculate through calculate. In calculator mode, calculate reads the raw texts; in event
 * mode it validates each field into the event and stores the computed payoff before showPayoff
 * displays it. Only an accepted OK in event mode writes the payer account and the card marker.
 */
#include "presenters/CreditCardDialog.h"

#include "calculators/CreditCardPayoff.h"
#include "model/FixedText.h"
#include "presenters/EventSteps.h"
#include "text/NumberText.h"

namespace azodiva {

namespace {

constexpr std::string_view kPaymentsFrom = "Withdraw payments from account:";

} // namespace

CreditCardDialog::CreditCardDialog(Scenario& scenario, int slot, Mode mode)
    : EventSlotDialog(scenario, slot), m_mode(mode) {
    // A new slot is cleared only in event mode; the calculator leaves the slot's stored data
    // alone.
    if (isNewEvent() && mode == Mode::Event)
        clearEvent(event());
    const bool blank = isNewEvent() || mode == Mode::Calculator;
    const Event& e = event();
    // Blank dialogs show empty fields while the slot's values stay untouched.
    const auto shown = [blank](std::string text) { return blank ? std::string() : text; };
    addEdit("Company", shown(std::string(fieldText(e.description))));
    addEdit("Start Age", shown(ageOrRateText(e.startAge)));
    addEdit("Payoff Age", shown(ageOrRateText(e.endAge)));
    addEdit("Rate", shown(ageOrRateText(e.loanRate)));
    addEdit("Balance", shown(amountText(e.amount)));
    addEdit("Monthly Payments", shown(amountText(e.monthlyPayment)));
    addEdit("Monthly Purchases", shown(amountText(e.monthlyPurchases)));
    addEdit("Months", "", EventControlKind::ReadOnly);
    addEdit("Years", "", EventControlKind::ReadOnly);
    addEdit("Total Interest", "", EventControlKind::ReadOnly);
    // Preselects the event's account only when the event names one; -1 selects none.
    addList(std::string(kPaymentsFrom),
            std::make_unique<AccountPickList>(scenario, true, e.namesAccount() ? e.accountId : -1));
    for (const char* button : {"OK", "Cancel", "Calculate", "Help"})
        addButton(button);
    // In calculator mode the company, ages and payer are disabled, so only the four payoff inputs
    // are used; an existing event shows its stored payoff instead.
    if (mode == Mode::Calculator) {
        for (std::string_view label : {std::string_view("Company"), std::string_view("Start Age"),
                                       std::string_view("Payoff Age"), kPaymentsFrom})
            setEnabled(label, false);
    } else if (!isNewEvent()) {
        showPayoff();
    }
}

void CreditCardDialog::showPayoff() {
    const Event& e = event();
    // Months are stored as a float and shown as their whole part.
    const CalculatorResult shown = CreditCardCalculator::payoffFields(
        {wholePart(e.payoffMonths), e.payoffYears, e.cardTotalInterest});
    setShown("Months", shown.text(CreditCardCalculator::Months));
    setShown("Years", shown.text(CreditCardCalculator::Years));
    setShown("Total Interest", shown.text(CreditCardCalculator::TotalInterest));
}

std::optional<FieldError> CreditCardDialog::calculate() {
    if (m_mode == Mode::Calculator) {
        const CalculatorResult result = CreditCardCalculator::calculate(
            {text("Balance"), text("Rate"), text("Monthly Payments"), text("Monthly Purchases")});
        if (result.error)
            return result.error;
        setShown("Months", result.text(CreditCardCalculator::Months));
        setShown("Years", result.text(CreditCardCalculator::Years));
        setShown("Total Interest", result.text(CreditCardCalculator::TotalInterest));
        return std::nullopt;
    }
    storeDescription("Company");
    // The start age is read first and alone, so it can be checked against the plan's start age
    // before the other fields are read.
    if (auto error = runSteps({&eventSteps::kStartAge, 1}))
        return error;
    // An event may not start before the plan does: with a plan start age of 50, an event start of
    // 48 is refused on the Start Age field.
    if (wholePart(scenario().initial.startAge) > event().startAge)
        return FieldError{std::string(eventRules::kCardStartText),
                          std::string(eventRules::kStartAge.caption), MessageIcon::Error,
                          fieldIndex("Start Age")};
    const FieldStep steps[] = {
        eventSteps::kPayoffAge,
        eventSteps::kLoanRate,
        {"Balance", eventRules::kAmount, Reading::Real, [](Event& e, float v) { e.amount = v; }},
        {"Monthly Payments", eventRules::kOptionalAmount, Reading::Real,
         [](Event& e, float v) { e.monthlyPayment = v; }},
        {"Monthly Purchases", eventRules::kOptionalAmount, Reading::Real,
         [](Event& e, float v) { e.monthlyPurchases = v; }},
    };
    if (auto error = runSteps(steps))
        return error;
    Event& e = event();
    // Every step succeeded, so the event holds checked values for the payoff calculation.
    const CardPayoff payoff =
        cardPayoff(e.amount, e.loanRate, e.monthlyPayment, e.monthlyPurchases);
    e.payoffMonths = static_cast<float>(payoff.months);
    e.payoffYears = payoff.years;
    e.cardTotalInterest = payoff.totalInterest;
    showPayoff();
    return std::nullopt;
}

PressResult CreditCardDialog::pressButton(std::string_view button) {
    if (button == "Cancel")
        return m_mode == Mode::Calculator ? PressResult::cancelled() : cancel();
    // Help and any other button leave the dialog open without acting.
    if (button != "OK" && button != "Calculate")
        return PressResult::stays();
    if (auto error = calculate())
        return PressResult::refused(std::move(*error));
    // Calculate validates and shows the payoff but keeps the dialog open; OK goes on to close it.
    if (button == "Calculate")
        return PressResult::stays();
    if (m_mode == Mode::Calculator)
        return PressResult::ok();
    const PressResult result = finishWithPayer(kPaymentsFrom, false, Loan);
    // The marker is set only after finishWithPayer accepts, so a refused OK leaves it unchanged.
    if (result.accepted)
        event().creditCardMarker = kCreditCardMarker;
    return result;
}

} // namespace azodiva
