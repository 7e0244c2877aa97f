/*
 * Paints a Monte Carlo fan chart into a pane. It builds one value axis from every age's extreme
 * percentiles and lays out a plot frame with one slot per age. It then paints the grid, the three
 * translucent bands widest first, the median line, the axis labels, a legend and the captions.
 * Band and median values are read by index from each age's netWorth percentiles. Both the empty
 * path and the full path end with painter.restore().
 */
#include "render/FanChartPainter.h"

#include "graphs/AxisScale.h"
#include "render/PaneChrome.h"
#include "render/PlotGrid.h"

#include <QPolygon>
#include <algorithm>

namespace azodiva {

namespace {

// Indexes into the percentiles: 5, 10, 25, 50, 75, 90, 95.
constexpr std::size_t kMedian = 3;
// 215 of 255 leaves each band slightly translucent, so the grid and any band painted beneath it
// still show faintly.
constexpr int kBandAlpha = 215;
struct Band {
    std::size_t low;
    std::size_t high;
    QColor colour;
    const char* name;
};
// The bands are painted in array order, so the widest goes down first and each narrower band lies
// over it. The legend lists them in the same order and adds the median last.
const Band kBands[] = {
    {0, 6, kFanOuterBand, "5th to 95th percentile"},
    {1, 5, kFanMiddleBand, "10th to 90th percentile"},
    {2, 4, kFanInnerBand, "25th to 75th percentile"},
};

// Both ends start at 0, so zero is always on the axis. For example, if every 5th percentile is
// positive, lowest stays 0. Front and back take the first and last percentile of each age: with
// ages spanning -20000 to 900000, the call is scaleAxis(-20000, 900000).
AxisScale fanAxis(const FanChart& chart) {
    float lowest = 0;
    float highest = 0;
    for (const AgePercentiles& age : chart.percentiles) {
        lowest = std::min(lowest, age.netWorth.front());
        highest = std::max(highest, age.netWorth.back());
    }
    return scaleAxis(lowest, highest);
}

std::vector<LegendEntry> fanLegend() {
    std::vector<LegendEntry> entries;
    for (const Band& band : kBands)
        entries.push_back({band.name, band.colour});
    entries.push_back({"Median", kFanMedian});
    return entries;
}

} // namespace

void paintFanChart(QPainter& painter, const QRect& pane, const FanChart& chart, const QFont& font,
                   PaintTarget target) {
    startChartPane(painter, pane, font);
    if (chart.percentiles.empty()) {
        painter.restore();
        return;
    }
    const TextMetrics metrics = frameChartPane(painter, pane, font, target);
    const bool printing = target == PaintTarget::Print;

    const int years = static_cast<int>(chart.percentiles.size());
    const PlotFrame frame = plotFrame(pane, metrics, years,
                                      printing ? PlotSpacing::Compact : PlotSpacing::Screen, false);
    const AxisScale axis = fanAxis(chart);
    // x is the left edge of the year's slot; y is the chosen percentile of that age, placed on the
    // shared axis.
    const auto point = [&](int year, std::size_t percentile) {
        return QPoint(
            frame.yearLeft(year),
            valueY(frame, axis,
                   chart.percentiles[static_cast<std::size_t>(year)].netWorth[percentile]));
    };

    const int tickLength = printing ? 16 : 4;
    // Grid lines are drawn without antialiasing so they stay one crisp pixel wide.
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintPlotGrid(painter, frame, valueY(frame, axis, 0), tickLength);
    // The bands let the grid show through, so that values can be read off inside them.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (const Band& band : kBands) {
        // The outline runs along the high percentile from left to right, then back along the low
        // one from right to left, closing the band. With three years the order is high0, high1,
        // high2, low2, low1, low0.
        QPolygon outline;
        for (int year = 0; year < years; ++year)
            outline << point(year, band.high);
        for (int year = years - 1; year >= 0; --year)
            outline << point(year, band.low);
        QColor fill = band.colour;
        fill.setAlpha(kBandAlpha);
        painter.setBrush(fill);
        painter.drawPolygon(outline);
    }
    QPolygon median;
    for (int year = 0; year < years; ++year)
        median << point(year, kMedian);
    painter.setBrush(Qt::NoBrush);
    // The print pen is four times the screen width, matching the longer print ticks above.
    painter.setPen(QPen(kFanMedian, printing ? 8 : 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(median);

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    paintValueAxisLabels(painter, frame, axis, metrics, tickLength);
    paintAgeAxisLabels(painter, frame, frame.base, tickLength, metrics, [&chart](int year) {
        return static_cast<float>(chart.percentiles[static_cast<std::size_t>(year)].age);
    });

    // Four fixed names, none long: they keep their words in a pane as narrow as a folder's.
    constexpr double kLegendShare = 0.4;
    const auto legend = fanLegend();
    // No fixed position is given, and the legend may take at most 0.4 of the pane.
    drawLegend(painter, metrics, target,
               legendBox(painter, metrics, pane, legend, std::nullopt, kLegendShare), legend);
    painter.setPen(Qt::black);
    // Under the age labels on screen; on paper, whose plot reaches lower, at the top.
    const int lines = static_cast<int>(chart.captions.size());
    // On screen the block ends one line plus 9 pixels above the pane's bottom. For example, with 2
    // captions, a lineHeight of 15 and a bottom of 400, the tops are 346 and 361.
    const int firstTop = printing ? pane.top() + metrics.lineHeight / 2
                                  : pane.bottom() - (lines + 1) * metrics.lineHeight - 9;
    for (int i = 0; i < lines; ++i)
        drawCentredText(painter, pane.center().x(), firstTop + i * metrics.lineHeight,
                        toText(chart.captions[static_cast<std::size_t>(i)]));
    painter.restore();
}

} // namespace azodiva
