/*
 * Checks the accelerated-payment analysis. It compares an existing mortgage schedule with one that
 * adds a fixed monthly payment over a chosen number of final years, and it values investing that
 * addition instead. Each test builds a fresh analysis from eight texts and reads the formatted
 * outputs by field index. Out-of-range inputs are refused one field at a time, in a fixed order.
 * The analysis keeps the values it has already checked, so shownFields reflects the last calculate
 * even when that call was refused.
 */
#include "calculators/AcceleratedPaymentAnalysis.h"

#include "Rejection.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using Analysis = AcceleratedPaymentAnalysis;

// The eight texts go in the order amount, years, years left, rate, additional, investment rate,
// tax rate and inflation rate. Here that is a 100,000 mortgage over 30 years at 8 %, compared
// against 5 % investment, 15 % tax and 4 % inflation.
AcceleratedFields fields(const char* additional, const char* yearsLeft) {
    return {"100000", "30", yearsLeft, "8", additional, "5", "15", "4"};
}

TEST(AcceleratedPaymentAnalysis, WithoutAnAdditionalPaymentBothSchedulesAgree) {
    Analysis analysis;
    const CalculatorResult r = analysis.calculate(fields("0", "30"));
    ASSERT_TRUE(r.accepted());
    EXPECT_EQ(r.text(Analysis::ExistingPayment), "$733.76");
    EXPECT_EQ(r.text(Analysis::AcceleratedPayment), "$733.76");
    // The interest is the total less the amount: 264,155.12 - 100,000 = 164,155.12. The total is
    // not 360 times the rounded 733.76, which would give 264,153.60.
    EXPECT_EQ(r.text(Analysis::ExistingTotalPayments), "$264,155.12");
    EXPECT_EQ(r.text(Analysis::AcceleratedTotalPayments), "$264,155.12");
    EXPECT_EQ(r.text(Analysis::ExistingTotalInterest), "$164,155.12");
    EXPECT_EQ(r.text(Analysis::Savings), "$0.00");
    EXPECT_EQ(r.text(Analysis::PaymentYears), "30.00 ");
    EXPECT_EQ(r.text(Analysis::InvestmentWorth), "$0.00");
    // Investment years show the whole part of the payment years, right-aligned in three
    // characters. With an addition of 0 the worth is $0.00.
    EXPECT_EQ(r.text(Analysis::InvestmentYears), " 30");
}

TEST(AcceleratedPaymentAnalysis, AdditionalPaymentShortensTheMortgage) {
    struct Case {
        const char* yearsLeft;
        const char* paymentYears;
        const char* interest;
        const char* savings;
        const char* worth;
        const char* investedYears;
    };
    // Payment years are the months paid divided by 12: 242 / 12 = 20.17 and 340 / 12 = 28.33.
    // Invested years are their whole parts, 20 and 28.
    const Case cases[] = {
        // Years left equal to the term: from the first month; 242 payments.
        {"30", "20.17 ", "$101,694.85", "$62,460.28", "$25,918.27", " 20"},
        // The last ten years only.
        {"10", "28.33 ", "$159,024.86", "$5,130.27", "$36,199.18", " 28"},
    };
    for (const Case& c : cases) {
        Analysis analysis;
        const CalculatorResult r = analysis.calculate(fields("100", c.yearsLeft));
        ASSERT_TRUE(r.accepted()) << c.yearsLeft;
        EXPECT_EQ(r.text(Analysis::PaymentYears), c.paymentYears) << c.yearsLeft;
        // The accelerated payment is the existing 733.76 plus the 100 addition, whatever the years
        // left.
        EXPECT_EQ(r.text(Analysis::AcceleratedPayment), "$833.76");
        EXPECT_EQ(r.text(Analysis::AcceleratedTotalInterest), c.interest) << c.yearsLeft;
        EXPECT_EQ(r.text(Analysis::Savings), c.savings) << c.yearsLeft;
        EXPECT_EQ(r.text(Analysis::AdditionalShown), "$100.00");
        EXPECT_EQ(r.text(Analysis::InvestmentWorth), c.worth) << c.yearsLeft;
        EXPECT_EQ(r.text(Analysis::InvestmentYears), c.investedYears) << c.yearsLeft;
    }
}

TEST(AcceleratedPaymentAnalysis, InvestmentGrowsAfterTaxAndInflation) {
    // Each year the value V earns 10 %, pays 20 % tax on that yield and loses 5 % to inflation,
    // then 12 x 1,000 is added: V' = 1.031 V + 12,000, from V = 12,000.
    struct Case {
        const char* amount;
        const char* paymentYears;
        const char* investedYears;
        const char* worth;
    };
    // With 10,000 at 6 % and 1,000 extra a month, the mortgage ends in 10 months (0.83 years), no
    // whole year is invested and the worth is the starting 12,000. With 100,000 it ends in 6.33
    // years, and six steps of the recurrence from 12,000 give about 92,228.
    const Case cases[] = {
        {"10000", "0.83  ", "  0", "$12,000.00"},
        {"100000", "6.33  ", "  6", "$92,228.38"},
    };
    for (const Case& c : cases) {
        Analysis analysis;
        const CalculatorResult r =
            analysis.calculate({c.amount, "30", "30", "6", "1000", "10", "20", "5"});
        ASSERT_TRUE(r.accepted());
        EXPECT_EQ(r.text(Analysis::PaymentYears), c.paymentYears);
        EXPECT_EQ(r.text(Analysis::InvestmentYears), c.investedYears);
        EXPECT_EQ(r.text(Analysis::InvestmentWorth), c.worth);
    }
}

// Each range check reports only the first failing field, so each case breaks one field and leaves
// the earlier ones valid. The first case breaks every field and still gets only the amount error.
TEST(AcceleratedPaymentAnalysis, RefusesInputsOutOfRangeInOrder) {
    struct Case {
        AcceleratedFields fields;
        int field;
        const char* caption;
        const char* text;
    };
    const char* amount =
        "The mortgage amount must be greater than $0.00 and less than $10,000,000.00.";
    const char* years = "The number of years must be greater than 0 and less than 50.";
    const char* left = "The number of years left must be greater than 0 and less than the life "
                       "of the mortgage.";
    const char* rate = "The mortgage rate must be greater than 0.0% and less than 50.0%";
    const char* additional =
        "The addition monthly payment must be greater than $0.00 and less than $100,000.00";
    // Traced bounds: an amount of 10,000,000 passes and 10,000,001 fails. Years left may equal the
    // years but not exceed them, and an addition of 0 passes. Investment, tax and inflation rates
    // of 0 and 50 pass, while 51, -1 and 50.1 fail.
    const Case cases[] = {
        {{"0", "0", "0", "0", "-1", "99", "99", "99"}, Analysis::Amount, "Amount Error!", amount},
        {{"10000001", "30", "30", "8", "0", "5", "5", "5"},
         Analysis::Amount,
         "Amount Error!",
         amount},
        {{"10000000", "0", "0", "0", "-1", "99", "99", "99"},
         Analysis::Years,
         "Number of Years Error!",
         years},
        {{"1000", "51", "30", "8", "0", "5", "5", "5"},
         Analysis::Years,
         "Number of Years Error!",
         years},
        {{"1000", "20", "0", "8", "0", "5", "5", "5"},
         Analysis::YearsLeft,
         "Number of Years Left Error!",
         left},
        {{"1000", "20", "21", "8", "0", "5", "5", "5"},
         Analysis::YearsLeft,
         "Number of Years Left Error!",
         left},
        {{"1000", "20", "20", "0", "0", "5", "5", "5"}, Analysis::Rate, "Rate Error!", rate},
        {{"1000", "20", "20", "50.5", "0", "5", "5", "5"}, Analysis::Rate, "Rate Error!", rate},
        {{"1000", "20", "20", "8", "-1", "5", "5", "5"},
         Analysis::Additional,
         "Additional Amount Error!",
         additional},
        {{"1000", "20", "20", "8", "100001", "5", "5", "5"},
         Analysis::Additional,
         "Additional Amount Error!",
         additional},
        {{"1000", "20", "20", "8", "0", "51", "-1", "-1"},
         Analysis::InvestmentRate,
         "Rate Error!",
         "The investment rate must be greater than 0.0% and less than 50.0%"},
        {{"1000", "20", "20", "8", "0", "50", "-1", "-1"},
         Analysis::TaxRate,
         "Rate Error!",
         "The tax rate must be greater than 0.0% and less than 50.0%"},
        {{"1000", "20", "20", "8", "0", "0", "0", "50.1"},
         Analysis::InflationRate,
         "Rate Error!",
         "The inflation rate must be greater than 0.0% and less than 50.0%"},
    };
    for (const Case& c : cases) {
        Analysis analysis;
        const CalculatorResult r = analysis.calculate(c.fields);
        // Every refusal here uses the Warning icon, and the three comparison rates share the
        // caption "Rate Error!".
        EXPECT_TRUE(test::isRejection(r, c.field, c.caption, c.text, MessageIcon::Warning))
            << c.text;
    }
}

TEST(AcceleratedPaymentAnalysis, RemembersTheMortgageAsItIsChecked) {
    Analysis analysis;
    // Before any calculate, the shown fields are the defaults, and the two arguments appear as the
    // tax and inflation rates.
    const AcceleratedFields initial = analysis.shownFields(15, 4);
    EXPECT_EQ(initial.years, " 30");
    EXPECT_EQ(initial.yearsLeft, " 30");
    EXPECT_EQ(initial.investmentRate, "5.00         ");
    EXPECT_EQ(initial.taxRate, "15.00        ");
    EXPECT_EQ(initial.inflationRate, "4.00         ");

    // The additional payment passes; the tax rate of the comparison does not.
    ASSERT_FALSE(
        analysis.calculate({"150000", "25", "12", "6.5", "250", "5", "60", "3"}).accepted());
    // The fields checked before the refused tax rate keep the values just read. So the addition
    // shows as $250.00, and the mortgage fields below show 150000, 25, 12 and 6.5.
    EXPECT_EQ(analysis.shownAdditional(), "$250.00");
    const AcceleratedFields shown = analysis.shownFields(15, 4);
    EXPECT_EQ(shown.amount, "150000.00    ");
    EXPECT_EQ(shown.years, " 25");
    EXPECT_EQ(shown.yearsLeft, " 12");
    EXPECT_EQ(shown.rate, "6.50  ");
    EXPECT_EQ(shown.additional, "250.00       ");
}

} // namespace
} // namespace azodiva
