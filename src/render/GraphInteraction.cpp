/*
 * Turns pointer and key events on the graph pane into changes of the shared PaneView: the chosen
 * year, the zoom window, the legend placement and the overview quadrant pointed at. Hit tests use
 * the PaneLayout stored by setLayout, so that layout has to come from the latest paint before
 * events are handled. Methods return true, or a KeyResult, when the pane must be repainted.
 * m_zoomTop carries a clicked value from click to the next toggleZoom, and reset clears it
 * together with the year mark.
 */
#include "render/GraphInteraction.h"

#include "graphs/GraphData.h"
#include "graphs/ValueRange.h"
#include "graphs/ZoomWindow.h"
#include "render/OverviewPainter.h"
#include "render/PaneHover.h"
#include "text/NumberText.h"

#include <algorithm>
#include <iterator>

namespace azodiva {

namespace {

// The index is clamped into the recorded rows, and at least one row is always assumed. For
// example, yearCount 0 gives recorded 1, so any tableYear reads row 0.
int wholeAgeOfTableYear(const ResultTables& tables, int tableYear) {
    const int recorded = std::clamp(tables.yearCount, 1, kMaxYearRecords);
    return wholeAge(
        tables.years[static_cast<std::size_t>(std::clamp(tableYear, 0, recorded - 1))].age);
}

} // namespace

bool GraphInteraction::click(QPoint point, const GraphSource& source) {
    const PanePoint at = pointAt(m_layout, point);
    if (!at.onPlot())
        return false;
    GraphState& state = m_view.state;
    const GraphData data(source.tables, source.scenario, state);
    // at.year counts from the plot's first year; tableYear converts it to an index into the result
    // tables.
    state.selectedYear = data.tableYear(at.year);
    // A click at zero or below stores 0, which toggleZoom reads as "no chosen top".
    m_zoomTop = at.value > 0 ? at.value : 0;
    m_view.yearMarked = true;
    if (m_view.overview)
        m_view.pointedKind = m_layout.plots[static_cast<std::size_t>(at.plot)].kind;
    return true;
}

bool GraphInteraction::toggleZoom(QPoint point, const GraphSource& source) {
    GraphState& state = m_view.state;
    if (m_view.overview || state.graphKind == GraphKind::Pie)
        return false;
    // When the view is already zoomed, the same gesture undoes the zoom whatever the pointer is
    // over.
    if (state.zoomed) {
        showAllYears(source);
        return true;
    }
    const PanePoint at = pointAt(m_layout, point);
    if (!at.onPlot())
        return false;
    const int age = wholeAge(GraphData(source.tables, source.scenario, state).ageOf(at.year));
    // With a marked year, the zoom spans from that year's age to the clicked age. Without one,
    // only the clicked age is passed and the second age is left empty.
    const bool zoomed =
        m_view.yearMarked
            ? zoomToAges(state, source.tables,
                         wholeAgeOfTableYear(source.tables, state.selectedYear), age, m_zoomTop)
            : zoomToAges(state, source.tables, age, std::nullopt, m_zoomTop);
    if (!zoomed)
        return false;
    if (!(m_zoomTop > 0)) {
        // Without a chosen top the axis fits the values of the zoomed years.
        state.zoomed = false;
        state.zoomTop =
            valueRange(GraphData(source.tables, source.scenario, state), state.graphKind).top;
        state.zoomed = true;
    }
    // A finished zoom forgets the click, so the next zoom needs a new one.
    reset();
    return true;
}

bool GraphInteraction::hover(QPoint point) {
    if (!m_view.overview)
        return false;
    const PanePoint at = pointAt(m_layout, point);
    if (!at.onPlot())
        return false;
    const GraphKind kind = m_layout.plots[static_cast<std::size_t>(at.plot)].kind;
    // Moving within the same quadrant asks for no repaint.
    if (kind == m_view.pointedKind)
        return false;
    m_view.pointedKind = kind;
    return true;
}

bool GraphInteraction::overGraph(QPoint point) const {
    const PanePoint at = pointAt(m_layout, point);
    if (at.onPlot())
        return true;
    // The pie circle is only tested when the point is not over a plot.
    return m_layout.pie && m_layout.pie->circle.contains(point);
}

GraphInteraction::KeyResult GraphInteraction::pressKey(int key, const GraphSource& source) {
    const bool yearGraph = !m_view.overview && m_view.state.graphKind != GraphKind::Pie;
    KeyResult result;
    switch (key) {
    case Qt::Key_L:
        if (!yearGraph)
            return result;
        // Anything other than OnTop, including Hidden, becomes OnTop; OnTop becomes Under.
        m_view.legend = m_view.legend == LegendPlacement::OnTop ? LegendPlacement::Under
                                                                : LegendPlacement::OnTop;
        result.repaint = true;
        return result;
    case Qt::Key_N:
        // Pressing N while the legend is already hidden asks for no repaint.
        if (!yearGraph || m_view.legend == LegendPlacement::Hidden)
            return result;
        m_view.legend = LegendPlacement::Hidden;
        result.repaint = true;
        return result;
    case Qt::Key_Left:
    case Qt::Key_Right:
        moveYear(key == Qt::Key_Left ? -1 : 1, source);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and down do nothing outside the overview.
        if (!m_view.overview)
            return result;
        moveQuadrant(key == Qt::Key_Up ? -1 : 1);
        break;
    default:
        return result;
    }
    result.repaint = true;
    // After an arrow key the pointer is moved onto the newly chosen year or quadrant.
    result.pointer = pointerAtSelectedYear();
    return result;
}

void GraphInteraction::moveYear(int step, const GraphSource& source) {
    GraphState& state = m_view.state;
    const GraphData data(source.tables, source.scenario, state);
    if (data.yearCount() == 0)
        return;
    const int first = data.tableYear(0);
    const int last = data.tableYear(data.yearCount() - 1);
    // The inner clamp first brings a year outside the window back inside, then the step is
    // applied. For example, with first 3, last 10 and selected 15, a step of -1 gives 9.
    state.selectedYear =
        std::clamp(std::clamp(state.selectedYear, first, last) + step, first, last);
    m_view.yearMarked = true;
}

void GraphInteraction::moveQuadrant(int step) {
    const auto* found =
        std::find(std::begin(kOverviewKinds), std::end(kOverviewKinds), m_view.pointedKind);
    // A pointed kind that is not among the overview kinds counts as the first quadrant.
    const int index = found == std::end(kOverviewKinds)
                          ? 0
                          : static_cast<int>(found - std::begin(kOverviewKinds));
    // The clamp stops at the first and third kinds without wrapping: Up on NetWorth stays on
    // NetWorth.
    m_view.pointedKind = kOverviewKinds[std::clamp(index + step, 0, 2)];
}

std::optional<QPoint> GraphInteraction::pointerAtSelectedYear() const {
    const GraphKind kind = m_view.overview ? m_view.pointedKind : m_view.state.graphKind;
    for (const PlotArea& plot : m_layout.plots) {
        if (plot.kind != kind)
            continue;
        const PlotFrame& frame = plot.frame;
        // The selected year is made relative to the window's first year; a year outside the plot
        // gives no pointer.
        const int year = m_view.state.selectedYear - m_view.state.firstYear;
        if (year < 0 || year >= frame.years)
            return std::nullopt;
        // Line plots point at the year's left edge and other plots at the middle of its slot, at
        // half the plot's height.
        const int x = frame.yearLeft(year) + (plot.lines ? 0 : frame.yearWidth / 2);
        return QPoint(x, frame.base - frame.height / 2);
    }
    return std::nullopt;
}

void GraphInteraction::setStyle(ChartStyle style) {
    GraphState& state = m_view.state;
    setChartStyle(state, style);
    // While the pie is shown, choosing a style returns to the year graph the pie was taken from.
    if (state.graphKind == GraphKind::Pie)
        state.graphKind = static_cast<GraphKind>(state.pieSource);
}

bool GraphInteraction::pieAvailable() const {
    return !m_view.overview && m_view.state.graphKind != GraphKind::Pie;
}

bool GraphInteraction::showPie() {
    if (!pieAvailable())
        return false;
    GraphState& state = m_view.state;
    // Remembers the year graph the pie replaces, so setStyle can go back to it.
    state.pieSource = static_cast<int>(state.graphKind);
    state.graphKind = GraphKind::Pie;
    return true;
}

void GraphInteraction::showAllYears(const GraphSource& source) {
    // The qualified name calls the free function; an unqualified call would resolve to this
    // member.
    azodiva::showAllYears(m_view.state, source.tables);
}

void GraphInteraction::reset() {
    m_zoomTop = 0;
    m_view.yearMarked = false;
}

} // namespace azodiva
