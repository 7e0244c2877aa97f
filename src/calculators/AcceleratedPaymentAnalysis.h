#pragma once

#include "calculators/CalculatorResult.h"

#include <string>

namespace azodiva {

/// The texts of the Accelerated Mortgage Payment Analysis's input fields.
struct AcceleratedFields {
    std::string amount;
    std::string years;
    std::string yearsLeft;
    std::string rate;
    std::string additional;
    std::string investmentRate;
    std::string taxRate;
    std::string inflationRate;
};

/// The remembered mortgage of the analysis.
struct AcceleratedInputs {
    float amount = 0;
    int years = 30;
    int yearsLeft = 30;
    float rate = 0; ///< yearly, %
    float additional = 0;
    float monthlyRate = 0;
};

/// The Accelerated Mortgage Payment Analysis: a mortgage paid as scheduled against the same
/// mortgage with an additional monthly payment over its last years, and what investing that
/// additional payment instead would have grown to.
class AcceleratedPaymentAnalysis {
public:
    enum Control {
        Amount = 1,
        Years = 2,
        Rate = 3,
        Additional = 4,
        ExistingPayment = 5,
        ExistingTotalPayments = 6,
        ExistingTotalInterest = 7,
        PaymentYears = 8,
        AcceleratedPayment = 9,
        AcceleratedTotalPayments = 10,
        AcceleratedTotalInterest = 11,
        Savings = 12,
        YearsLeft = 13,
        AdditionalShown = 14,
        InvestmentRate = 15,
        TaxRate = 16,
        InflationRate = 17,
        InvestmentWorth = 18,
        InvestmentYears = 19
    };

    /// The fields as the dialog opens: the remembered mortgage, the Scenario's initial tax and
    /// inflation rates for the comparison and 5 % for the investment rate.
    AcceleratedFields shownFields(float scenarioTaxRate, float scenarioInflationRate) const;
    /// The additional payment as money text, shown beside the comparison.
    std::string shownAdditional() const;

    /// Calculate: checks the eight inputs in order, remembering each mortgage input as it passes;
    /// gives the first error (warning icon) or the result fields.
    CalculatorResult calculate(const AcceleratedFields& fields);

    const AcceleratedInputs& inputs() const { return m_inputs; }
    /// Takes the mortgage from the Mortgage event dialog before the analysis opens.
    void setInputs(const AcceleratedInputs& inputs) { m_inputs = inputs; }

private:
    AcceleratedInputs m_inputs;
};

} // namespace azodiva
