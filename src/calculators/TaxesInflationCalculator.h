#pragma once

#include "calculators/CalculatorResult.h"

#include <string>

namespace azodiva {

/// The texts of the input fields of "Taxes, Inflation and Your Investment".
struct TaxesInflationFields {
    std::string amount;
    std::string years;
    std::string returnRate;
    std::string taxRate;
    std::string inflationRate;
};

/// Taxes, Inflation and Your Investment: what an amount invested for some years is worth after
/// taxes, and what that buys in today's money. Each input is remembered once it is read.
class TaxesInflationCalculator {
public:
    enum Control {
        Amount = 10,
        Years = 11,
        ReturnRate = 12,
        TaxRate = 13,
        InflationRate = 14,
        YearsShown = 15,
        TaxRateShown = 16,
        Worth = 17,
        InflationRateShown = 18,
        PurchasingPower = 19,
        RealRate = 20
    };

    /// The remembered inputs as the dialog shows them when it opens.
    TaxesInflationFields shownFields() const;

    /// Calculate: checks the amount and the years (the rates are taken as entered); gives the
    /// first error (warning icon) or the six result fields.
    CalculatorResult calculate(const TaxesInflationFields& fields);

    float amount() const { return m_amount; }
    int years() const { return m_years; }
    float returnRate() const { return m_returnRate; }
    float taxRate() const { return m_taxRate; }
    float inflationRate() const { return m_inflationRate; }

private:
    float m_amount = 0;
    int m_years = 1;
    float m_returnRate = 0;
    float m_taxRate = 0;
    float m_inflationRate = 0;
};

} // namespace azodiva
