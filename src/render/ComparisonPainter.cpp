/*
 * Draws several runs over a common list of ages as coloured lines on the shared plot grid, with a
 * legend of run names and the chart's title near the pane's bottom. Table rows are ages and their
 * entries runs; a missing value breaks that run's line. The axis is scaled over every present
 * value and zero.
 */
#include "render/ComparisonPainter.h"

#include "graphs/AxisScale.h"
#include "render/PaneChrome.h"
#include "render/PlotGrid.h"

#include <QPolygon>
#include <algorithm>
#include <iterator>

namespace azodiva {

namespace {

// Empty values are skipped; since both extremes start at 0, the axis always includes zero.
AxisScale comparisonAxis(const ComparisonTable& table) {
    float lowest = 0;
    float highest = 0;
    for (const auto& row : table.rows)
        for (const std::optional<float>& value : row)
            if (value) {
                lowest = std::min(lowest, *value);
                highest = std::max(highest, *value);
            }
    return scaleAxis(lowest, highest);
}

} // namespace

QColor comparisonColour(int run) {
    // Dark enough to read as thin lines and as text on white, and apart from each other.
    static const QColor kColours[] = {{0, 84, 196},  {214, 96, 0},   {0, 140, 70},
                                      {190, 20, 40}, {110, 60, 170}, {120, 80, 30},
                                      {0, 130, 150}, {200, 0, 140},  {90, 90, 90}};
    constexpr int count = static_cast<int>(std::size(kColours));
    // Wraps the run number into the nine colours, negative numbers included: run 10 gives index 1,
    // run -1 gives (-1 + 9) % 9 = 8.
    return kColours[((run % count) + count) % count];
}

void paintComparisonChart(QPainter& painter, const QRect& pane, const ComparisonChart& chart,
                          const QFont& font, PaintTarget target) {
    startChartPane(painter, pane, font);
    const ComparisonTable& table = chart.table;
    if (table.ages.empty()) {
        painter.restore();
        return;
    }
    const TextMetrics metrics = frameChartPane(painter, pane, font, target);
    const bool printing = target == PaintTarget::Print;

    const int years = static_cast<int>(table.ages.size());
    // Unlike the companion graph, screen spacing is used when printing too.
    const PlotFrame frame = plotFrame(pane, metrics, years, PlotSpacing::Screen, false);
    const AxisScale axis = comparisonAxis(table);
    const int tickLength = printing ? 16 : 4;
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintPlotGrid(painter, frame, valueY(frame, axis, 0), tickLength);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const int runs = static_cast<int>(chart.runNames.size());
    for (int run = 0; run < runs; ++run) {
        painter.setPen(QPen(comparisonColour(run), printing ? 8 : 2, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        // A run that does not cover an age breaks its line there.
        QPolygon line;
        // Draws the piece collected so far, a single point as a dot and two or more as a polyline,
        // then empties it for the next piece.
        auto flush = [&] {
            if (line.size() == 1)
                painter.drawPoint(line.front());
            else if (line.size() > 1)
                painter.drawPolyline(line);
            line.clear();
        };
        for (int year = 0; year < years; ++year) {
            const auto& row = table.rows[static_cast<std::size_t>(year)];
            const auto at = static_cast<std::size_t>(run);
            // A row with too few entries or an empty entry counts as missing: values at the first
            // two ages, none at the third and one at the fourth give a line and then a dot.
            if (at < row.size() && row[at])
                line << QPoint(frame.yearLeft(year), valueY(frame, axis, *row[at]));
            else
                flush();
        }
        flush();
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    paintValueAxisLabels(painter, frame, axis, metrics, tickLength);
    paintAgeAxisLabels(painter, frame, frame.base, tickLength, metrics, [&table](int year) {
        return static_cast<float>(table.ages[static_cast<std::size_t>(year)]);
    });

    std::vector<LegendEntry> legend;
    for (int run = 0; run < runs; ++run)
        legend.push_back(
            {toText(chart.runNames[static_cast<std::size_t>(run)]), comparisonColour(run)});
    // At the top left, where plans that grow have their lowest values. A picture has no hover
    // box to show an elided name, so the names (plan, date, file) may take most of the width.
    drawLegend(painter, metrics, target,
               legendBox(painter, metrics, pane, legend, frame.left + 2 * metrics.charWidth, 0.75),
               legend);
    painter.setPen(Qt::black);
    // The title is placed two lines and 9 pixels above the pane's bottom edge, centred on the
    // pane.
    drawCentredText(painter, pane.center().x(), pane.bottom() - 2 * metrics.lineHeight - 9,
                    toText(chart.title));
    painter.restore();
}

} // namespace azodiva
