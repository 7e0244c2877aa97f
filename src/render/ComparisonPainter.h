#pragma once

#include "graphs/ScenarioComparison.h"
#include "render/PaintContext.h"

#include <QFont>
#include <QRect>
#include <string>
#include <vector>

namespace azodiva {

/// What a comparison chart shows: one series of several runs over the ages any of them covers,
/// the name of each run for the legend, and the title of the series.
struct ComparisonChart {
    ComparisonTable table;
    std::vector<std::string> runNames;
    std::string title;
};

/// The colour of the line of run `run`; nine colours, after which they repeat.
QColor comparisonColour(int run);

/// Paints the chart into `pane` of any painter (the window, a PNG, a PDF): white, on screen the
/// pane's framed box, the grid and axes of the year graphs, one line per run in its colour
/// (broken where the run does not cover an age), the legend at the plot's top left and the title
/// centred under the plot. Without ages the pane stays white.
void paintComparisonChart(QPainter& painter, const QRect& pane, const ComparisonChart& chart,
                          const QFont& font, PaintTarget target);

} // namespace azodiva
