/*
 * Checks the mortgage calculator, which reads four texts, refuses the first field out of range in
 * a fixed order, and on success stores the numbers and the monthly payment text. It remembers the
 * texts of every call but the numbers only of accepted calls. A useInPlan call leaves a one-shot
 * hand-over that takeHandOver returns once.
 */
#include "calculators/MortgageCalculator.h"

#include "Rejection.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

TEST(MortgageCalculator, OpensWithItsStartingTexts) {
    const MortgageCalculator calculator;
    EXPECT_EQ(calculator.fields().amount, "0.0");
    EXPECT_EQ(calculator.fields().downPayment, "0.0");
    EXPECT_EQ(calculator.fields().rate, "8.0");
    EXPECT_EQ(calculator.fields().years, "30");
    EXPECT_EQ(calculator.paymentText(), "0.0");
}

TEST(MortgageCalculator, ComputesTheLevelPayment) {
    struct Case {
        MortgageFields fields;
        const char* payment;
    };
    // The level payment is on the amount less the down payment: 180,000 at 7.5 % over 30 years
    // gives 1258.58. A down payment equal to the amount leaves nothing to pay. The text is padded
    // to nine characters.
    const Case cases[] = {
        {{"100000", "0", "8", "30"}, "733.76   "},
        {{"200000", "20000", "7.5", "30"}, "1258.58  "},
        {{"250000", "250000", "6", "15"}, "0.00     "}, // nothing borrowed
        {{"1", "0", "1000", "1"}, "0.83     "},
    };
    for (const Case& c : cases) {
        MortgageCalculator calculator;
        const CalculatorResult result = calculator.calculate(c.fields);
        ASSERT_TRUE(result.accepted()) << c.fields.amount;
        ASSERT_EQ(result.outputs.size(), 1u);
        EXPECT_EQ(result.outputs[0].label, "Monthly Payment");
        EXPECT_EQ(result.outputs[0].field, MortgageCalculator::MonthlyPayment);
        EXPECT_EQ(result.outputs[0].text, c.payment);
        EXPECT_EQ(calculator.paymentText(), c.payment);
    }
}

TEST(MortgageCalculator, ChecksRateAmountDownPaymentAndYearsInThatOrder) {
    struct Case {
        MortgageFields fields;
        int field;
        const char* caption;
        const char* text;
    };
    const char* amountText = "This amount must be greater than 0.00 and less than 99999999.00.";
    const char* rateText = "Loan/Mortgage rates must be greater than 0.0 and less than 1000.0.";
    const char* yearsText = "The number of years must be between 1 and 100.";
    // Traced bounds: rates 0.99 and 1000.01 fail while 1000 passes, and amounts 0.5 and
    // 100,000,100 fail. A down payment below 0 or above the amount fails, and years of 0, 101 or
    // not a number fail. Each case may also spoil fields after the one under test, never before
    // it.
    const Case cases[] = {
        {{"0", "-1", "0.99", "0"}, MortgageCalculator::Rate, "RATE ERROR", rateText},
        {{"0", "-1", "1000.01", "0"}, MortgageCalculator::Rate, "RATE ERROR", rateText},
        {{"0.5", "-1", "8", "0"}, MortgageCalculator::Amount, "AMOUNT ERROR", amountText},
        {{"100000100", "0", "8", "30"}, MortgageCalculator::Amount, "AMOUNT ERROR", amountText},
        {{"1000", "-1", "8", "0"},
         MortgageCalculator::DownPayment,
         "DOWN PAYMENT ERROR",
         amountText},
        {{"1000", "1000.5", "8", "30"},
         MortgageCalculator::DownPayment,
         "DOWN PAYMENT ERROR",
         amountText},
        {{"1000", "0", "8", "0"}, MortgageCalculator::Years, "NO OF YEARS ERROR", yearsText},
        {{"1000", "0", "8", "101"}, MortgageCalculator::Years, "NO OF YEARS ERROR", yearsText},
        {{"1000", "0", "8", "abc"}, MortgageCalculator::Years, "NO OF YEARS ERROR", yearsText},
    };
    for (const Case& c : cases) {
        MortgageCalculator calculator;
        const CalculatorResult result = calculator.calculate(c.fields);
        // Unlike the other calculators here, these refusals use the Error icon.
        EXPECT_TRUE(test::isRejection(result, c.field, c.caption, c.text, MessageIcon::Error))
            << c.caption << ' ' << c.fields.amount;
        EXPECT_EQ(calculator.paymentText(), "0.0") << "a refused calculation keeps the payment";
        EXPECT_EQ(calculator.fields().amount, c.fields.amount) << "the texts are remembered";
    }
}

TEST(MortgageCalculator, RemembersTheLastSuccessfulValues) {
    MortgageCalculator calculator;
    ASSERT_TRUE(calculator.calculate({"100000", "10000", "6.5", "20"}).accepted());
    // The refused call changes none of the numbers, so the payment is still that of 90,000
    // borrowed at 6.5 % over 20 years, about 671.02.
    ASSERT_FALSE(calculator.calculate({"5", "0", "0", "1"}).accepted());
    EXPECT_EQ(calculator.amount(), 100000.0f);
    EXPECT_EQ(calculator.downPayment(), 10000.0f);
    EXPECT_EQ(calculator.rate(), 6.5f);
    EXPECT_EQ(calculator.years(), 20);
    EXPECT_NEAR(calculator.payment(), 671.02f, 0.01f);
}

TEST(MortgageCalculator, HandsTheMortgageOverOnce) {
    MortgageCalculator calculator;
    EXPECT_FALSE(calculator.takeHandOver());
    ASSERT_TRUE(calculator.calculate({"100000", "0", "8", "30"}).accepted());
    // Unchecked texts go over as they are, with the last computed payment.
    calculator.useInPlan({"150000", "x", "7", "15"});
    // takeHandOver returns the texts given to useInPlan together with the payment of the last
    // accepted calculate, formatted with a dollar sign. It then clears the hand-over, so a second
    // call returns nothing.
    const auto handOver = calculator.takeHandOver();
    ASSERT_TRUE(handOver);
    EXPECT_EQ(handOver->fields.amount, "150000");
    EXPECT_EQ(handOver->fields.downPayment, "x");
    EXPECT_EQ(handOver->fields.rate, "7");
    EXPECT_EQ(handOver->fields.years, "15");
    EXPECT_EQ(handOver->monthlyPayment, "$733.76");
    EXPECT_FALSE(calculator.takeHandOver());
    // useInPlan also replaces the calculator's remembered texts.
    EXPECT_EQ(calculator.fields().amount, "150000");
}

} // namespace
} // namespace azodiva
