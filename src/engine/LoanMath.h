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

/// A loan's schedule kept at the month it has reached, so that windows asked for one after the
/// other (a run's years) walk each month once instead of from the first month every time. Each
/// window is exactly what amortizeWindow gives for the same arguments: a window that starts
/// before the month reached, or a loan with other terms, starts the schedule over.
class AmortizationSchedule {
public:
    /// levelPayment of the loan, worked out once for the loan's terms.
    float payment(float balance, float monthlyRate, int months);

    AmortizationWindow window(float balance, float monthlyRate, int months, int firstMonth,
                              int lastMonth, float extraPayment, int extraFromMonth);

private:
    struct Terms {
        float balance = 0;
        float monthlyRate = 0;
        int months = 0;

        bool operator==(const Terms& other) const;
    };

    void restart(float extraPayment, int extraFromMonth);

    bool m_hasPayment = false;
    Terms m_terms;
    float m_payment = 0;
    bool m_started = false;
    float m_extraPayment = 0;
    int m_extraFromMonth = 0;
    /// The balance at the start of month m_nextMonth.
    float m_balance = 0;
    int m_nextMonth = 0;
    /// The loan was repaid before m_nextMonth: later windows are empty.
    bool m_repaid = false;
};

/// The effective yearly rate, in percent, of a nominal yearly rate compounded
/// `compoundingsPerYear` times; a count of 0 or less returns the nominal rate.
float effectiveYearlyRate(float nominalPercent, int compoundingsPerYear);

/// A yearly percentage as a monthly fraction: percent x 0.01 / 12.
float monthlyRateOf(float yearlyPercent);

} // namespace azodiva
