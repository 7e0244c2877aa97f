#pragma once

#include "montecarlo/MonteCarlo.h"

#include <optional>
#include <string>

namespace azodiva {

/// The most a safe-spending search tries: the largest whole-dollar amount that a stored amount
/// holds exactly, so that a dollar more is always a different amount.
inline constexpr long kLargestSafeAmount = 16'777'216;

struct SafeSpendingResult {
    /// Whether any amount, $0 included, reached the target.
    bool found = false;
    bool cancelled = false;
    /// The largest whole-dollar yearly amount whose success rate reached the target.
    long amount = 0;
    /// The Monte Carlo at that amount (at $0 when none reached the target).
    MonteCarloResult atAmount;
};

/// Why event `eventIndex` (position in the plan's event list) cannot take a safe-spending
/// search: it does not exist, or it is not a withdrawal of a fixed amount. Nothing when it can.
std::optional<std::string> safeSpendingRefusal(const Scenario& plan, int eventIndex);

/// The largest yearly amount of the withdrawal `eventIndex` whose success rate over
/// `settings.runs` runs is at least `targetRate` (%). The amount is bisected over Monte Carlos
/// that all use the same seeds, so that the rate falls monotonically as the amount grows; a
/// dollar more than the result fails the target. The event must pass safeSpendingRefusal.
SafeSpendingResult findSafeSpending(const Scenario& plan, int eventIndex, double targetRate,
                                    const MonteCarloSettings& settings, const Clock& clock,
                                    MonteCarloProgress* progress = nullptr);

} // namespace azodiva
