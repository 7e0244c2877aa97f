/*
 * Draws a companion graph as one antialiased line per series over the shared plot grid, each point
 * being a column, with the x values as axis labels, a legend and a title under the plot. The value
 * axis spans every value and always includes zero.
 */
#include "render/CompanionGraphPainter.h"

#include "graphs/AxisScale.h"
#include "graphs/GraphColours.h"
#include "render/PaneChrome.h"
#include "render/PlotGrid.h"

#include <QPolygon>
#include <algorithm>

namespace azodiva {

namespace {

AxisScale graphAxis(const CompanionGraph& graph) {
    // Both extremes start at 0, so zero is always on the axis: values all between 5 and 20 give an
    // axis from 0 to 20.
    double lowest = 0;
    double highest = 0;
    for (const auto& series : graph.values)
        for (double value : series) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    return scaleAxis(static_cast<float>(lowest), static_cast<float>(highest));
}

} // namespace

void paintCompanionGraph(QPainter& painter, const QRect& pane, const CompanionGraph& graph,
                         const QString& xTitle, const QFont& font, PaintTarget target) {
    startChartPane(painter, pane, font);
    // startChartPane is paired with a restore on each exit, this early one for an empty graph
    // included.
    if (graph.x.empty()) {
        painter.restore();
        return;
    }
    const TextMetrics metrics = frameChartPane(painter, pane, font, target);
    const bool printing = target == PaintTarget::Print;

    // Each point is a column of the plot, as each year is in the year graphs.
    const int points = static_cast<int>(graph.x.size());
    // One column per point, with compact spacing when printing.
    const PlotFrame frame = plotFrame(pane, metrics, points,
                                      printing ? PlotSpacing::Compact : PlotSpacing::Screen, false);
    const AxisScale axis = graphAxis(graph);
    // Printing uses ticks four times as long (16 against 4) and lines four times as thick (8
    // against 2).
    const int tickLength = printing ? 16 : 4;
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintPlotGrid(painter, frame, valueY(frame, axis, 0), tickLength);

    std::vector<LegendEntry> legend;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Indexes graph.names with k and graph.values[k] with each point, so every series needs a name
    // and at least as many values as graph.x has points.
    for (std::size_t k = 0; k < graph.values.size(); ++k) {
        const QColor colour = toColour(seriesColour(static_cast<int>(k)));
        legend.push_back({toText(graph.names[k]), colour});
        QPolygon line;
        for (int point = 0; point < points; ++point)
            line << QPoint(
                frame.yearLeft(point),
                valueY(frame, axis,
                       static_cast<float>(graph.values[k][static_cast<std::size_t>(point)])));
        painter.setPen(QPen(colour, printing ? 8 : 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    paintValueAxisLabels(painter, frame, axis, metrics, tickLength);
    // Columns are labelled with their x values rather than ages.
    paintAgeAxisLabels(painter, frame, frame.base, tickLength, metrics, [&graph](int point) {
        return static_cast<float>(graph.x[static_cast<std::size_t>(point)]);
    });
    if (!legend.empty())
        drawLegend(painter, metrics, target, legendBox(painter, metrics, pane, legend), legend);
    painter.setPen(Qt::black);
    drawCentredText(painter, frame.left + frame.width() / 2,
                    frame.base + tickLength + metrics.lineHeight * 2, xTitle);
    painter.restore();
}

} // namespace azodiva
