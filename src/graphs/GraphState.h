#pragma once

#include "graphs/GraphKind.h"

namespace azodiva {

/// The value axis: from `min` to `min` + `range`, ten ticks of `step`.
struct AxisScale {
    float min = 0;
    float step = 0.1f;
    float range = 1;
};

/// What the graph folders show, shared by the graph data, the drawing and the main window.
struct GraphState {
    GraphKind graphKind = GraphKind::NetWorth;
    /// 2 for three-dimensional bars, otherwise flat bars.
    int chartStyle = 0;
    /// Each series drawn by itself, as a line.
    bool perSeries = false;
    /// The account folder shown by the Accounts graph (0 for accounts 1-10, ...).
    int accountFolder = 0;
    /// The window of years: indexes into the year summaries.
    int firstYear = 0;
    int yearCount = 0;
    bool zoomed = false;
    float zoomTop = 0;
    int zoomFirstAge = 0;
    int zoomLastAge = 0;
    /// The year whose pie is shown: an index into the year summaries.
    int selectedYear = 0;
    /// The kind whose pie is shown: 1, 2, 3, 4, 5 or 7.
    int pieSource = 1;
    /// 0 normal; 1 to 4 while the four-graph overview draws its quadrants.
    int overviewState = 0;
    AxisScale axis;
};

} // namespace azodiva
