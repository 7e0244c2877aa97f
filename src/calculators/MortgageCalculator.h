#pragma once

#include "calculators/CalculatorResult.h"

#include <optional>
#include <string>

namespace azodiva {

/// The texts of the Mortgage Calculator's input fields.
struct MortgageFields {
    std::string amount;
    std::string downPayment;
    std::string rate;
    std::string years;
};

/// What "Use this mortgage in plan" hands to the Mortgage event dialog: the four texts and the
/// last payment as money text.
struct MortgageHandOver {
    MortgageFields fields;
    std::string monthlyPayment;
};

/// The Mortgage Calculator: the level monthly payment of a mortgage. It remembers its field
/// texts between openings and the values of its last successful calculation.
class MortgageCalculator {
public:
    enum Control { Amount = 104, DownPayment = 105, Rate = 106, Years = 107, MonthlyPayment = 108 };

    /// The texts the dialog shows when it opens (the remembered ones).
    const MortgageFields& fields() const { return m_fields; }
    /// The last computed payment text ("0.0" before the first calculation).
    const std::string& paymentText() const { return m_paymentText; }

    /// Calculate and OK: remembers the texts, checks rate, amount, down payment and years in
    /// that order, and gives the first error or the Monthly Payment.
    CalculatorResult calculate(const MortgageFields& fields);

    /// "Use this mortgage in plan": remembers the texts unchecked; the next Mortgage event dialog
    /// takes them once through takeHandOver.
    void useInPlan(const MortgageFields& fields);
    /// The pending hand-over, cleared by taking it.
    std::optional<MortgageHandOver> takeHandOver();

    float amount() const { return m_amount; }
    float downPayment() const { return m_downPayment; }
    float rate() const { return m_rate; }
    int years() const { return m_years; }
    float payment() const { return m_payment; }

private:
    MortgageFields m_fields{"0.0", "0.0", "8.0", "30"};
    std::string m_paymentText = "0.0";
    bool m_handOverPending = false;
    float m_amount = 0;
    float m_downPayment = 0;
    float m_rate = 8;
    int m_years = 30;
    float m_payment = 0;
};

} // namespace azodiva
