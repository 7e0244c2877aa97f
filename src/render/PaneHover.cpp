/*
 * Turns a pointer position into what the last paint drew there, and into the lines of the hover
 * box, reading only the recorded PaneLayout. pointAt takes the first plot area that holds the
 * point and maps it to a year and an axis value; the pie is tried only when no plot area holds it.
 * hoverLines then builds GraphData from the source and state to find, name and format the series
 * at that year.
 */
#include "render/PaneHover.h"

#include "graphs/GraphData.h"
#include "graphs/GraphLabels.h"
#include "text/MoneyText.h"

#include <cmath>
#include <numbers>

namespace azodiva {

namespace {

// How near, in pixels, the pointer must come to a line's point to name it.
constexpr int kLineReach = 6;

int sliceAt(const PieArea& area, QPoint point) {
    // The negated test also rejects a NaN total. The angle runs counter-clockwise from three
    // o'clock with y flipped, then is scaled to the total: with total 1000, a point straight above
    // the centre gives π/2, a bound of 250, and so falls in a slice from 200 to 400.
    if (area.circle.isEmpty() || !(area.pie.total > 0))
        return -1;
    const double radius = area.circle.width() / 2.0;
    const QPointF centre = QRectF(area.circle).center();
    const double dx = point.x() - centre.x();
    const double dy = centre.y() - point.y();
    if (std::hypot(dx, dy) > radius)
        return -1;
    double angle = std::atan2(dy, dx);
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    const double bound = angle / (2 * std::numbers::pi) * area.pie.total;
    for (std::size_t i = 0; i < area.pie.slices.size(); ++i) {
        const PieSlice& slice = area.pie.slices[i];
        if (slice.end > slice.start && bound >= slice.start && bound < slice.end)
            return static_cast<int>(i);
    }
    return -1;
}

int yearOfLines(const PlotFrame& frame, int x) {
    if (frame.years <= 0)
        return -1;
    // Adding half a year before dividing rounds to the nearest year: with yearWidth 20 and left
    // 100, x 109 gives (9 + 10) / 20 = 0 and x 111 gives 21 / 20 = 1.
    const int half = frame.yearWidth / 2;
    if (x < frame.left - half || x >= frame.yearLeft(frame.years - 1) + half + 1)
        return -1;
    return std::clamp((x - frame.left + half) / frame.yearWidth, 0, frame.years - 1);
}

/// The series drawn at the point: for bars the smallest bar that reaches it (it stands in
/// front), for lines the nearest point within reach.
int seriesAt(const PlotArea& plot, const GraphData& data, const PanePoint& at, int y) {
    int found = -1;
    float best = 0;
    for (int s = 0; s < data.seriesCount(plot.kind); ++s) {
        const float value = data.seriesValue(plot.kind, s, at.year);
        // When two lines are equally near, the lower series index is kept, since only a strictly
        // nearer point replaces the one found.
        if (plot.lines) {
            const int distance = std::abs(valueY(plot.frame, plot.axis, value) - y);
            if (distance <= kLineReach && (found < 0 || distance < best)) {
                found = s;
                best = static_cast<float>(distance);
            }
            continue;
        }
        // A bar reaches the point when it lies on the same side of zero and at least as far out. A
        // zero value never reaches.
        const bool reaches =
            at.value >= 0 ? value >= at.value && value > 0 : value <= at.value && value < 0;
        if (reaches && (found < 0 || std::fabs(value) < best)) {
            found = s;
            best = std::fabs(value);
        }
    }
    return found;
}

} // namespace

PanePoint pointAt(const PaneLayout& layout, QPoint point) {
    PanePoint at;
    for (std::size_t i = 0; i < layout.plots.size(); ++i) {
        const PlotArea& plot = layout.plots[i];
        if (!plot.area.contains(point))
            continue;
        const PlotFrame& frame = plot.frame;
        // A point inside a plot's area but above its top or below its base gives nothing, and the
        // pie is not tried.
        if (point.y() > frame.base || point.y() < frame.top())
            return at;
        at.year = plot.lines ? yearOfLines(frame, point.x()) : yearAt(frame, point.x());
        if (at.year < 0)
            return at;
        at.plot = static_cast<int>(i);
        at.value = valueAt(frame, plot.axis, point.y());
        return at;
    }
    if (layout.pie)
        at.slice = sliceAt(*layout.pie, point);
    return at;
}

QStringList hoverLines(const PaneLayout& layout, const GraphSource& source, const GraphState& state,
                       QPoint point) {
    const PanePoint at = pointAt(layout, point);
    if (at.slice >= 0) {
        const PieSlice& slice = layout.pie->pie.slices[static_cast<std::size_t>(at.slice)];
        return {toText(slice.name), toText(money(slice.value)),
                QString::asprintf("%.2f%%", static_cast<double>(slice.share))};
    }
    if (!at.onPlot())
        return {};
    const PlotArea& plot = layout.plots[static_cast<std::size_t>(at.plot)];
    const GraphData data(source.tables, source.scenario, state);
    const int series = seriesAt(plot, data, at, point.y());
    if (series < 0)
        return {};
    return {"Age " + toText(ageLabelText(data.ageOf(at.year))),
            toText(data.seriesName(plot.kind, series)),
            toText(money(data.seriesValue(plot.kind, series, at.year)))};
}

} // namespace azodiva
