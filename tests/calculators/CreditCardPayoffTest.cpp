/*
 * Checks the card payoff, which pays a balance down month by month and reports months, years and
 * total interest. The calculator reads its four texts with no range checks.
 */
#include "calculators/CreditCardPayoff.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

TEST(CreditCardPayoff, PaysOffMonthByMonth) {
    struct Case {
        CreditCardFields fields;
        const char* months;
        const char* years;
        const char* interest;
    };
    // Years are months / 12 to two places: 10 gives 0.83, 40 gives 3.33, 1 gives 0.08, and the
    // 1200-month cap gives 100.00.
    const Case cases[] = {
        {{"1000", "18", "100", "0"}, " 10", "0.83 ", "        88.92"},
        {{"5000", "12", "200", "50"}, " 40", "3.33 ", "      1115.80"},
        // Twice the payment or less is paid in the month.
        {{"200", "18", "100", ""}, "  1", "0.08 ", "         2.96"},
        // Interest above the payment: the debt only grows, and the payoff gives up.
        {{"10000", "18", "100", ""}, "1200", "100.00", "146009391104.00"},
    };
    for (const Case& c : cases) {
        const CalculatorResult r = CreditCardCalculator::calculate(c.fields);
        ASSERT_TRUE(r.accepted());
        ASSERT_EQ(r.outputs.size(), 3u);
        EXPECT_EQ(r.outputs[0].label, "Months");
        EXPECT_EQ(r.outputs[1].label, "Years");
        EXPECT_EQ(r.outputs[2].label, "Total Interest");
        EXPECT_EQ(r.text(CreditCardCalculator::Months), c.months) << c.fields.balance;
        EXPECT_EQ(r.text(CreditCardCalculator::Years), c.years) << c.fields.balance;
        EXPECT_EQ(r.text(CreditCardCalculator::TotalInterest), c.interest) << c.fields.balance;
    }
}

TEST(CreditCardPayoff, TakesInputsWithoutRangeChecks) {
    // A zero balance still counts one month. A balance with nothing paid stops at the 1200-month
    // cap, and the unparsable texts "abc" and "x" give one month.
    const CardPayoff none = cardPayoff(0, 0, 0, 0);
    EXPECT_EQ(none.months, 1);
    EXPECT_EQ(none.totalInterest, 0.0f);
    const CardPayoff nothingPaid = cardPayoff(1000, 0, 0, 0);
    EXPECT_EQ(nothingPaid.months, 1200);
    EXPECT_EQ(CreditCardCalculator::calculate({"abc", "x", "", ""}).text(1), "  1");
}

} // namespace
} // namespace azodiva
