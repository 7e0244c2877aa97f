/*
 * Computes what an amount invested for some years grows to after tax on its returns, and what that
 * is worth after inflation. calculate first checks the amount and the years into the members. It
 * then reads the three rates unchecked and remembers them, so shownFields later shows the last
 * values entered.
 */
#include "calculators/TaxesInflationCalculator.h"

#include "engine/LoanMath.h"
#include "text/FormatText.h"
#include "text/MoneyText.h"
#include "text/NumberText.h"

namespace azodiva {

namespace {

/// The years field takes three characters.
constexpr int kYearsBuffer = 4;

// Left-aligned, with two decimals and a percent sign.
std::string percent(float rate) {
    return formatText("%-4.2f%%", printable(rate));
}

} // namespace

TaxesInflationFields TaxesInflationCalculator::shownFields() const {
    return {formatText("%-6.2f", printable(m_amount)), formatText("%3d", m_years),
            formatText("%-13.4f", printable(m_returnRate)),
            formatText("%-13.2f", printable(m_taxRate)),
            formatText("%-13.2f", printable(m_inflationRate))};
}

CalculatorResult TaxesInflationCalculator::calculate(const TaxesInflationFields& fields) {
    // Only the amount and the years are checked. A refusal returns before any rate is read, so the
    // remembered rates keep their earlier values.
    if (auto error = checkFields(
            {{warningField(Amount, kAmountBuffer, 0, kNoLimit,
                           "The investment amount must be greater than $0.00.", "Amount Error!",
                           true),
              fields.amount, &m_amount},
             {warningField(Years, kYearsBuffer, 1, kNoLimit,
                           "The number of years be greater than 0.", "Number of Years Error!"),
              fields.years, &m_years}}))
        return CalculatorResult::rejected(*error);
    const float amount = m_amount;
    const int years = m_years;
    const float r = m_returnRate = readRealText(fields.returnRate, kFieldChars);
    const float t = m_taxRate = readRealText(fields.taxRate, kFieldChars);
    const float i = m_inflationRate = readRealText(fields.inflationRate, kFieldChars);

    // The return after tax, in percent: 10% taxed at 30% leaves 7%.
    const auto afterTax = static_cast<float>(r - r * t * 0.01);
    // Compounded yearly: 1000 for 2 years at 7% is worth 1000 x 1.1449 = 1144.90.
    const float worth =
        amount + (raisePower(static_cast<float>(1 + afterTax * 0.01), years) - 1) * amount;
    // As a fraction, the real rate divides the growth by the inflation instead of subtracting it:
    // 1.07 / 1.03 - 1 is about 0.0388.
    const auto realRate = static_cast<float>((1 + afterTax * 0.01) / (1 + i * 0.01) - 1);
    const float purchasingPower = amount + (raisePower(1 + realRate, years) - 1) * amount;
    // The real gain as a simple yearly average in percent, not compounded: 1000 growing to about
    // 1079.18 over 2 years gives about 3.96. The years check keeps the divisor at least 1.
    const float realYearly = (purchasingPower - amount) / amount * 100 / static_cast<float>(years);

    return {std::nullopt,
            {{YearsShown, "Years", formatText("%d", years)},
             {TaxRateShown, "Tax Rate", percent(t)},
             {Worth, "Worth", money(worth)},
             {InflationRateShown, "Inflation Rate", percent(i)},
             {PurchasingPower, "Today's Purchasing Power", money(purchasingPower)},
             {RealRate, "Effective Real Rate", percent(realYearly)}}};
}

} // namespace azodiva
