/*
 * Checks the conversion of a nominal yearly rate into an effective yearly rate under a chosen
 * compounding. It also checks the refusal of a rate or period count out of range, with the rate
 * checked first.
 */
#include "calculators/EffectiveRateCalculator.h"

#include "Rejection.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

TEST(EffectiveRateCalculator, CompoundsAsChosen) {
    struct Case {
        EffectiveRateFields fields;
        const char* rate;
    };
    // Monthly is (1 + 0.08/12)^12 - 1 = 8.2999 % and semiannual is 1.04^2 - 1 = 8.16 %. Daily
    // matches Other with 365. The count text is not checked unless the compounding is Other, so
    // "junk" passes for Daily.
    const Case cases[] = {
        {{"8", Compounding::Monthly, ""}, "8.2999  "},
        {{"8", Compounding::Daily, "junk"}, "8.3296  "},
        {{"8", Compounding::Quarterly, ""}, "8.2432  "},
        {{"8", Compounding::Semiannually, ""}, "8.1600  "},
        {{"8", Compounding::None, ""}, "8.0000  "},
        {{"8", Compounding::Other, "365.9"}, "8.3296  "}, // truncated to 365
        {{"8", Compounding::Other, "1"}, "8.0000  "},
        {{"200", Compounding::None, ""}, "200.0000"},
        {{"-199.5", Compounding::None, ""}, "-199.5000"},
    };
    for (const Case& c : cases) {
        const CalculatorResult result = EffectiveRateCalculator::calculate(c.fields);
        ASSERT_TRUE(result.accepted()) << c.fields.nominalRate << ' ' << c.fields.otherCount;
        // The rate is shown to four places in an eight-character field; -199.5000 is wider and is
        // not cut.
        EXPECT_EQ(result.text(EffectiveRateCalculator::EffectiveRate), c.rate)
            << c.fields.otherCount;
        EXPECT_EQ(result.outputs[0].label, "Effective Yearly Rate");
    }
}

TEST(EffectiveRateCalculator, RefusesRatesAndCountsOutOfRange) {
    const char* rateText =
        "The Nominal Rate must be a value greater than -200 and less than 200.00";
    const char* periodText = "The number of compounding periods per year must be greater than or "
                             "equal to 1 and less than 365";
    struct Case {
        EffectiveRateFields fields;
        int field;
        const char* caption;
        const char* text;
    };
    // Traced bounds: a nominal rate of 200 passes but 200.01 and -200 fail. An Other count of
    // 365.9 passes after truncation, while 0.5, 366 and an empty text fail. When both are bad, the
    // rate is reported.
    const Case cases[] = {
        {{"-200", Compounding::Monthly, ""},
         EffectiveRateCalculator::NominalRate,
         "Rate Error!",
         rateText},
        {{"200.01", Compounding::Other, "0"},
         EffectiveRateCalculator::NominalRate,
         "Rate Error!",
         rateText},
        {{"8", Compounding::Other, "0.5"},
         EffectiveRateCalculator::OtherCount,
         "Period Error!",
         periodText},
        {{"8", Compounding::Other, "366"},
         EffectiveRateCalculator::OtherCount,
         "Period Error!",
         periodText},
        {{"8", Compounding::Other, ""},
         EffectiveRateCalculator::OtherCount,
         "Period Error!",
         periodText},
    };
    for (const Case& c : cases) {
        const CalculatorResult result = EffectiveRateCalculator::calculate(c.fields);
        EXPECT_TRUE(test::isRejection(result, c.field, c.caption, c.text, MessageIcon::Warning))
            << c.fields.nominalRate << ' ' << c.fields.otherCount;
    }
}

} // namespace
} // namespace azodiva
