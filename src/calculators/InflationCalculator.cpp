#include "calculators/InflationCalculator.h"

#include "text/FormatText.h"
#include "text/NumberText.h"

namespace azodiva {

namespace {

std::string amountText(float value) {
    return formatText("%-13.2f", printable(value));
}

} // namespace

InflationFields InflationCalculator::shownFields() const {
    return {formatText("%-6.2f", printable(m_startAge)), formatText("%-6.2f", printable(m_endAge)),
            amountText(m_amount), amountText(m_rate)};
}

std::string InflationCalculator::shownInflatedAmount() const {
    return amountText(m_inflatedAmount);
}

CalculatorResult InflationCalculator::calculate(const InflationFields& fields) {
    const float startAge = readRealText(fields.startAge, kFieldChars);
    if (!(1 <= startAge && startAge <= 120))
        return CalculatorResult::rejected(
            inputWarning(StartAge, "Start age must be a value from 1 - 120.", "Start Age Error!"));
    m_startAge = startAge;

    const float endAge = readRealText(fields.endAge, kFieldChars);
    if (!(1 <= endAge && endAge <= 120))
        return CalculatorResult::rejected(
            inputWarning(EndAge, "End Age must be a value from 1 - 120.", "End Age Error!"));
    if (!(endAge > startAge))
        return CalculatorResult::rejected(
            inputWarning(EndAge, "End Age must be greater the Start Age.", "End Age Error!"));
    m_endAge = endAge;

    const float rate = readRealText(fields.rate, kFieldChars);
    if (!(-100 <= rate && rate <= 100))
        return CalculatorResult::rejected(inputWarning(
            InflationRate, "Inflation Rate must be a value from -100 - 100.", "Rate Error!"));
    m_rate = rate;

    const float amount = readRealText(fields.amount, kAmountChars);
    // 99999999 is 100000000 as a float, the bound the check has always had.
    if (!(1 <= amount && amount <= 99999999.0f))
        return CalculatorResult::rejected(inputWarning(
            StartAgeAmount, "This amount must be a value from 1.0 - 99999999.00", "Amount Error!"));
    m_amount = amount;

    float inflated = amount;
    for (int year = wholePart(startAge); year < wholePart(endAge); ++year)
        inflated = static_cast<float>(inflated + inflated * rate * 0.01);
    m_inflatedAmount = inflated;
    return {std::nullopt, {{InflatedAmount, "Inflated Amount", amountText(inflated)}}};
}

} // namespace azodiva
