/*
 * Lays out the plot of a year graph inside its pane, using the font's line height and character
 * width, and maps between values and pixel heights and between x positions and years. plotFrame
 * fixes the axis position, base, height, year width and, for three-dimensional graphs, the depth.
 * valueY, valueAt and yearAt read only that frame and an axis, so they must be given the same
 * frame the plot was drawn in.
 */
#include "render/PlotFrame.h"

#include <algorithm>
#include <cmath>

namespace azodiva {

namespace {

// Caps the narrowing loop, so a pane too narrow for any depth still ends it.
constexpr int kMostNarrowings = 40;

// Truncated to an int; for example, a year width of 20 gives a depth of 26.
int threeDimensionalDepth(int yearWidth) {
    return static_cast<int>(1.3 * yearWidth);
}

} // namespace

PlotFrame plotFrame(const QRect& pane, TextMetrics metrics, int years, PlotSpacing spacing,
                    bool threeDimensional) {
    // Both measures are at least 1, so a zero-sized font still gives positive spacing.
    const int L = std::max(metrics.lineHeight, 1);
    const int w = std::max(metrics.charWidth, 1);
    PlotFrame frame;
    frame.years = std::max(years, 0);
    // Example: pane left 0, width 800, w 8 gives left 120, right 784 and usable 664; with 10 years
    // each year is 66 wide.
    frame.left = pane.left() + 15 * w;
    const int right = pane.left() + pane.width() - 2 * w;
    int usable = right - frame.left;
    const bool screen = spacing == PlotSpacing::Screen;
    int height = pane.height() - (screen ? 8 : 4) * L;
    const int baseLines = screen ? (threeDimensional ? 5 : 6) : 3;
    frame.base = pane.top() + pane.height() - baseLines * L;

    // Zero years give a width of 1 and no division. A pane narrower than the years also gives 1
    // each, so the plot can run past `right`.
    auto yearWidth = [&] { return frame.years > 0 ? std::max(usable / frame.years, 1) : 1; };
    frame.yearWidth = yearWidth();
    if (threeDimensional) {
        // Each pass takes w off both width and height and recomputes the year width. With the
        // example (usable 664, 10 years, w 8), nine passes still need 120+590+76=786 pixels. The
        // tenth gives width 58 and 120+580+75=775, which fits, and the height has lost 80.
        for (int i = 0; i < kMostNarrowings && frame.left + frame.yearWidth * frame.years +
                                                       threeDimensionalDepth(frame.yearWidth) >
                                                   right;
             ++i) {
            usable -= w;
            height -= w;
            frame.yearWidth = yearWidth();
        }
        frame.depth = threeDimensionalDepth(frame.yearWidth);
    }
    // Rounded down to a multiple of 10, so tick() divides exactly; for example, 437 becomes 430.
    // It is never below 10.
    frame.height = std::max(height / 10 * 10, 10);
    return frame;
}

int valueY(const PlotFrame& frame, const AxisScale& axis, float value) {
    // A zero range counts as 1, so there is no division by zero.
    const double range = axis.range != 0 ? axis.range : 1.0;
    double offset =
        (static_cast<double>(value) - static_cast<double>(axis.min)) / range * frame.height;
    // Values no plan holds (not a number, or far off the axis) still give a pixel to draw at.
    if (std::isnan(offset))
        offset = 0;
    // The clamp keeps lround inside int range, and NaN is drawn at the base. Example: min 0, range
    // 100, height 300 and value 50 give offset 150, so y is base-150.
    return frame.base - static_cast<int>(std::lround(std::clamp(offset, -1e6, 1e6)));
}

float valueAt(const PlotFrame& frame, const AxisScale& axis, int y) {
    // A zero height returns the minimum instead of dividing.
    if (frame.height <= 0)
        return axis.min;
    // With the same example, y = base-150 gives 0 + 150/300 × 100 = 50. Heights above the top are
    // not clamped and give values beyond the maximum.
    return static_cast<float>(axis.min + static_cast<double>(frame.base - y) / frame.height *
                                             static_cast<double>(axis.range));
}

int yearAt(const PlotFrame& frame, int x) {
    // x at right() itself already counts as outside the plot.
    if (frame.years <= 0 || x < frame.left || x >= frame.right())
        return -1;
    return (x - frame.left) / frame.yearWidth;
}

} // namespace azodiva
