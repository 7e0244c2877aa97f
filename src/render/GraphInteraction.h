#pragma once

#include "render/PaintContext.h"
#include "render/PaneLayout.h"
#include "render/PaneView.h"

#include <QPoint>
#include <optional>

namespace azodiva {

/// What the graph pane does with the mouse and the keys, apart from any window: the widget
/// hands each event over and paints again (and moves the pointer) as told.
///
/// - A click chooses the year under the pointer, for the pie and as the first age of a zoom,
///   and the value under it as the top of the zoom's value axis.
/// - Shift with the right button zooms from the chosen year (or the window's first year) to
///   the year under the pointer; again, it shows every year.
/// - L shows the legend (on top of the data) and moves it between on top and under the data;
///   N hides it.
/// - The arrow keys move the chosen year; in the overview up and down move between quadrants.
/// - Hovering over a quadrant of the overview makes its figures the summary's.
class GraphInteraction {
public:
    explicit GraphInteraction(PaneView& view) : m_view(view) {}

    /// Where the last paint put things.
    void setLayout(PaneLayout layout) { m_layout = std::move(layout); }
    const PaneLayout& layout() const { return m_layout; }

    /// Each returns true when the pane must be painted again.
    bool click(QPoint point, const GraphSource& source);
    bool toggleZoom(QPoint point, const GraphSource& source);
    bool hover(QPoint point);

    struct KeyResult {
        bool repaint = false;
        /// Where the pointer should go, in pane coordinates.
        std::optional<QPoint> pointer;
    };
    KeyResult pressKey(int key, const GraphSource& source);

    /// Whether the point is over a plot or the pie, where the pointer becomes a cross.
    bool overGraph(QPoint point) const;

    /// The context menu's choices.
    void setStyle(ChartStyle style);
    /// The pie of the chosen year in place of the year graph; not in the overview.
    bool showPie();
    bool pieAvailable() const;
    void showAllYears(const GraphSource& source);
    /// Forgets the chosen year and zoom top, as a new folder starts.
    void reset();

private:
    void moveYear(int step, const GraphSource& source);
    void moveQuadrant(int step);
    std::optional<QPoint> pointerAtSelectedYear() const;

    PaneView& m_view;
    PaneLayout m_layout;
    /// The value clicked last, the top of the next zoom; 0 when none was chosen.
    float m_zoomTop = 0;
};

} // namespace azodiva
