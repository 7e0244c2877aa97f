/*
 * Tests the taxes-and-inflation calculator. It grows an amount at the after-tax return for a
 * number of years, then deflates it by inflation. It reports years, tax rate, worth, inflation
 * rate, purchasing power and a real rate in that order. Refusals of a missing amount or years and
 * the display format of remembered inputs are covered too.
 */
#include "calculators/TaxesInflationCalculator.h"

#include "Rejection.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using Calc = TaxesInflationCalculator;

TEST(TaxesInflationCalculator, GrowsAfterTaxAndDeflates) {
    Calc calculator;
    // Fields are amount, years, return, tax rate and inflation. 8 % less 25 % tax is 6 %, so
    // 10,000 × 1.06^10 ≈ 17,908.47, and dividing by 1.03^10 gives 13,325.58.
    const CalculatorResult result = calculator.calculate({"10000", "10", "8", "25", "3"});
    ASSERT_TRUE(result.accepted());
    const std::vector<std::pair<int, const char*>> expected = {
        {Calc::YearsShown, "10"},
        {Calc::TaxRateShown, "25.00%"},
        {Calc::Worth, "$17,908.47"},
        {Calc::InflationRateShown, "3.00%"},
        {Calc::PurchasingPower, "$13,325.58"},
        {Calc::RealRate, "3.33%"},
    };
    ASSERT_EQ(result.outputs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(result.outputs[i].field, expected[i].first);
        EXPECT_EQ(result.outputs[i].text, expected[i].second) << result.outputs[i].label;
    }
}

TEST(TaxesInflationCalculator, EdgeCases) {
    struct Case {
        TaxesInflationFields fields;
        int field;
        const char* text;
    };
    // The last case has no tax or inflation: 1,000 × 1.1² = 1,210.
    const Case cases[] = {
        {{"10000", "10", "8", "100", "3"}, Calc::Worth, "$10,000.00"}, // all of the yield taxed
        {{"10000", "10", "8", "0", "8"}, Calc::RealRate, "0.00%"},     // inflation eats it all
        {{"1000", "1000", "0", "0", "0"}, Calc::YearsShown, "100"},    // three characters read
        {{"1000", "2", "10", "0", "0"}, Calc::Worth, "$1,210.00"},
    };
    for (const Case& c : cases) {
        Calc calculator;
        const CalculatorResult result = calculator.calculate(c.fields);
        ASSERT_TRUE(result.accepted()) << c.fields.years;
        EXPECT_EQ(result.text(c.field), c.text) << c.fields.years << ' ' << c.fields.taxRate;
    }
}

TEST(TaxesInflationCalculator, RefusesNoAmountAndNoYears) {
    struct Case {
        TaxesInflationFields fields;
        int field;
        const char* caption;
        const char* text;
    };
    // The amount is checked before the years, so a 0 amount with 0 years is refused on the amount;
    // unreadable years count as 0.
    const Case cases[] = {
        {{"0", "0", "", "", ""},
         Calc::Amount,
         "Amount Error!",
         "The investment amount must be greater than $0.00."},
        {{"-5", "10", "", "", ""},
         Calc::Amount,
         "Amount Error!",
         "The investment amount must be greater than $0.00."},
        {{"100", "0", "", "", ""},
         Calc::Years,
         "Number of Years Error!",
         "The number of years be greater than 0."},
        {{"100", "abc", "", "", ""},
         Calc::Years,
         "Number of Years Error!",
         "The number of years be greater than 0."},
    };
    for (const Case& c : cases) {
        Calc calculator;
        const CalculatorResult result = calculator.calculate(c.fields);
        EXPECT_TRUE(test::isRejection(result, c.field, c.caption, c.text, MessageIcon::Warning))
            << c.fields.amount << ' ' << c.fields.years;
    }
}

TEST(TaxesInflationCalculator, ShowsTheRememberedInputs) {
    Calc calculator;
    const TaxesInflationFields initial = calculator.shownFields();
    // Before any calculation the shown fields are formatted defaults: an amount of 0, 1 year and a
    // return of 0.
    EXPECT_EQ(initial.amount, "0.00  ");
    EXPECT_EQ(initial.years, "  1");
    EXPECT_EQ(initial.returnRate, "0.0000       ");
    ASSERT_TRUE(calculator.calculate({"2500", "7", "6.125", "28", "3.5"}).accepted());
    const TaxesInflationFields shown = calculator.shownFields();
    // After a calculation each field is shown in its own width and precision, such as four
    // decimals for the return rate.
    EXPECT_EQ(shown.amount, "2500.00");
    EXPECT_EQ(shown.years, "  7");
    EXPECT_EQ(shown.returnRate, "6.1250       ");
    EXPECT_EQ(shown.taxRate, "28.00        ");
    EXPECT_EQ(shown.inflationRate, "3.50         ");
}

} // namespace
} // namespace azodiva
