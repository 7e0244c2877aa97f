#pragma once

#include "render/PaintContext.h"
#include "render/PaneLayout.h"
#include "render/PaneView.h"

#include <QFont>

namespace azodiva {

/// Paints the graph pane onto any QPainter: the window's pane, a QImage, a PDF or a printer
/// page, so that all of them show the same graph.
class GraphPainter {
public:
    /// `font` is the graph font; its metrics on the painter's device set every measure.
    GraphPainter(QPainter& painter, const GraphSource& source, const QFont& font,
                 PaintTarget target);

    /// Paints `view` into `pane`: white, then (on screen) the pane's framed box, then the
    /// overview, the pie of the selected year, or the current year graph with its legend and
    /// the run's information lines (on paper, its title instead). A Scenario without accounts,
    /// or a run without years, leaves the pane white. The axis of a single year graph is kept
    /// in the view's state. Returns where things went, for the mouse.
    PaneLayout paint(const QRect& pane, PaneView& view);

    TextMetrics metrics() const { return m_metrics; }

private:
    void paintYearGraph(const PaintContext& context, PaneView& view, const QRect& pane,
                        PaneLayout& layout);
    void paintInformationLines(const QRect& pane, bool leftAligned);

    QPainter& m_painter;
    const GraphSource& m_source;
    QFont m_font;
    PaintTarget m_target;
    TextMetrics m_metrics;
};

/// Whether a pane shows anything: the Scenario has accounts and the run recorded years.
bool hasGraph(const GraphSource& source);

} // namespace azodiva
