/*
 * Holds five small calculator dialogs. Each builds its form in the constructor, then on a button
 * press reads the fields back as text, passes them to a calculator and displays the result with
 * show(). In four of them OK returns an empty outcome without calculating; the credit card dialog
 * calculates whatever button is pressed. The effective rate dialog can pass its result to a
 * callback from the caller, and the taxes dialog's extra button asks for the effective rate dialog
 * to be opened by its caption instead of calculating.
 */
#include "calculators/CreditCardPayoff.h"
#include "calculators/EffectiveRateCalculator.h"
#include "presenters/dialogs/CalculatorDialogs.h"

#include <utility>

namespace azodiva {

InflationDialog::InflationDialog(InflationCalculator& calculator)
    : DialogPresenter("Inflation Calculator", 0), m_calculator(calculator) {
    // Inputs start from shownFields and the inflated amount output from shownInflatedAmount.
    const InflationFields shown = calculator.shownFields();
    editForm().addField(InflationCalculator::StartAge, "Start Age", shown.startAge, kFieldBuffer);
    editForm().addField(InflationCalculator::EndAge, "End Age", shown.endAge, kFieldBuffer);
    editForm().addField(InflationCalculator::StartAgeAmount, "Start Age Amount", shown.amount,
                        kAmountBuffer);
    editForm().addField(InflationCalculator::InflationRate, "Inflation Rate %", shown.rate,
                        kFieldBuffer);
    editForm().addOutput(InflationCalculator::InflatedAmount, "Inflated Amount",
                         calculator.shownInflatedAmount());
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(Calculate, "Calculate", ButtonRole::Action);
}

DialogOutcome InflationDialog::pressed(const DialogButton& button) {
    if (button.id == Ok)
        return {};
    // Any button other than OK calculates; the braced list must stay in the order start age, end
    // age, amount, rate.
    return show(m_calculator.calculate({form().text(InflationCalculator::StartAge),
                                        form().text(InflationCalculator::EndAge),
                                        form().text(InflationCalculator::StartAgeAmount),
                                        form().text(InflationCalculator::InflationRate)}));
}

// useRate may be empty; the Use This Effective Yearly Rate button is then added disabled and
// pressed() skips the call.
EffectiveRateDialog::EffectiveRateDialog(std::function<void(const std::string&)> useRate)
    : DialogPresenter(std::string(kEffectiveRateCaption), 1558), m_useRate(std::move(useRate)) {
    editForm().addField(EffectiveRateCalculator::NominalRate, "Nominal Rate %", {}, kFieldBuffer);
    // The five compounding choices share the same group number and start unchecked.
    editForm().addRadioButton(Daily, "Daily", 1, false);
    editForm().addRadioButton(Monthly, "Monthly", 1, false);
    editForm().addRadioButton(Quarterly, "Quarterly", 1, false);
    editForm().addRadioButton(Semiannually, "Semiannually", 1, false);
    editForm().addRadioButton(Other, "Other - enter number of compoundings per year", 1, false);
    // The count belongs to "Other"; its label names it for the screen reader and the command line.
    editForm().addField(EffectiveRateCalculator::OtherCount, "Compoundings per year", {},
                        kFieldBuffer);
    // The count only matters for Other, so it starts disabled and leave() switches it.
    editForm().setEnabled(EffectiveRateCalculator::OtherCount, false);
    editForm().addOutput(EffectiveRateCalculator::EffectiveRate, "Effective Yearly Rate %");
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(Calculate, "Calculate", ButtonRole::Action);
    addButton(UseRate, "Use This Effective Yearly Rate", ButtonRole::Action,
              static_cast<bool>(m_useRate));
}

DialogOutcome EffectiveRateDialog::leave(int id) {
    // Any id from Daily to Other counts as a compounding choice; leaving one enables the count
    // exactly when Other is checked, so choosing Monthly after Other disables it again.
    if (id >= Daily && id <= Other)
        editForm().setEnabled(EffectiveRateCalculator::OtherCount, form().checked(Other));
    return {};
}

DialogOutcome EffectiveRateDialog::pressed(const DialogButton& button) {
    if (button.id == Ok)
        return {};
    // Maps each radio id to its compounding; with none checked the fields keep Compounding::None
    // and the calculator decides what that means.
    const std::pair<int, Compounding> choices[] = {{Daily, Compounding::Daily},
                                                   {Monthly, Compounding::Monthly},
                                                   {Quarterly, Compounding::Quarterly},
                                                   {Semiannually, Compounding::Semiannually},
                                                   {Other, Compounding::Other}};
    // The count text is read even when Other is not chosen.
    EffectiveRateFields fields{form().text(EffectiveRateCalculator::NominalRate), Compounding::None,
                               form().text(EffectiveRateCalculator::OtherCount)};
    for (const auto& [id, compounding] : choices)
        if (form().checked(id))
            fields.compounding = compounding;
    const CalculatorResult result = EffectiveRateCalculator::calculate(fields);
    // Calculate and Use This Effective Yearly Rate both compute; only the latter, with an accepted
    // result and a callback, passes the effective rate text on, and the result is shown in both
    // cases, rejected ones included.
    if (button.id == UseRate && result.accepted() && m_useRate)
        m_useRate(result.text(EffectiveRateCalculator::EffectiveRate));
    return show(result);
}

TaxesInflationDialog::TaxesInflationDialog(TaxesInflationCalculator& calculator)
    : DialogPresenter("Taxes, Inflation and Your Investment", 1556), m_calculator(calculator) {
    using C = TaxesInflationCalculator;
    // Inputs start from shownFields; the six outputs start empty and are filled by calculate.
    const TaxesInflationFields shown = calculator.shownFields();
    editForm().addField(C::Amount, "Amount invested", shown.amount, kAmountBuffer);
    editForm().addField(C::Years, "Number of years amount is invested", shown.years, 4);
    editForm().addField(C::ReturnRate, "Effective yearly rate of return on investment %",
                        shown.returnRate, kFieldBuffer);
    editForm().addField(C::TaxRate, "Rate at which investment is taxed %", shown.taxRate,
                        kFieldBuffer);
    editForm().addField(C::InflationRate, "Estimated yearly inflation rate %", shown.inflationRate,
                        kFieldBuffer);
    editForm().addOutput(C::YearsShown, "Years");
    editForm().addOutput(C::TaxRateShown, "Tax Rate");
    editForm().addOutput(C::Worth, "Worth");
    editForm().addOutput(C::InflationRateShown, "Inflation Rate");
    editForm().addOutput(C::PurchasingPower, "Today's Purchasing Power");
    editForm().addOutput(C::RealRate, "Effective Real Rate");
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(Calculate, "Calculate", ButtonRole::Action);
    addButton(EffectiveRate, std::string(kEffectiveRateCaption), ButtonRole::Action);
}

DialogOutcome TaxesInflationDialog::pressed(const DialogButton& button) {
    using C = TaxesInflationCalculator;
    if (button.id == Ok)
        return {};
    // This button does not calculate: the outcome only names kEffectiveRateCaption in opens, the
    // same constant that is the effective rate dialog's caption and this button's label.
    if (button.id == EffectiveRate) {
        DialogOutcome outcome;
        outcome.opens = kEffectiveRateCaption;
        return outcome;
    }
    // The braced list must follow the calculator's field order: amount, years, return rate, tax
    // rate, inflation rate.
    return show(m_calculator.calculate({form().text(C::Amount), form().text(C::Years),
                                        form().text(C::ReturnRate), form().text(C::TaxRate),
                                        form().text(C::InflationRate)}));
}

AcceleratedDialog::AcceleratedDialog(AcceleratedPaymentAnalysis& analysis,
                                     const InitialValues& plan)
    : DialogPresenter("Accelerated Mortgage Payment Analysis", 1555), m_analysis(analysis) {
    using A = AcceleratedPaymentAnalysis;
    // The tax and inflation rates of the plan's initial values go to shownFields, which decides
    // what the form starts with.
    const AcceleratedFields shown = analysis.shownFields(plan.taxRate, plan.inflationRate);
    editForm().addField(A::Amount, "Loan Amount", shown.amount, kAmountBuffer);
    editForm().addField(A::Years, "Number of Years", shown.years, kFieldBuffer);
    editForm().addField(A::YearsLeft, "Years Left", shown.yearsLeft, kFieldBuffer);
    editForm().addField(A::Rate, "Rate %", shown.rate, kFieldBuffer);
    editForm().addField(A::Additional, "Additional Monthly Payment", shown.additional,
                        kAmountBuffer);
    editForm().addField(A::InvestmentRate, "rate %", shown.investmentRate, kFieldBuffer);
    editForm().addField(A::TaxRate, "tax rate %", shown.taxRate, kFieldBuffer);
    editForm().addField(A::InflationRate, "inflation rate %", shown.inflationRate, kFieldBuffer);
    editForm().addOutput(A::ExistingPayment, "Existing Monthly Payment");
    editForm().addOutput(A::ExistingTotalPayments, "Existing Total Payments");
    editForm().addOutput(A::ExistingTotalInterest, "Existing Total Interest");
    editForm().addOutput(A::PaymentYears, "Accelerated Payment Years");
    editForm().addOutput(A::AcceleratedPayment, "Accelerated Monthly Payment");
    editForm().addOutput(A::AcceleratedTotalPayments, "Accelerated Total Payments");
    editForm().addOutput(A::AcceleratedTotalInterest, "Accelerated Total Interest");
    editForm().addOutput(A::Savings, "Savings");
    // Unlike the other outputs, this one starts with a value, from shownAdditional.
    editForm().addOutput(A::AdditionalShown, "Additional Monthly Payment",
                         analysis.shownAdditional());
    editForm().addOutput(A::InvestmentWorth, "Investment Worth");
    editForm().addOutput(A::InvestmentYears, "Investment Years");
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(Calculate, "Calculate", ButtonRole::Action);
}

DialogOutcome AcceleratedDialog::pressed(const DialogButton& button) {
    using A = AcceleratedPaymentAnalysis;
    if (button.id == Ok)
        return {};
    // Eight texts in the order the fields were added; the braced list must keep that order for the
    // calculator.
    return show(m_analysis.calculate({form().text(A::Amount), form().text(A::Years),
                                      form().text(A::YearsLeft), form().text(A::Rate),
                                      form().text(A::Additional), form().text(A::InvestmentRate),
                                      form().text(A::TaxRate), form().text(A::InflationRate)}));
}

// No calculator object is held: the fields start empty and CreditCardCalculator::calculate is
// called as a static function.
CreditCardPayoffDialog::CreditCardPayoffDialog() : DialogPresenter("Credit Card Debt", 1586) {
    editForm().addField(Balance, "Balance", {}, kAmountBuffer);
    editForm().addField(Rate, "Rate", {}, kFieldBuffer);
    editForm().addField(Payment, "Monthly Payments", {}, kAmountBuffer);
    editForm().addField(Purchases, "Monthly Purchases", {}, kAmountBuffer);
    editForm().addOutput(CreditCardCalculator::Months, "Months");
    editForm().addOutput(CreditCardCalculator::Years, "Years");
    editForm().addOutput(CreditCardCalculator::TotalInterest, "Total Interest");
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(Calculate, "Calculate", ButtonRole::Action);
    addButton(Cancel, "Cancel", ButtonRole::Reject);
}

// The pressed button is not consulted, so each press calculates from the four fields and shows the
// result.
DialogOutcome CreditCardPayoffDialog::pressed(const DialogButton& /*button*/) {
    return show(CreditCardCalculator::calculate(
        {form().text(Balance), form().text(Rate), form().text(Payment), form().text(Purchases)}));
}

} // namespace azodiva
