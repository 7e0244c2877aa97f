#pragma once

#include "calculators/AcceleratedPaymentAnalysis.h"
#include "calculators/InflationCalculator.h"
#include "calculators/MortgageCalculator.h"
#include "calculators/ReridazavAnalysis.h"
#include "calculators/TaxesInflationCalculator.h"
#include "calculators/TradeOffAnalysis.h"

namespace azodiva {

/// The calculators that remember their inputs between openings, kept for the life of the window
/// (or of one command line).
struct CalculatorMemory {
    MortgageCalculator mortgage;
    ReridazavAnalysis reridazav;
    AcceleratedPaymentAnalysis accelerated;
    InflationCalculator inflation;
    TaxesInflationCalculator taxesInflation;
    TradeOffAnalysis tradeOff;
};

} // namespace azodiva
