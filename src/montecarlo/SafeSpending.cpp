/*
 * Checks whether a plan event can take a safe-spending search, and runs that search on a copy of
 * the plan. Before each Monte Carlo the copy has its withdrawal amount rewritten. The $0 run
 * decides whether any amount passes; an upper amount is then doubled until it fails, and bisection
 * narrows the gap to one dollar. The result keeps the last passing amount with its Monte Carlo,
 * and cancelled follows the latest run, so a cancel ends the search at once.
 */
#include "montecarlo/SafeSpending.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace azodiva {

namespace {

// Where the search for an amount that fails starts, unless the event already asks for more.
constexpr long kFirstUpperAmount = 1000;

} // namespace

std::optional<std::string> safeSpendingRefusal(const Scenario& plan, int eventIndex) {
    if (eventIndex < 0 || eventIndex >= plan.eventCount())
        return "The plan has no event " + std::to_string(eventIndex + 1) + ".";
    const Event& event = plan.events[eventIndex];
    if (event.type != Withdrawal || event.isBudgetWithdrawal())
        return "Event " + std::to_string(eventIndex + 1) +
               " is not a withdrawal of a set amount: a safe amount is found for withdrawals "
               "only.";
    return std::nullopt;
}

SafeSpendingResult findSafeSpending(const Scenario& plan, int eventIndex, double targetRate,
                                    const MonteCarloSettings& settings, const Clock& clock,
                                    MonteCarloProgress* progress) {
    // Working on the copy leaves the caller's plan untouched; only the event amount changes
    // between runs.
    auto trial = std::make_unique<Scenario>(plan);
    SafeSpendingResult result;
    const auto monteCarloAt = [&](long amount) {
        trial->events[eventIndex].amount = static_cast<float>(amount);
        return runMonteCarlo(*trial, settings, clock, progress);
    };
    const auto passes = [&](const MonteCarloResult& at) {
        // This is set on every check, so the loops see a cancel even though passes has just
        // returned false.
        result.cancelled = at.cancelled;
        return !at.cancelled && at.successRate() >= targetRate;
    };

    result.atAmount = monteCarloAt(0);
    if (!passes(result.atAmount))
        return result;
    result.found = true;

    // Double an upper amount until it fails (or reaches the largest), then bisect between the
    // last amount that passed and the first that failed.
    const float entered = plan.events[eventIndex].amount;
    // The entered amount seeds the upper bound when it is above 1000, capped at
    // kLargestSafeAmount; otherwise 1000 is tried first. For example, if 1000, 2000 and 4000 pass
    // but 8000 fails, bisection runs between 4000 and 8000.
    long failing = std::isfinite(entered) && entered > kFirstUpperAmount
                       ? static_cast<long>(std::min<float>(entered, kLargestSafeAmount))
                       : kFirstUpperAmount;
    for (;;) {
        MonteCarloResult at = monteCarloAt(failing);
        if (result.cancelled)
            return result;
        if (!passes(at))
            break;
        result.amount = failing;
        result.atAmount = std::move(at);
        if (failing == kLargestSafeAmount)
            return result;
        // The cap stops the doubling from passing the largest amount: 16,000,000 becomes
        // 16,777,216, not 32,000,000.
        failing = std::min(failing * 2, kLargestSafeAmount);
    }
    // The loop ends when failing is one above amount, so amount passed and amount + 1 failed. Each
    // run halves the gap, so a gap of 4000 takes about 12 runs.
    while (failing - result.amount > 1) {
        const long middle = result.amount + (failing - result.amount) / 2;
        MonteCarloResult at = monteCarloAt(middle);
        if (result.cancelled)
            return result;
        if (passes(at)) {
            result.amount = middle;
            result.atAmount = std::move(at);
        } else {
            failing = middle;
        }
    }
    return result;
}

} // namespace azodiva
