#pragma once

#include "graphs/GraphData.h"
#include "render/PaintContext.h"
#include "render/PaneChrome.h"
#include "render/PaneLayout.h"
#include "render/PaneView.h"

#include <vector>

namespace azodiva {

/// One year graph: its grid and axes with their labels, and its values as flat bars,
/// three-dimensional bars or lines, in a pane or a quadrant of the overview. The window of
/// years, the style and the zoom come from the graph state.
class YearGraphPainter {
public:
    /// Lays the graph of `kind` out in `pane`: the value range of the window and its axis.
    YearGraphPainter(const PaintContext& context, const GraphState& state, GraphKind kind,
                     const QRect& pane, PlotSpacing spacing);

    /// No years to show: nothing is painted.
    bool empty() const { return m_area.frame.years == 0; }
    const PlotArea& area() const { return m_area; }
    /// The series with their colours, first series first.
    std::vector<LegendEntry> legend() const;

    /// The grid, the zero line and the value axis, and their labels.
    void paintAxes() const;
    /// The values of every year of the window.
    void paintData() const;
    /// The highest point (the smallest y) that the values reach in the years between the x
    /// of `from` and `to`; the zero line where they reach nothing higher.
    int highestPoint(int from, int to) const;
    /// A dashed line through year `tableYear` (an index into the year summaries), when it is
    /// in the window.
    void markYear(int tableYear) const;

private:
    int tickLength() const { return m_context.printing() ? 16 : 4; }
    int zeroY() const;
    std::vector<float> yearValues(int year) const;
    float shownValue(float value) const;
    void paintGrid() const;
    void paintDepthGrid() const;
    void paintValueLabels() const;
    void paintAgeLabels() const;
    void paintFlatBars() const;
    void paintThreeDimensionalBars() const;
    void paintLines() const;

    const PaintContext& m_context;
    GraphData m_data;
    GraphKind m_kind;
    ChartStyle m_style;
    bool m_zoomed;
    PlotArea m_area;
};

} // namespace azodiva
