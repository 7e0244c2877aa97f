#include "calculators/EffectiveRateCalculator.h"

#include "engine/LoanMath.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

namespace azodiva {

namespace {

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
    const float nominal = readRealText(fields.nominalRate, kFieldChars);
    if (!(-200 < nominal && nominal <= 200))
        return CalculatorResult::rejected(inputWarning(
            NominalRate, "The Nominal Rate must be a value greater than -200 and less than 200.00",
            "Rate Error!"));

    int compoundings = fixedCompoundings(fields.compounding);
    if (fields.compounding == Compounding::Other) {
        const float count = readRealText(fields.otherCount, kFieldChars);
        if (!(1 <= count && count < 366))
            return CalculatorResult::rejected(
                inputWarning(OtherCount,
                             "The number of compounding periods per year must be greater than or "
                             "equal to 1 and less than 365",
                             "Period Error!"));
        compoundings = static_cast<int>(count);
    }
    const float rate = effectiveYearlyRate(nominal, compoundings);
    return {std::nullopt,
            {{EffectiveRate, "Effective Yearly Rate", formatText("%-8.4f", printable(rate))}}};
}

} // namespace azodiva
