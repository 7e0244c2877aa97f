/*
 * Float arithmetic for loans: a power by repeated products, the level monthly payment, yearly rate
 * conversions, and a month-by-month amortization that reports principal, interest and months paid
 * inside a window of months. AmortizationSchedule caches the payment per set of terms and keeps
 * the balance and month reached, so consecutive windows resume where the last one stopped.
 * amortizeWindow uses a fresh schedule on each call and so walks from month 0 every time.
 */
#include "engine/LoanMath.h"

#include <bit>
#include <cstdint>

namespace azodiva {

float raisePower(float base, int count) {
    float result = base;
    // Multiplies count - 1 times, e.g. raisePower(2, 3) gives 2 x 2 x 2 = 8.
    for (int i = 1; i < count; ++i)
        result *= base;
    return result;
}

float levelPayment(float principal, float monthlyRate, int months) {
    const float growth = raisePower(1.0f + monthlyRate, months);
    // P x r / (1 - (1 + r)^-n); e.g. 1000 at 0.01 over 1 month: 10 / (1 - 1 / 1.01) = 1010, the
    // principal plus one month's interest.
    return principal * monthlyRate / (1.0f - 1.0f / growth);
}

AmortizationWindow amortizeWindow(float balance, float monthlyRate, int months, int firstMonth,
                                  int lastMonth, float extraPayment, int extraFromMonth) {
    return AmortizationSchedule{}.window(balance, monthlyRate, months, firstMonth, lastMonth,
                                         extraPayment, extraFromMonth);
}

namespace {

// By bits: equal bits give equal results, and a NaN term still matches itself.
bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

} // namespace

bool AmortizationSchedule::Terms::operator==(const Terms& other) const {
    return sameBits(balance, other.balance) && sameBits(monthlyRate, other.monthlyRate) &&
           months == other.months;
}

float AmortizationSchedule::payment(float balance, float monthlyRate, int months) {
    const Terms terms{balance, monthlyRate, months};
    // New terms also clear m_started, so the next window restarts from the new balance rather than
    // continuing the old loan's months.
    if (!m_hasPayment || !(terms == m_terms)) {
        m_terms = terms;
        m_hasPayment = true;
        m_payment = levelPayment(balance, monthlyRate, months);
        m_started = false;
    }
    return m_payment;
}

void AmortizationSchedule::restart(float extraPayment, int extraFromMonth) {
    m_started = true;
    m_extraPayment = extraPayment;
    m_extraFromMonth = extraFromMonth;
    m_balance = m_terms.balance;
    m_nextMonth = 0;
    m_repaid = false;
}

AmortizationWindow AmortizationSchedule::window(float balance, float monthlyRate, int months,
                                                int firstMonth, int lastMonth, float extraPayment,
                                                int extraFromMonth) {
    payment(balance, monthlyRate, months);
    // Other extra-payment settings, or a window that begins before the month already reached,
    // rewind to month 0 and the original balance; a later window just keeps walking.
    if (!m_started || !sameBits(extraPayment, m_extraPayment) ||
        extraFromMonth != m_extraFromMonth || firstMonth < m_nextMonth)
        restart(extraPayment, extraFromMonth);
    AmortizationWindow window;
    if (m_repaid)
        return window;
    // The month and balance run in registers and are kept when the window closes.
    int month = m_nextMonth;
    float owed = m_balance;
    const auto close = [&](float principal, bool done) {
        window.principal = principal;
        m_repaid = done;
        m_nextMonth = done ? month + 1 : month;
        m_balance = owed;
        return window;
    };
    float repaid = 0;
    for (; month <= lastMonth; ++month) {
        // Each month repays the level payment less that month's interest on the balance still
        // owed.
        float principal = m_payment - owed * monthlyRate;
        if (month >= extraFromMonth)
            principal += extraPayment;
        // Months before firstMonth only lower the balance; they add nothing to the window.
        if (month >= firstMonth) {
            window.interest += owed * monthlyRate;
            ++window.months;
            // The last payment: whatever month comes next finds the loan repaid.
            if (owed < principal)
                return close(repaid + owed, true);
            repaid += principal;
        }
        owed -= principal;
        // A loan repaid before firstMonth leaves repaid at 0 plus a negative balance, which is
        // clamped to 0.
        if (owed <= 0) {
            repaid += owed;
            return close(repaid < 0 ? 0 : repaid, true);
        }
    }
    return close(repaid, false);
}

float effectiveYearlyRate(float nominalPercent, int compoundingsPerYear) {
    if (compoundingsPerYear <= 0)
        return nominalPercent;
    // The rate is worked in double and then rounded to float, e.g. 12 percent compounded 12 times:
    // 1.01^12 - 1 is about 0.1268, giving about 12.68.
    const auto periodic = static_cast<float>(1.0 + nominalPercent * 0.01 / compoundingsPerYear);
    return (raisePower(periodic, compoundingsPerYear) - 1.0f) * 100.0f;
}

float monthlyRateOf(float yearlyPercent) {
    // E.g. 6 percent gives 0.005 a month.
    return static_cast<float>(yearlyPercent * 0.01 / 12);
}

} // namespace azodiva
