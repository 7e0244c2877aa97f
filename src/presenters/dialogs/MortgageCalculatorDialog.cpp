/*
 * Shows a mortgage calculator as a dialog: four text fields and a read-only monthly payment, all
 * seeded from the calculator's current state, under four buttons. Every press reads the four texts
 * back through fields() and then does one of two things. It either hands them to the calculator to
 * compute, and show() presents the result, or it passes them to the plan and names the Mortgage
 * event dialog as the one to open next.
 */
#include "presenters/dialogs/CalculatorDialogs.h"

namespace azodiva {

MortgageCalculatorDialog::MortgageCalculatorDialog(MortgageCalculator& calculator)
    : DialogPresenter("Mortgage Calculator", 1536), m_calculator(calculator) {
    const MortgageFields& shown = calculator.fields();
    editForm().addField(MortgageCalculator::Amount, "Amount", shown.amount, kFieldBuffer);
    editForm().addField(MortgageCalculator::DownPayment, "Down Payment", shown.downPayment,
                        kFieldBuffer);
    editForm().addField(MortgageCalculator::Rate, "Rate %", shown.rate, kFieldBuffer);
    editForm().addField(MortgageCalculator::Years, "No Of Years", shown.years, kFieldBuffer);
    editForm().addOutput(MortgageCalculator::MonthlyPayment, "Monthly Payment",
                         calculator.paymentText());
    addButton(UseInPlan, "Use this mortgage in plan", ButtonRole::Accept);
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(Cancel, "Cancel", ButtonRole::Reject);
    addButton(Calculate, "Calculate", ButtonRole::Action);
}

MortgageFields MortgageCalculatorDialog::fields() const {
    return {form().text(MortgageCalculator::Amount), form().text(MortgageCalculator::DownPayment),
            form().text(MortgageCalculator::Rate), form().text(MortgageCalculator::Years)};
}

DialogOutcome MortgageCalculatorDialog::pressed(const DialogButton& button) {
    if (button.id == UseInPlan) {
        // The texts go unchecked to the Mortgage event dialog, which opens next.
        m_calculator.useInPlan(fields());
        DialogOutcome outcome;
        outcome.opens = kMortgageEventCaption;
        return outcome;
    }
    // Any other button that reaches here, OK and Calculate alike, recalculates from the current
    // texts.
    return show(m_calculator.calculate(fields()));
}

} // namespace azodiva
