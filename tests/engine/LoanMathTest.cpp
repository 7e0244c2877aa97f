/*
 * Tests the loan arithmetic: the power and payment helpers, the monthly and effective yearly
 * rates, and amortizeWindow, which sums the principal, interest and months paid over an inclusive
 * month range of a level-payment schedule, with an optional extra monthly payment from a given
 * month. The last two tests check that one AmortizationSchedule reused across windows gives, bit
 * for bit, what a fresh amortizeWindow call gives. They also check that it starts over when asked
 * for an earlier window or for other terms.
 */
#include "engine/LoanMath.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>

namespace azodiva {
namespace {

// Counts of 0 and 1 both return the base itself, so a count of 0 does not give 1; from 2 on it is
// the plain power, 2^10 = 1024.
TEST(LoanMath, RaisePowerTreatsCountsBelowTwoAsTheBase) {
    EXPECT_FLOAT_EQ(raisePower(1.005f, 0), 1.005f);
    EXPECT_FLOAT_EQ(raisePower(1.005f, 1), 1.005f);
    EXPECT_FLOAT_EQ(raisePower(2.0f, 10), 1024.0f);
    EXPECT_FLOAT_EQ(raisePower(1.5f, 2), 2.25f);
}

TEST(LoanMath, LevelPaymentMatchesKnownSchedules) {
    // Standard mortgage figures: 100,000 at 8 % a year over 360 months pays 733.76 a month.
    EXPECT_NEAR(levelPayment(100000.0f, 0.08f / 12, 360), 733.76f, 0.01f);
    EXPECT_NEAR(levelPayment(180000.0f, monthlyRateOf(7.5f), 360), 1258.59f, 0.01f);
    // A one-month loan is repaid in a single payment of balance plus one month's interest: 1,200 x
    // 1.01 = 1,212.
    EXPECT_NEAR(levelPayment(1200.0f, 0.01f, 1), 1212.0f, 0.001f);
}

TEST(LoanMath, MonthlyRateIsTheYearlyPercentOverTwelve) {
    EXPECT_FLOAT_EQ(monthlyRateOf(12.0f), 0.01f);
}

TEST(LoanMath, EffectiveYearlyRate) {
    // 8 % compounded twelve times a year comes to about 8.30 %; a count of zero or below, or once
    // a year, leaves the rate as given.
    EXPECT_NEAR(effectiveYearlyRate(8.0f, 12), 8.30f, 0.005f);
    EXPECT_FLOAT_EQ(effectiveYearlyRate(8.0f, 0), 8.0f);
    EXPECT_FLOAT_EQ(effectiveYearlyRate(8.0f, -3), 8.0f);
    EXPECT_NEAR(effectiveYearlyRate(10.0f, 1), 10.0f, 1e-4f);
}

TEST(LoanMath, AmortizeWindowGivesOneYearOfTheSchedule) {
    // 12,000 over two years at 1 % a month: the first year repays a little under half.
    const AmortizationWindow first = amortizeWindow(12000.0f, 0.01f, 24, 0, 11, 0.0f, 0);
    // Month bounds are inclusive, so 0..11 and 12..23 each hold twelve payments and together cover
    // the whole term.
    const AmortizationWindow second = amortizeWindow(12000.0f, 0.01f, 24, 12, 23, 0.0f, 0);
    EXPECT_EQ(first.months, 12);
    EXPECT_EQ(second.months, 12);
    EXPECT_NEAR(first.principal + second.principal, 12000.0f, 0.05f);
    const float payment = levelPayment(12000.0f, 0.01f, 24);
    EXPECT_NEAR(first.principal + first.interest, 12 * payment, 0.05f);
    EXPECT_NEAR(second.principal + second.interest, 12 * payment, 0.05f);
    // The first year's balance is higher, so it pays more interest than the second.
    EXPECT_GT(first.interest, second.interest);
}

TEST(LoanMath, AmortizeWindowPastTheLastPaymentReturnsTheRemainingBalance) {
    const float payment = levelPayment(1000.0f, 0.01f, 12);
    // Balance after six payments, in the same float steps.
    float balance = 1000.0f;
    float interestLastSix = 0;
    // Replays the schedule with the same float steps as the engine, so the expected interest of
    // payments 7 to 12 agrees to rounding.
    for (int i = 0; i < 12; ++i) {
        if (i >= 6)
            interestLastSix += balance * 0.01f;
        balance -= payment - balance * 0.01f;
        if (i == 5) {
            EXPECT_GT(balance, 0.0f);
        }
    }
    // This window runs past the 12-month term and stops once the balance is repaid; a float
    // remainder may need a seventh payment, which the bounds allow.
    const AmortizationWindow window = amortizeWindow(1000.0f, 0.01f, 12, 6, 17, 0.0f, 0);
    EXPECT_GE(window.months, 6);
    EXPECT_LE(window.months, 7);
    EXPECT_NEAR(window.interest, interestLastSix, 0.01f);
    const AmortizationWindow firstHalf = amortizeWindow(1000.0f, 0.01f, 12, 0, 5, 0.0f, 0);
    // The tail window repays just what the first six months left owing.
    EXPECT_NEAR(window.principal, 1000.0f - firstHalf.principal, 0.01f);
}

TEST(LoanMath, ExtraPaymentPaysTheLoanOffEarly) {
    // With 100 extra each month the 1,000 is gone before month 12, and the principal is the whole
    // balance.
    const AmortizationWindow window = amortizeWindow(1000.0f, 0.01f, 12, 0, 11, 100.0f, 0);
    EXPECT_LT(window.months, 12);
    EXPECT_NEAR(window.principal, 1000.0f, 0.01f);
    // From month 6 on only: the first six months are the plain schedule.
    const AmortizationWindow late = amortizeWindow(1000.0f, 0.01f, 12, 0, 5, 100.0f, 6);
    const AmortizationWindow plain = amortizeWindow(1000.0f, 0.01f, 12, 0, 5, 0.0f, 0);
    EXPECT_FLOAT_EQ(late.principal, plain.principal);
}

// Compares the floats by their bit patterns, so even a last-bit rounding difference fails where
// EXPECT_FLOAT_EQ would pass.
void expectSameBits(const AmortizationWindow& got, const AmortizationWindow& want) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got.principal),
              std::bit_cast<std::uint32_t>(want.principal));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got.interest),
              std::bit_cast<std::uint32_t>(want.interest));
    EXPECT_EQ(got.months, want.months);
}

// A schedule walked year after year gives, to the bit, what each window from the first month
// gives: loans repaid inside a year, extra payments from the start or from a later month, and a
// term so short the loan ends before the windows do.
TEST(LoanMath, ScheduleWalkedYearByYearMatchesEveryWindowFromTheStart) {
    struct Loan {
        float balance;
        float yearlyPercent;
        int months;
        float extra;
        int extraFrom;
    };
    const Loan loans[] = {{250000.0f, 6.5f, 360, 0.0f, 0},
                          {18000.0f, 7.0f, 60, 100.0f, 0},
                          {120000.0f, 4.0f, 180, 500.0f, 30},
                          {999.99f, 18.0f, 12, 0.0f, 0},
                          {50000.0f, 0.5f, 1200, 2000.0f, 7}};
    for (const Loan& loan : loans) {
        SCOPED_TRACE(loan.balance);
        const float rate = monthlyRateOf(loan.yearlyPercent);
        AmortizationSchedule schedule;
        EXPECT_EQ(schedule.payment(loan.balance, rate, loan.months),
                  levelPayment(loan.balance, rate, loan.months));
        // Windows step a year at a time up to 36 months past the term, so the last ones lie wholly
        // after payoff; for the 360-month loan that is 33 windows.
        for (int first = 0; first < loan.months + 36; first += 12)
            expectSameBits(schedule.window(loan.balance, rate, loan.months, first, first + 11,
                                           loan.extra, loan.extraFrom),
                           amortizeWindow(loan.balance, rate, loan.months, first, first + 11,
                                          loan.extra, loan.extraFrom));
    }
}

// A window before the month reached, other terms or another extra payment start it over.
TEST(LoanMath, ScheduleStartsOverForEarlierWindowsAndOtherTerms) {
    const float rate = monthlyRateOf(5.0f);
    AmortizationSchedule schedule;
    // This moves the schedule to month 59, so the next request, for months 12..23, lies before it
    // and must be recomputed from the start.
    schedule.window(100000.0f, rate, 120, 48, 59, 0.0f, 0);
    expectSameBits(schedule.window(100000.0f, rate, 120, 12, 23, 0.0f, 0),
                   amortizeWindow(100000.0f, rate, 120, 12, 23, 0.0f, 0));
    // Each following call changes the extra payment, then the balance, then the term, and each
    // must match a fresh computation.
    expectSameBits(schedule.window(100000.0f, rate, 120, 24, 35, 250.0f, 18),
                   amortizeWindow(100000.0f, rate, 120, 24, 35, 250.0f, 18));
    expectSameBits(schedule.window(80000.0f, rate, 120, 36, 47, 250.0f, 18),
                   amortizeWindow(80000.0f, rate, 120, 36, 47, 250.0f, 18));
    expectSameBits(schedule.window(80000.0f, rate, 60, 48, 59, 250.0f, 18),
                   amortizeWindow(80000.0f, rate, 60, 48, 59, 250.0f, 18));
}

} // namespace
} // namespace azodiva
