#include "engine/LoanMath.h"

namespace azodiva {

float raisePower(float base, int count) {
    float result = base;
    for (int i = 1; i < count; ++i)
        result *= base;
    return result;
}

float levelPayment(float principal, float monthlyRate, int months) {
    const float growth = raisePower(1.0f + monthlyRate, months);
    return principal * monthlyRate / (1.0f - 1.0f / growth);
}

AmortizationWindow amortizeWindow(float balance, float monthlyRate, int months, int firstMonth,
                                  int lastMonth, float extraPayment, int extraFromMonth) {
    AmortizationWindow window;
    const float payment = levelPayment(balance, monthlyRate, months);
    float repaid = 0;
    for (int i = 0; i <= lastMonth; ++i) {
        float principal = payment - balance * monthlyRate;
        if (i >= extraFromMonth)
            principal += extraPayment;
        if (i >= firstMonth) {
            window.interest += balance * monthlyRate;
            ++window.months;
            if (balance < principal) {
                window.principal = repaid + balance;
                return window;
            }
            repaid += principal;
        }
        balance -= principal;
        if (balance <= 0) {
            repaid += balance;
            if (repaid < 0)
                repaid = 0;
            break;
        }
    }
    window.principal = repaid;
    return window;
}

float effectiveYearlyRate(float nominalPercent, int compoundingsPerYear) {
    if (compoundingsPerYear <= 0)
        return nominalPercent;
    const auto periodic = static_cast<float>(1.0 + nominalPercent * 0.01 / compoundingsPerYear);
    return (raisePower(periodic, compoundingsPerYear) - 1.0f) * 100.0f;
}

float monthlyRateOf(float yearlyPercent) {
    return static_cast<float>(yearlyPercent * 0.01 / 12);
}

} // namespace azodiva
