/*
 * Turns a nominal yearly rate into an effective yearly rate. The nominal rate is checked within
 * -200 to 200. The compoundings per year come from the chosen option or, for Other, from a checked
 * typed count. effectiveYearlyRate's result is shown to four decimals.
 */
#include "calculators/EffectiveRateCalculator.h"

#include "engine/LoanMath.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <cmath>

namespace azodiva {

namespace {

// None and Other both give 1: None means once a year, and Other is replaced by the typed count
// afterwards.
int fixedCompoundings(Compounding compounding) {
    switch (compounding) {
    case Compounding::Daily:
        return 365;
    case Compounding::Monthly:
        return 12;
    case Compounding::Quarterly:
        return 4;
    case Compounding::Semiannually:
        return 2;
    case Compounding::None:
    case Compounding::Other:
        break;
    }
    return 1;
}

} // namespace

CalculatorResult EffectiveRateCalculator::calculate(const EffectiveRateFields& fields) {
    float nominal = 0;
    if (auto error = checkFields(
            {{warningField(NominalRate, kFieldBuffer, -200, 200,
                           "The Nominal Rate must be a value greater than -200 and less than "
                           "200.00",
                           "Rate Error!", true),
              fields.nominalRate, &nominal}}))
        return CalculatorResult::rejected(*error);

    int compoundings = fixedCompoundings(fields.compounding);
    if (fields.compounding == Compounding::Other) {
        // Below 366: the largest float under it is the bound.
        float count = 0;
        if (auto error = checkFields(
                {{warningField(OtherCount, kFieldBuffer, 1, std::nextafter(366.0f, 0.0f),
                               "The number of compounding periods per year must be greater than "
                               "or equal to 1 and less than 365",
                               "Period Error!"),
                  fields.otherCount, &count}}))
            return CalculatorResult::rejected(*error);
        // The count is truncated, so 12.7 compounds 12 times a year; the bound just below 366
        // keeps the whole part at most 365.
        compoundings = static_cast<int>(count);
    }
    const float rate = effectiveYearlyRate(nominal, compoundings);
    return {std::nullopt,
            {{EffectiveRate, "Effective Yearly Rate", formatText("%-8.4f", printable(rate))}}};
}

} // namespace azodiva
