#pragma once

#include "calculators/CalculatorResult.h"

#include <string>

namespace azodiva {

/// How long a credit card debt takes to pay off and what it costs.
struct CardPayoff {
    int months = 0;
    float years = 0;
    float totalInterest = 0;
};

/// The payoff of a card balance at a yearly rate (interest on 30 of 365 days a month) with a
/// monthly payment and monthly purchases; it gives up after 100 years.
CardPayoff cardPayoff(float balance, float rate, float payment, float purchases);

/// The texts of the credit card payoff calculator's input fields.
struct CreditCardFields {
    std::string balance;
    std::string rate;
    std::string payment;
    std::string purchases;
};

/// The "Credit Card Debt" dialog opened as the payoff calculator. It takes its inputs without
/// range checks and remembers nothing: the dialog works on a spare event slot.
class CreditCardCalculator {
public:
    enum Control { Months = 1, Years = 2, TotalInterest = 3 };

    /// Calculate: the Months, Years and Total Interest fields.
    static CalculatorResult calculate(const CreditCardFields& fields);
    /// The three result fields of a payoff, as the dialog shows them.
    static CalculatorResult payoffFields(const CardPayoff& payoff);
};

} // namespace azodiva
