#pragma once

#include "graphs/GraphState.h"

#include <QRect>

namespace azodiva {

/// The measures a graph is laid out in: L, the line height of the graph font (character height
/// and external leading), and w, its average character width.
struct TextMetrics {
    int lineHeight = 1;
    int charWidth = 1;
};

/// Where the plot of a year graph lies in its pane, in pixels.
struct PlotFrame {
    /// The value axis.
    int left = 0;
    /// The width of one year.
    int yearWidth = 1;
    int years = 0;
    /// A multiple of 10: one tick is a tenth of it.
    int height = 10;
    /// The y of the axis bottom.
    int base = 0;
    /// Three-dimensional depth, drawn up and to the right; 0 for flat graphs.
    int depth = 0;

    int width() const { return yearWidth * years; }
    int right() const { return left + width(); }
    int top() const { return base - height; }
    int tick() const { return height / 10; }
    int yearLeft(int year) const { return left + year * yearWidth; }
};

/// How much room a pane leaves below and above its plot.
enum class PlotSpacing {
    /// One graph on screen: the plot is the pane's height less 8 lines, its base 6 lines above
    /// the pane's bottom (5 for three-dimensional bars).
    Screen,
    /// A quadrant of the overview, or a printed graph: less 4 lines, the base 3 lines up.
    Compact,
};

/// The plot of `years` years in `pane`: the value axis 15w in from the left, the years across
/// what is left short of 2w from the right (at least one pixel each). Three-dimensional plots
/// give up w at a time, in width and height, until their depth of 1.3 years fits (at most 40
/// times).
PlotFrame plotFrame(const QRect& pane, TextMetrics metrics, int years, PlotSpacing spacing,
                    bool threeDimensional);

/// The y of `value` on the axis: the base for the axis minimum, the top for its maximum.
int valueY(const PlotFrame& frame, const AxisScale& axis, float value);
/// The value at height `y`; the inverse of valueY.
float valueAt(const PlotFrame& frame, const AxisScale& axis, int y);
/// The year of the window under `x`, or -1 outside the plot.
int yearAt(const PlotFrame& frame, int x);

} // namespace azodiva
