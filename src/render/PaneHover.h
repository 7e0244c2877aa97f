#pragma once

#include "render/PaintContext.h"
#include "render/PaneLayout.h"

#include <QStringList>

namespace azodiva {

/// What lies under a point of the pane, by the layout of the last paint.
struct PanePoint {
    /// The plot under the point (an index into the layout's plots), or -1.
    int plot = -1;
    /// The year of the window under the point, or -1.
    int year = -1;
    /// The value at the point's height on the plot's axis.
    float value = 0;
    /// The pie slice under the point, or -1.
    int slice = -1;

    bool onPlot() const { return plot >= 0 && year >= 0; }
};

/// Matches `point` to a year and a value of a plot, or to a slice of the pie. Lines are
/// matched to the nearest year's point, bars to the year they stand in.
PanePoint pointAt(const PaneLayout& layout, QPoint point);

/// The lines of the box that shows the value under `point`: the age, then the series whose
/// bar (or line) is under it with its value; for a pie, the slice, its value and its share.
/// Empty when nothing with a value is under it.
QStringList hoverLines(const PaneLayout& layout, const GraphSource& source, const GraphState& state,
                       QPoint point);

} // namespace azodiva
