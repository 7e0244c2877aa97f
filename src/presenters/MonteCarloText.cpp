/*
 * Formats Monte Carlo results into the sentences the planner shows. Each function prints into a
 * fixed-size buffer with snprintf, which cuts off any text too long for it instead of writing past
 * the end.
 */
#include "presenters/MonteCarloText.h"

#include <cstdio>

namespace azodiva {

std::string successRateLine(const MonteCarloResult& result) {
    char text[48];
    std::snprintf(text, sizeof text, "Success rate: %.1f %%", result.successRate());
    return text;
}

std::string successOverRuns(const MonteCarloResult& result) {
    char text[64];
    std::snprintf(text, sizeof text, "(success %.1f %% over %d runs)", result.successRate(),
                  result.runs);
    return text;
}

std::string safeSpendingShortfall(const MonteCarloResult& withoutWithdrawal, double targetRate) {
    char text[160];
    // The %% pairs print a literal percent sign. With a rate of 62.5, 1000 runs and a target of 90
    // the line reads "... only 62.5 % of 1000 runs, below the target of 90.0 %."
    std::snprintf(text, sizeof text,
                  "Even without this withdrawal the plan succeeds in only %.1f %% of %d runs, "
                  "below the target of %.1f %%.",
                  withoutWithdrawal.successRate(), withoutWithdrawal.runs, targetRate);
    return text;
}

} // namespace azodiva
