/*
 * Computes a mortgage's level monthly payment from four field texts, and keeps a one-shot
 * hand-over of those texts for the Mortgage event dialog. calculate remembers the raw texts first
 * and reads every value into a local. The stored values therefore change only when all four checks
 * pass. useInPlan sets a pending flag that takeHandOver clears, so each useInPlan yields at most
 * one hand-over.
 */
#include "calculators/MortgageCalculator.h"

#include "engine/LoanMath.h"
#include "text/FormatText.h"
#include "text/MoneyText.h"

namespace azodiva {

namespace {} // namespace

CalculatorResult MortgageCalculator::calculate(const MortgageFields& fields) {
    // Kept before any check, so the dialog reopens with what was typed even when a field is
    // refused.
    m_fields = fields;
    float rate = 0;
    float amount = 0;
    float downPayment = 0;
    int years = 0;
    if (auto error = readNumberField(
            fields.rate, {Rate, kFieldBuffer, 1, 1000, kLoanRateRangeMessage, "RATE ERROR"}, rate))
        return CalculatorResult::rejected(*error);
    if (auto error = readNumberField(
            fields.amount,
            {Amount, kAmountBuffer, 1, 100000000, kAmountRangeMessage, "AMOUNT ERROR"}, amount))
        return CalculatorResult::rejected(*error);
    // A down payment above the price would give a negative payment: the price is its limit.
    if (auto error = readNumberField(
            fields.downPayment,
            {DownPayment, kAmountBuffer, 0, amount, kAmountRangeMessage, "DOWN PAYMENT ERROR"},
            downPayment))
        return CalculatorResult::rejected(*error);
    if (auto error = readNumberField(
            fields.years, {Years, kFieldBuffer, 1, 100, kYearsRangeMessage, "NO OF YEARS ERROR"},
            years))
        return CalculatorResult::rejected(*error);

    m_amount = amount;
    m_downPayment = downPayment;
    m_rate = rate;
    m_years = years;
    // The loan is the price less the down payment, repaid over years * 12 months. For example, 30
    // years gives 360 payments.
    m_payment = levelPayment(amount - downPayment, monthlyRateOf(rate), years * 12);
    m_paymentText = formatText("%-9.2f", printable(m_payment));
    return {std::nullopt, {{MonthlyPayment, "Monthly Payment", m_paymentText}}};
}

void MortgageCalculator::useInPlan(const MortgageFields& fields) {
    m_fields = fields;
    m_handOverPending = true;
}

std::optional<MortgageHandOver> MortgageCalculator::takeHandOver() {
    if (!m_handOverPending)
        return std::nullopt;
    m_handOverPending = false;
    // The payment text is the one from the last calculate, not one computed from the texts that
    // useInPlan stored.
    return MortgageHandOver{m_fields, formatMoney(m_paymentText)};
}

} // namespace azodiva
