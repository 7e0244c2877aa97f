#pragma once

#include "engine/ResultTables.h"
#include "graphs/GraphKind.h"

#include <string>
#include <vector>

namespace azodiva {

/// A value-axis label: the magnitude as money text without its cents, "-" in front when
/// negative: -1500 gives "-$1,500"; a value that shows as "$0" carries no sign.
std::string axisLabelText(double value);

/// Money text without its cents: 1234.56 gives "$1,234", -80 gives "$-80".
std::string wholeMoneyText(float amount);

/// An age label: the whole age, as many digits as it has.
std::string ageLabelText(float age);

/// One figure of the overview's text summary.
struct SummaryFigure {
    std::string label;
    float value = 0;
};

/// The text summary of the four-graph overview for one year: the figures of the quadrant last
/// pointed at (Incoming, Outgoing, else Net Worth), and the net worth at the run's end age.
struct OverviewSummary {
    std::string ageLine;
    std::string heading;
    std::vector<SummaryFigure> figures;
    SummaryFigure endNetWorth;
};

/// The summary of year `tableYear` (an index into the year summaries, kept inside the run).
/// A run without years gives no figures.
OverviewSummary overviewSummary(const ResultTables& tables, GraphKind pointed, int tableYear);

} // namespace azodiva
