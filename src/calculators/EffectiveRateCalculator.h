#pragma once

#include "calculators/CalculatorResult.h"

#include <string>

namespace azodiva {

/// How often the nominal rate is compounded; None when no choice is selected (once a year).
enum class Compounding { None, Daily, Monthly, Quarterly, Semiannually, Other };

/// The inputs of "Calculate Effective Yearly Rate".
struct EffectiveRateFields {
    std::string nominalRate;
    Compounding compounding = Compounding::None;
    std::string otherCount; ///< read only for Compounding::Other
};

/// Calculate Effective Yearly Rate. It remembers nothing between openings.
class EffectiveRateCalculator {
public:
    enum Control { NominalRate = 10, OtherCount = 16, EffectiveRate = 17 };

    /// Calculate and "Use This Effective Yearly Rate": checks the nominal rate, then the number
    /// of compoundings; gives the first error (warning icon) or the Effective Yearly Rate, the
    /// text that "Use" also writes into the caller's rate field.
    static CalculatorResult calculate(const EffectiveRateFields& fields);
};

} // namespace azodiva
