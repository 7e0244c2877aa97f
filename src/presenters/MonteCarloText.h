#pragma once

#include "montecarlo/MonteCarlo.h"

#include <string>

namespace azodiva {

/// "Success rate: 87.3 %".
std::string successRateLine(const MonteCarloResult& result);

/// "(success 90.4 % over 1000 runs)".
std::string successOverRuns(const MonteCarloResult& result);

/// Why no amount reaches `targetRate`: the plan falls short of it even without the withdrawal,
/// whose Monte Carlo `withoutWithdrawal` is.
std::string safeSpendingShortfall(const MonteCarloResult& withoutWithdrawal, double targetRate);

} // namespace azodiva
