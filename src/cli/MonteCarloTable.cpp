/*
 * Writes the net worth percentile table. The header is "Age" followed by one P column per entry of
 * kPercentiles, and below it each age's row prints every percentile with two decimals, all joined
 * by the given separator.
 */
#include "cli/MonteCarloTable.h"

#include <cstdio>
#include <ostream>

namespace azodiva {

void writePercentileTable(std::ostream& out, const MonteCarloResult& result, char separator) {
    out << "Age";
    for (const int percentile : kPercentiles)
        out << separator << 'P' << percentile;
    out << '\n';
    for (const AgePercentiles& row : result.percentiles) {
        out << row.age;
        for (const float value : row.netWorth) {
            char text[48];
            std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
            out << separator << text;
        }
        out << '\n';
    }
}

} // namespace azodiva
