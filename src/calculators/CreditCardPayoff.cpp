/*
 * Simulates paying off a card month by month and formats the months, years and total interest.
 * calculate reads the four texts without range checks and hands them to cardPayoff, and
 * payoffFields turns the result into text.
 */
#include "calculators/CreditCardPayoff.h"

#include "text/FormatText.h"
#include "text/NumberText.h"

namespace azodiva {

namespace {

constexpr int kMaxYears = 100;

} // namespace

// Each month adds purchases before interest, which is rate % of the balance over 30 of 365 days:
// 1000 at 18 % costs about 14.79. When the balance is no more than twice the payment, the rest is
// cleared that month. A payment that never outruns interest runs to the 100-year cap of 1200
// months.
CardPayoff cardPayoff(float balance, float rate, float payment, float purchases) {
    CardPayoff payoff;
    float owed = balance;
    for (int year = 0; year < kMaxYears; ++year) {
        for (int month = 0; month < 12; ++month) {
            owed += purchases;
            const auto interest = static_cast<float>(owed * rate * (1.0 / 365) * 30 * 0.01);
            if (payment < owed - payment) {
                owed -= payment - interest;
                payoff.totalInterest += interest;
                if (owed <= 0)
                    break;
            } else {
                // What is left is paid with this month's payment.
                payoff.totalInterest += interest;
                owed = 0;
            }
            ++payoff.months;
            if (!(owed > 0))
                break;
        }
        if (!(owed > 0))
            break;
    }
    payoff.years = static_cast<float>(payoff.months) / 12;
    return payoff;
}

CalculatorResult CreditCardCalculator::calculate(const CreditCardFields& fields) {
    return payoffFields(cardPayoff(
        readRealText(fields.balance, kAmountChars), readRealText(fields.rate, kFieldChars),
        readRealText(fields.payment, kAmountChars), readRealText(fields.purchases, kAmountChars)));
}

CalculatorResult CreditCardCalculator::payoffFields(const CardPayoff& payoff) {
    return {
        std::nullopt,
        {{Months, "Months", formatText("%3d", payoff.months)},
         {Years, "Years", formatText("%-5.2f", printable(payoff.years))},
         {TotalInterest, "Total Interest", formatText("%13.2f", printable(payoff.totalInterest))}}};
}

} // namespace azodiva
