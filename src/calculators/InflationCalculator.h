#pragma once

#include "calculators/CalculatorResult.h"

#include <string>

namespace azodiva {

/// The texts of the Inflation Calculator's input fields.
struct InflationFields {
    std::string startAge;
    std::string endAge;
    std::string amount;
    std::string rate;
};

/// The Inflation Calculator: an amount at one age compounded yearly at an inflation rate until a
/// later age. Each input is remembered as soon as it passes its check.
class InflationCalculator {
public:
    enum Control {
        StartAge = 101,
        StartAgeAmount = 102,
        InflationRate = 103,
        EndAge = 104,
        InflatedAmount = 105
    };

    /// The remembered inputs as the dialog shows them when it opens.
    InflationFields shownFields() const;
    /// The remembered result as the dialog shows it when it opens.
    std::string shownInflatedAmount() const;

    /// Calculate: checks start age, end age, rate and amount in that order; gives the first
    /// error (warning icon) or the Inflated Amount.
    CalculatorResult calculate(const InflationFields& fields);

    float startAge() const { return m_startAge; }
    float endAge() const { return m_endAge; }
    float amount() const { return m_amount; }
    float rate() const { return m_rate; }
    float inflatedAmount() const { return m_inflatedAmount; }

private:
    float m_startAge = 0;
    float m_endAge = 0;
    float m_amount = 0;
    float m_rate = 0;
    float m_inflatedAmount = 0;
};

} // namespace azodiva
