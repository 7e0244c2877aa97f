/*
 * Turns the Inflation Calculator's field texts into a compounded amount, and formats the
 * remembered inputs and result back into field texts. calculate runs two batches of checks through
 * checkFields: the first keeps both ages within 1 to 120, storing the start age but only a local
 * copy of the end age. The second batch needs the stored start age as its lower bound, and checks
 * that the end age is above it, then the rate, then the amount. Each value is stored in the
 * calculator as soon as its check passes, so a rejected calculation can still change earlier
 * inputs.
 */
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
    constexpr std::string_view kEndAgeCaption = "End Age Error!";
    float endAge = 0;
    // The end-age rule in the second batch reads m_startAge when its list is built. So the start
    // age must already be stored by this first batch, and the two batches cannot be merged into
    // one list.
    if (auto error = checkFields(
            {{warningField(StartAge, kFieldBuffer, 1, 120,
                           "Start age must be a value from 1 - 120.", "Start Age Error!"),
              fields.startAge, &m_startAge},
             {warningField(EndAge, kFieldBuffer, 1, 120, "End Age must be a value from 1 - 120.",
                           kEndAgeCaption),
              fields.endAge, &endAge}}))
        return CalculatorResult::rejected(*error);
    // 99999999 is 100000000 as a float, the bound the check has always had.
    if (auto error = checkFields(
            {{warningField(EndAge, kFieldBuffer, m_startAge, kNoLimit,
                           "End Age must be greater the Start Age.", kEndAgeCaption, true),
              fields.endAge, &m_endAge},
             {warningField(InflationRate, kFieldBuffer, -100, 100,
                           "Inflation Rate must be a value from -100 - 100.", "Rate Error!"),
              fields.rate, &m_rate},
             {warningField(StartAgeAmount, kAmountBuffer, 1, 99999999.0f,
                           "This amount must be a value from 1.0 - 99999999.00", "Amount Error!"),
              fields.amount, &m_amount}}))
        return CalculatorResult::rejected(*error);
    const float startAge = m_startAge;
    const float amount = m_amount;
    const float rate = m_rate;

    float inflated = amount;
    // Compounds once per whole year, from the whole part of the start age up to the whole part of
    // the end age. For example, start 30.5, end 33.9, amount 1000 and rate 10 give years 30, 31
    // and 32: 1100, 1210, 1331. Each step is computed in double and rounded back to float.
    for (int year = wholePart(startAge); year < wholePart(m_endAge); ++year)
        inflated = static_cast<float>(inflated + inflated * rate * 0.01);
    // Remembered so that shownInflatedAmount shows it when the dialog reopens.
    m_inflatedAmount = inflated;
    return {std::nullopt, {{InflatedAmount, "Inflated Amount", amountText(inflated)}}};
}

} // namespace azodiva
