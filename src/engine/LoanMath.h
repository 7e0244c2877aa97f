#pragma once

namespace azodiva {

/// base multiplied by itself to the count-th power, rounding to float after each product. A count
/// of 1 or less gives the base itself (a count of 0 too).
float raisePower(float base, int count);

/// The level monthly payment of a loan of `principal` at `monthlyRate` (a fraction) over
/// `months` months. REQUIRES: monthlyRate > 0, months >= 1.
float levelPayment(float principal, float monthlyRate, int months);

/// One window of a loan's schedule.
struct AmortizationWindow {
    float principal = 0; ///< principal repaid inside the window
    float interest = 0;  ///< interest paid inside the window
    int months = 0;      ///< months paid inside the window
};

/// The schedule of a loan of `balance` at `monthlyRate` over `months` months, with
/// `extraPayment` added to each payment from month `extraFromMonth` on (months count from 0),
/// taken between months `firstMonth` and `lastMonth`. A loan paid off inside the window repays
/// its remaining balance as its last principal.
AmortizationWindow amortizeWindow(float balance, float monthlyRate, int months, int firstMonth,
                                  int lastMonth, float extraPayment, int extraFromMonth);

/// The effective yearly rate, in percent, of a nominal yearly rate compounded
/// `compoundingsPerYear` times; a count of 0 or less returns the nominal rate.
float effectiveYearlyRate(float nominalPercent, int compoundingsPerYear);

/// A yearly percentage as a monthly fraction: percent x 0.01 / 12.
float monthlyRateOf(float yearlyPercent);

} // namespace azodiva
