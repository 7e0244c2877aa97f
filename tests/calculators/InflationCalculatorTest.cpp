/*
 * Checks the inflation calculator, which grows an amount by a yearly rate over the whole years
 * between two ages. It also checks the refusal of out-of-range inputs in the order start age, end
 * age, rate and then amount, and the values kept after each check passes.
 */
#include "calculators/InflationCalculator.h"

#include "Rejection.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using Calc = InflationCalculator;

TEST(InflationCalculator, CompoundsOverTheWholeYearsBetweenTheAges) {
    struct Case {
        InflationFields fields;
        const char* inflated;
    };
    // The years are the whole part of the end age less that of the start age. This gives 1000 x
    // 1.03^5 = 1159.27, 1000 x 0.9^2 = 810 and 9999999 x 2 = 19999998.
    const Case cases[] = {
        {{"30.5", "35.9", "1000", "3"}, "1159.27      "}, // 30 to 34: five years
        {{"30.2", "30.9", "1000", "5"}, "1000.00      "}, // no whole year
        {{"40", "42", "1000", "-10"}, "810.00       "},
        {{"1", "120", "1", "0"}, "1.00         "},
        {{"60", "61", "9999999", "100"}, "19999998.00  "},
    };
    for (const Case& c : cases) {
        InflationCalculator calculator;
        const CalculatorResult result = calculator.calculate(c.fields);
        ASSERT_TRUE(result.accepted()) << c.fields.startAge;
        EXPECT_EQ(result.text(Calc::InflatedAmount), c.inflated);
        EXPECT_EQ(result.outputs[0].label, "Inflated Amount");
    }
}

TEST(InflationCalculator, RefusesOutOfRangeInputsInOrder) {
    struct Case {
        InflationFields fields;
        int field;
        const char* caption;
        const char* text;
    };
    const char* endRange = "End Age must be a value from 1 - 120.";
    const char* rateRange = "Inflation Rate must be a value from -100 - 100.";
    const char* amountRange = "This amount must be a value from 1.0 - 99999999.00";
    // Traced bounds: start ages 0.5 and 120.5 fail, end ages 0 and 121 fail, and an end age not
    // above the start fails. Rates beyond -100 and 100 fail, and so does an amount under 1, above
    // the maximum or not a number. The amount, though third in the fields, is checked last.
    const Case cases[] = {
        {{"0.5", "0", "0", "500"},
         Calc::StartAge,
         "Start Age Error!",
         "Start age must be a value from 1 - 120."},
        {{"120.5", "0", "0", "500"},
         Calc::StartAge,
         "Start Age Error!",
         "Start age must be a value from 1 - 120."},
        {{"30", "0", "0", "500"}, Calc::EndAge, "End Age Error!", endRange},
        {{"30", "121", "0", "500"}, Calc::EndAge, "End Age Error!", endRange},
        {{"30", "30", "0", "500"},
         Calc::EndAge,
         "End Age Error!",
         "End Age must be greater the Start Age."},
        {{"30", "29", "0", "500"},
         Calc::EndAge,
         "End Age Error!",
         "End Age must be greater the Start Age."},
        {{"30", "40", "0", "100.5"}, Calc::InflationRate, "Rate Error!", rateRange},
        {{"30", "40", "0", "-101"}, Calc::InflationRate, "Rate Error!", rateRange},
        {{"30", "40", "0.99", "3"}, Calc::StartAgeAmount, "Amount Error!", amountRange},
        {{"30", "40", "100000010", "3"}, Calc::StartAgeAmount, "Amount Error!", amountRange},
        {{"30", "40", "nan", "3"}, Calc::StartAgeAmount, "Amount Error!", amountRange},
    };
    for (const Case& c : cases) {
        InflationCalculator calculator;
        const CalculatorResult result = calculator.calculate(c.fields);
        EXPECT_TRUE(test::isRejection(result, c.field, c.caption, c.text, MessageIcon::Warning))
            << c.text << ' ' << c.fields.startAge;
    }
}

TEST(InflationCalculator, RemembersEachValueAsItPasses) {
    InflationCalculator calculator;
    // The amount 0 is refused after the ages and rate pass. Those three keep the values just read,
    // while the amount shows 0 and no inflated amount has been computed.
    ASSERT_FALSE(calculator.calculate({"45.5", "65", "0", "2.5"}).accepted());
    EXPECT_EQ(calculator.startAge(), 45.5f);
    EXPECT_EQ(calculator.endAge(), 65.0f);
    EXPECT_EQ(calculator.rate(), 2.5f);
    EXPECT_EQ(calculator.amount(), 0.0f);
    const InflationFields shown = calculator.shownFields();
    EXPECT_EQ(shown.startAge, "45.50 ");
    EXPECT_EQ(shown.endAge, "65.00 ");
    EXPECT_EQ(shown.rate, "2.50         ");
    EXPECT_EQ(shown.amount, "0.00         ");
    EXPECT_EQ(calculator.shownInflatedAmount(), "0.00         ");

    // From the whole ages 45 to 47, the amount grows for two years at 10 %: 1000 x 1.21 = 1210.
    ASSERT_TRUE(calculator.calculate({"45.5", "47", "1000", "10"}).accepted());
    EXPECT_EQ(calculator.shownInflatedAmount(), "1210.00      ");
}

} // namespace
} // namespace azodiva
