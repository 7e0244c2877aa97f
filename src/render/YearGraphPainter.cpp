/*
 * Paints one year graph from the run's tables. The constructor reads the window's series through
 * GraphData, finds their value range, and fixes the axis and plot frame once; every later call
 * only reads that layout. paintAxes draws the grid, the depth walls for three-dimensional bars,
 * and both sets of labels. paintData draws the values in the chosen style, and highestPoint and
 * markYear serve things drawn over the graph. Each public painting call leaves the painter's
 * hints, pen, brush and clip as it found them. The context is held by reference, so it must
 * outlive this object.
 */
#include "render/YearGraphPainter.h"

#include "graphs/AxisScale.h"
#include "graphs/GraphLabels.h"
#include "graphs/ValueRange.h"
#include "render/AxisLabels.h"
#include "render/BarLayout.h"

#include <QPolygonF>
#include <algorithm>

namespace azodiva {

namespace {

// Colour of the light grid lines; the axes, the zero line and the ticks are drawn black over them.
const QColor kGrid = toColour(kGridColour);

// The flow graphs end with the closing age, a year without flows; their three-dimensional
// bars leave it out.
bool leavesOutLastYear(GraphKind kind) {
    // Only the three flow kinds drop their last year, and only in the three-dimensional bars; flat
    // bars and lines paint every year of the window.
    return kind == GraphKind::IncomingOutgoing || kind == GraphKind::Incoming ||
           kind == GraphKind::Outgoing;
}

} // namespace

// The members are initialised in declaration order, so m_data exists before the body reads it.
// Style and zoom are copied out of the state here, and the range, axis and frame are never
// recomputed afterwards.
YearGraphPainter::YearGraphPainter(const PaintContext& context, const GraphState& state,
                                   GraphKind kind, const QRect& pane, PlotSpacing spacing)
    : m_context(context), m_data(context.source.tables, context.source.scenario, state),
      m_kind(kind), m_style(chartStyle(state)), m_zoomed(state.zoomed) {
    // The range of every series over the window; scaleAxis turns it into the axis minimum and span
    // that valueY and tickValue use.
    const ValueRange range = valueRange(m_data, kind);
    m_area.kind = kind;
    m_area.area = pane;
    m_area.axis = scaleAxis(range.bottom, range.top);
    m_area.lines = m_style == ChartStyle::Lines;
    // The frame gets one column per year of the window; the last argument is true only for the
    // three-dimensional style.
    m_area.frame = plotFrame(pane, context.metrics, m_data.yearCount(), spacing,
                             m_style == ChartStyle::ThreeDimensionalBars);
}

std::vector<LegendEntry> YearGraphPainter::legend() const {
    std::vector<LegendEntry> entries;
    // One entry per series in series order, coloured by seriesColour of the index, the same call
    // the bars and lines use, so the legend matches them.
    for (int s = 0; s < m_data.seriesCount(m_kind); ++s)
        entries.push_back({toText(m_data.seriesName(m_kind, s)), toColour(seriesColour(s))});
    return entries;
}

// Pixel row of value 0; bars grow from it and highestPoint starts from it.
int YearGraphPainter::zeroY() const {
    return valueY(m_area.frame, m_area.axis, 0);
}

// One value per series, indexed by series, so indices from barOrder and seriesColour line up with
// it.
std::vector<float> YearGraphPainter::yearValues(int year) const {
    std::vector<float> values;
    for (int s = 0; s < m_data.seriesCount(m_kind); ++s)
        values.push_back(m_data.seriesValue(m_kind, s, year));
    return values;
}

float YearGraphPainter::shownValue(float value) const {
    // While zoomed the top of the axis may be below the values: bars are cut there.
    if (!m_zoomed)
        return value;
    const AxisScale& axis = m_area.axis;
    // For example, with axis min 0 and range 1000, a value of 1500 is shown as 1000, so the bar
    // stops at the top of the axis; values below min are raised to min.
    return std::clamp(value, axis.min, axis.min + axis.range);
}

void YearGraphPainter::paintAxes() const {
    // An empty window draws nothing at all, not even the axes.
    if (empty())
        return;
    QPainter& painter = m_context.painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The depth walls go first so the front grid and axes are painted over them.
    if (m_style == ChartStyle::ThreeDimensionalBars)
        paintDepthGrid();
    paintGrid();
    painter.setPen(Qt::black);
    paintValueLabels();
    paintAgeLabels();
    painter.restore();
}

void YearGraphPainter::paintGrid() const {
    QPainter& painter = m_context.painter;
    const PlotFrame& f = m_area.frame;
    const int half = tickLength() / 2;
    const int zero = zeroY();
    painter.setPen(kGrid);
    // Eleven horizontal lines, i = 0 at the base up to i = 10 at the top, tick() pixels apart; the
    // value labels use the same positions.
    for (int i = 0; i <= 10; ++i)
        painter.drawLine(f.left, f.base - i * f.tick(), f.right(), f.base - i * f.tick());
    // Year lines start at 1 because year 0's edge is the value axis, drawn black below.
    for (int year = 1; year <= f.years; ++year)
        painter.drawLine(f.yearLeft(year), f.base, f.yearLeft(year), f.top());
    painter.setPen(Qt::black);
    // The zero line sits at zeroY rather than at the base, so with negative values it crosses the
    // plot above the base.
    painter.drawLine(f.left, zero, f.right(), zero);
    painter.drawLine(f.left, f.base, f.left, f.top());
    // Ticks straddle the axis by half their length on each side: 8 pixels when printing, 2 on
    // screen.
    for (int i = 0; i <= 10; ++i)
        painter.drawLine(f.left - half, f.base - i * f.tick(), f.left + half,
                         f.base - i * f.tick());
    for (int year = 1; year <= f.years; ++year)
        painter.drawLine(f.yearLeft(year), zero - half, f.yearLeft(year), zero + half);
}

void YearGraphPainter::paintDepthGrid() const {
    // The back wall, the left wall and the floor: the grid again, pushed back by the depth and
    // joined to the front by diagonals.
    QPainter& painter = m_context.painter;
    const PlotFrame& f = m_area.frame;
    // Adding d to x and subtracting it from y pushes a point back diagonally; every back-wall line
    // is the front line moved that way.
    const int d = f.depth;
    const int zero = zeroY();
    painter.setPen(kGrid);
    for (int i = 0; i <= 10; ++i) {
        const int y = f.base - i * f.tick();
        // Each grid row is repeated on the back wall, with a diagonal on the left wall joining it
        // to the front axis.
        painter.drawLine(f.left + d, y - d, f.right() + d, y - d);
        painter.drawLine(f.left, y, f.left + d, y - d);
    }
    for (int year = 1; year <= f.years; ++year) {
        const int x = f.yearLeft(year);
        // Each year gets a back-wall vertical and a floor diagonal leaving the front zero line.
        painter.drawLine(x + d, f.base - d, x + d, f.top() - d);
        painter.drawLine(x, zero, x + d, zero - d);
    }
    painter.setPen(Qt::black);
    painter.drawLine(f.left + d, zero - d, f.right() + d, zero - d);
    painter.drawLine(f.left + d, f.base - d, f.left + d, f.top() - d);
    painter.drawLine(f.left, zero, f.left + d, zero - d);
}

void YearGraphPainter::paintValueLabels() const {
    QPainter& painter = m_context.painter;
    const PlotFrame& f = m_area.frame;
    const AxisScale& axis = m_area.axis;
    // Only every step-th tick is labelled, the step being chosen from the frame height and the
    // line height. With step 3, labels go at ticks 0, 3, 6 and 9 and the top tick has none.
    const int step = valueLabelStep(f.height, m_context.lineHeight());
    const int x = f.left - tickLength() / 2 - m_context.charWidth() / 2;
    // Raising each label by half the font height centres its text on its grid line.
    const int halfText = painter.fontMetrics().height() / 2;
    for (int i = 0; i <= 10; i += step) {
        drawRightAlignedText(painter, x, f.base - i * f.tick() - halfText,
                             toText(axisLabelText(tickValue(axis, i))));
    }
}

void YearGraphPainter::paintAgeLabels() const {
    QPainter& painter = m_context.painter;
    const PlotFrame& f = m_area.frame;
    const int step = ageLabelStep(f.width(), f.years, m_context.charWidth());
    // With three-dimensional bars the age labels hang below the zero line, where the floor is; in
    // the other styles they hang below the base.
    const int line = m_style == ChartStyle::ThreeDimensionalBars ? zeroY() : f.base;
    const int top = line + tickLength() / 2 + 1;
    // Labels are centred on the left edge of each year's column.
    for (int year = 0; year < f.years; year += step)
        drawCentredText(painter, f.yearLeft(year), top, toText(ageLabelText(m_data.ageOf(year))));
}

void YearGraphPainter::paintData() const {
    if (empty())
        return;
    switch (m_style) {
    case ChartStyle::Bars:
        paintFlatBars();
        break;
    case ChartStyle::ThreeDimensionalBars:
        paintThreeDimensionalBars();
        break;
    case ChartStyle::Lines:
        paintLines();
        break;
    }
}

void YearGraphPainter::paintFlatBars() const {
    QPainter& painter = m_context.painter;
    const PlotFrame& f = m_area.frame;
    const int zero = zeroY();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    for (int year = 0; year < f.years; ++year) {
        const std::vector<float> values = yearValues(year);
        // Bars are drawn in barOrder's order, so later bars cover earlier ones in the same column.
        for (int s : barOrder(values)) {
            const float value = shownValue(values[static_cast<std::size_t>(s)]);
            const int y = valueY(f, m_area.axis, value);
            // A bar of zero height is skipped rather than drawn as a line.
            if (y == zero)
                continue;
            painter.setBrush(toColour(seriesColour(s)));
            // The top is whichever of y and zero is higher. For example, zero 300 and y 350 give a
            // bar from 300 down 50 pixels, so negative values hang below the zero line.
            painter.drawRect(f.yearLeft(year), std::min(y, zero), f.yearWidth, std::abs(y - zero));
        }
    }
    painter.restore();
}

void YearGraphPainter::paintThreeDimensionalBars() const {
    QPainter& painter = m_context.painter;
    const PlotFrame& f = m_area.frame;
    const double zero = zeroY();
    const double s = f.yearWidth;
    // The flow kinds leave out their closing year, which has no flows.
    const int years = leavesOutLastYear(m_kind) ? f.years - 1 : f.years;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1));
    for (int year = 0; year < years; ++year) {
        const std::vector<float> values = yearValues(year);
        const std::vector<int> order = barOrder(values);
        const int count = static_cast<int>(order.size());
        for (int position = 0; position < count; ++position) {
            const int series = order[static_cast<std::size_t>(position)];
            const double y =
                valueY(f, m_area.axis, shownValue(values[static_cast<std::size_t>(series)]));
            if (y == zero)
                continue;
            // Each bar of a year gets its own shift and depth from its place in the draw order, so
            // the bars of one year stand at different depths.
            const BarDepth bar = barDepth(position, count, f.yearWidth);
            const double left = f.yearLeft(year) + bar.shift;
            // Shifting right by bar.shift and up by the same amount moves the whole bar back
            // diagonally.
            const double top = std::min(y, zero) - bar.shift;
            const double bottom = std::max(y, zero) - bar.shift;
            const double d = bar.depth;
            const QColor colour = toColour(seriesColour(series));
            painter.setBrush(colour);
            painter.drawRect(QRectF(left, top, s, bottom - top));
            painter.setBrush(colour.lighter(125));
            // The top face is drawn 25% lighter and the right side darker, both after the front
            // face so their edges lie over it.
            painter.drawPolygon(QPolygonF{QPointF(left, top), QPointF(left + d, top - d),
                                          QPointF(left + s + d, top - d), QPointF(left + s, top)});
            painter.setBrush(colour.darker(135));
            painter.drawPolygon(QPolygonF{QPointF(left + s, top), QPointF(left + s + d, top - d),
                                          QPointF(left + s + d, bottom - d),
                                          QPointF(left + s, bottom)});
        }
    }
    painter.restore();
}

void YearGraphPainter::paintLines() const {
    QPainter& painter = m_context.painter;
    const PlotFrame& f = m_area.frame;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // While zoomed the lines are cut at the top of the axis.
    painter.setClipRect(QRect(f.left, f.top(), f.width() + 1, m_area.area.bottom() - f.top()),
                        Qt::IntersectClip);
    const int width = m_context.printing() ? 8 : 2;
    for (int s = 0; s < m_data.seriesCount(m_kind); ++s) {
        QPolygon points;
        // Points sit on each column's left edge, the same x that markYear uses for lines.
        for (int year = 0; year < f.years; ++year)
            points << QPoint(f.yearLeft(year),
                             valueY(f, m_area.axis, m_data.seriesValue(m_kind, s, year)));
        painter.setPen(
            QPen(toColour(seriesColour(s)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(points);
    }
    painter.restore();
}

int YearGraphPainter::highestPoint(int from, int to) const {
    const PlotFrame& f = m_area.frame;
    // A smaller y is higher on screen; with no value above zero in range, the zero line is
    // returned.
    int highest = zeroY();
    for (int year = 0; year < f.years; ++year) {
        // A year counts when its column, widened right by the depth, overlaps from..to. For
        // example, a column from 100 to 140 with depth 10 counts for any range that touches
        // 100..150.
        if (f.yearLeft(year + 1) + f.depth < from || f.yearLeft(year) > to)
            continue;
        for (float value : yearValues(year))
            highest = std::min(highest, valueY(f, m_area.axis, shownValue(value)) - f.depth);
    }
    return highest;
}

void YearGraphPainter::markYear(int tableYear) const {
    const PlotFrame& f = m_area.frame;
    // Converts a year summary index into a window column. For example, a window starting at table
    // year 5 puts tableYear 8 in column 3.
    const int year = tableYear - m_data.tableYear(0);
    if (empty() || year < 0 || year >= f.years)
        return;
    // Lines mark the column's left edge, where their points are; bars mark the column's middle.
    const int x =
        m_style == ChartStyle::Lines ? f.yearLeft(year) : f.yearLeft(year) + f.yearWidth / 2;
    QPainter& painter = m_context.painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(x, f.base, x, f.top());
    painter.restore();
}

} // namespace azodiva
