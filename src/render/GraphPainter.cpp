/*
 * Draws the graph pane into any painter and returns the PaneLayout that the mouse code hit-tests.
 * The constructor measures the font once on the painter's device, so screen and print get their
 * own measures. paint fills the pane white and hands it to the overview, the pie or the year
 * graph. A year graph gets its axes, its legend placed under or over the data, the chosen-year
 * mark and the information lines. Painting also writes into the view: overviewState, the year
 * graph's axis and the legend's side.
 */
#include "render/GraphPainter.h"

#include "render/OverviewPainter.h"
#include "render/PaneChrome.h"
#include "render/PiePainter.h"
#include "render/YearGraphPainter.h"

#include <QFontMetrics>

namespace azodiva {

bool hasGraph(const GraphSource& source) {
    return source.scenario.accountCount() > 0 && source.tables.yearCount > 0;
}

GraphPainter::GraphPainter(QPainter& painter, const GraphSource& source, const QFont& font,
                           PaintTarget target)
    : m_painter(painter), m_source(source), m_font(font), m_target(target) {
    const QFontMetrics metrics(m_font, painter.device());
    // Both measures are kept at least 1, so no size built from them collapses to zero.
    m_metrics = {std::max(metrics.lineSpacing(), 1), std::max(metrics.averageCharWidth(), 1)};
}

namespace {

QRect legendAt(const PaintContext& context, const YearGraphPainter& graph, const QRect& pane,
               const std::vector<LegendEntry>& legend, bool left) {
    // The left legend starts two character widths right of the plot's left edge; otherwise
    // legendBox picks its default place.
    return left
               ? legendBox(context, pane, legend, graph.area().frame.left + 2 * context.charWidth())
               : legendBox(context, pane, legend);
}

// At the top right, unless the values stand taller there than at the top left: the legend
// then moves left, so that it hides less of them. True for the left.
bool legendGoesLeft(const PaintContext& context, const YearGraphPainter& graph, const QRect& pane,
                    const std::vector<LegendEntry>& legend) {
    const QRect right = legendAt(context, graph, pane, legend, false);
    // This is how far the legend's bottom reaches below the highest data point in its columns,
    // since y grows downward. For example, a legend bottom of 120 over a point at 100 hides 20
    // pixels. At 0 or less nothing is covered, and the right side is kept.
    const int hiddenRight = right.bottom() - graph.highestPoint(right.left(), right.right());
    if (hiddenRight <= 0)
        return false;
    const QRect left = legendAt(context, graph, pane, legend, true);
    const int hiddenLeft = left.bottom() - graph.highestPoint(left.left(), left.right());
    return hiddenLeft < hiddenRight;
}

} // namespace

PaneLayout GraphPainter::paint(const QRect& pane, PaneView& view) {
    PaneLayout layout;
    layout.pane = pane;
    // save and restore bracket the whole paint, so the font and background mode set here do not
    // outlast the call.
    m_painter.save();
    m_painter.setFont(m_font);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.fillRect(pane, Qt::white);
    if (hasGraph(m_source)) {
        const PaintContext context{m_painter, m_source, m_metrics, m_target};
        if (!context.printing())
            drawFramedBox(m_painter, paneBox(pane), Qt::white);
        m_painter.setPen(Qt::black);
        if (view.overview) {
            layout.plots = paintOverview(context, view, pane);
        } else if (view.state.graphKind == GraphKind::Pie) {
            // overviewState is cleared whenever the overview is not shown.
            view.state.overviewState = 0;
            layout.pie = paintPie(context, view.state, pane);
            m_painter.setPen(Qt::black);
            paintInformationLines(pane, true);
        } else {
            paintYearGraph(context, view, pane, layout);
        }
    }
    m_painter.restore();
    return layout;
}

void GraphPainter::paintYearGraph(const PaintContext& context, PaneView& view, const QRect& pane,
                                  PaneLayout& layout) {
    GraphState& state = view.state;
    state.overviewState = 0;
    const GraphKind kind = state.graphKind;
    if (context.printing())
        drawCentredText(m_painter, pane.center().x(), pane.top(),
                        toText(std::string(graphTitle(kind))));
    const YearGraphPainter graph(context, state, kind, pane,
                                 context.printing() ? PlotSpacing::Compact : PlotSpacing::Screen);
    if (graph.empty())
        return;
    state.axis = graph.area().axis;
    graph.paintAxes();
    const std::vector<LegendEntry> legend = graph.legend();
    // The full view chooses the legend's side; a zoomed view keeps it, so that it does not jump.
    if (!state.zoomed || !view.legendOnLeft)
        view.legendOnLeft = legendGoesLeft(context, graph, pane, legend);
    // The optional side is always set by this point: the line above fills it whenever it is empty.
    const QRect legendPlace = legendAt(context, graph, pane, legend, *view.legendOnLeft);
    // Under is painted before the data, so the data covers it; OnTop is painted after. Hidden
    // paints neither.
    if (view.legend == LegendPlacement::Under)
        drawLegend(context, legendPlace, legend);
    graph.paintData();
    if (view.yearMarked)
        graph.markYear(state.selectedYear);
    if (view.legend == LegendPlacement::OnTop)
        drawLegend(context, legendPlace, legend);
    m_painter.setPen(Qt::black);
    paintInformationLines(pane, false);
    layout.plots.push_back(graph.area());
}

void GraphPainter::paintInformationLines(const QRect& pane, bool leftAligned) {
    // On paper the information lines are left out.
    if (m_target == PaintTarget::Print)
        return;
    const int L = m_metrics.lineHeight;
    for (int i = 0; i < 3; ++i) {
        const QString line = toText(m_source.information[static_cast<std::size_t>(i)]);
        // The three lines are stacked upward from the pane's bottom, 9 pixels above it. For
        // example, with L 15 and a bottom of 399, the tops are 346, 361 and 376.
        const int top = pane.bottom() + 1 - (3 - i) * L - 9;
        if (leftAligned)
            drawTextAt(m_painter, pane.left() + 8, top, line);
        else
            drawCentredText(m_painter, pane.center().x(), top, line);
    }
}

} // namespace azodiva
