/*
 * Checks the geometry helpers behind the plots. plotFrame places the value labels, year columns
 * and base line, and the three-dimensional loop gives up width and height for depth. The tests
 * also cover the value and year mappings between data and pixels, the label steps on small plots,
 * and bar order and depth. kMetrics gives a line height L of 15 and a character width w of 7,
 * which the worked numbers below use.
 */
#include "render/PlotFrame.h"

#include "render/AxisLabels.h"
#include "render/BarLayout.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace azodiva {
namespace {

constexpr TextMetrics kMetrics{15, 7};

TEST(PlotFrame, FifteenCharactersForTheValuesAndWholePixelsPerYear) {
    const PlotFrame screen =
        plotFrame(QRect(20, 30, 800, 600), kMetrics, 10, PlotSpacing::Screen, false);
    // Fifteen characters of width 7 leave 105 pixels for the value labels.
    EXPECT_EQ(screen.left, 20 + 15 * 7);
    // 800 - 2w - 15w = 681 pixels for ten years.
    EXPECT_EQ(screen.yearWidth, 68);
    // Ten columns of 68 from left 125.
    EXPECT_EQ(screen.right(), 125 + 680);
    EXPECT_EQ(screen.height, 480);
    // A height of 480 splits into ten ticks of 48.
    EXPECT_EQ(screen.tick(), 48);
    // On screen the base sits six lines above the pane's bottom; in the compact spacing below,
    // three.
    EXPECT_EQ(screen.base, 30 + 600 - 6 * 15);
    EXPECT_EQ(screen.depth, 0);

    const PlotFrame compact =
        plotFrame(QRect(0, 0, 800, 605), kMetrics, 10, PlotSpacing::Compact, false);
    EXPECT_EQ(compact.height, 540) << "605 - 4L, cut to a multiple of 10";
    EXPECT_EQ(compact.base, 605 - 3 * 15);
}

TEST(PlotFrame, ThreeDimensionalBarsGiveUpWidthAndHeightUntilTheirDepthFits) {
    const PlotFrame frame =
        plotFrame(QRect(0, 0, 800, 600), kMetrics, 10, PlotSpacing::Screen, true);
    // Eleven steps of w: 604 pixels give 60 a year, and 105 + 600 + 78 fits left of 786.
    EXPECT_EQ(frame.yearWidth, 60);
    EXPECT_EQ(frame.depth, 78);
    // Depth still fits inside the pane less two character widths.
    EXPECT_LE(frame.right() + frame.depth, 800 - 2 * 7);
    EXPECT_EQ(frame.height, 400) << "480 less 11 * 7, cut to a multiple of 10";
    EXPECT_EQ(frame.base, 600 - 5 * 15);

    // A pane far too narrow stops after forty steps, with a year still a pixel wide.
    const PlotFrame narrow =
        plotFrame(QRect(0, 0, 150, 600), kMetrics, 100, PlotSpacing::Compact, true);
    EXPECT_EQ(narrow.yearWidth, 1);
    // Each of the forty steps takes w from the height: 540 − 280 = 260.
    EXPECT_EQ(narrow.height, 540 - 40 * 7);
}

TEST(PlotFrame, ValuesAndYearsMapToPixelsAndBack) {
    const PlotFrame frame =
        plotFrame(QRect(0, 0, 800, 600), kMetrics, 10, PlotSpacing::Screen, false);
    const AxisScale axis{-100, 110, 1100};
    EXPECT_EQ(valueY(frame, axis, -100), frame.base);
    EXPECT_EQ(valueY(frame, axis, 1000), frame.top());
    // From −100, zero is 100/1100 of 480 pixels up, 43.6, which rounds to 44.
    EXPECT_EQ(valueY(frame, axis, 0), frame.base - 44);
    EXPECT_NEAR(valueAt(frame, axis, valueY(frame, axis, 550)), 550, 1100.0 / 480);
    // NaN lands on the base; infinity is clamped to a million pixels above it.
    EXPECT_EQ(valueY(frame, axis, std::numeric_limits<float>::quiet_NaN()), frame.base);
    EXPECT_EQ(valueY(frame, axis, std::numeric_limits<float>::infinity()), frame.base - 1000000);

    // yearAt is −1 outside [left, right); with columns 68 wide, left + 67 is still year 0 and left
    // + 68 is year 1.
    EXPECT_EQ(yearAt(frame, frame.left - 1), -1);
    EXPECT_EQ(yearAt(frame, frame.left), 0);
    EXPECT_EQ(yearAt(frame, frame.left + 67), 0);
    EXPECT_EQ(yearAt(frame, frame.left + 68), 1);
    EXPECT_EQ(yearAt(frame, frame.right() - 1), 9);
    EXPECT_EQ(yearAt(frame, frame.right()), -1);
}

TEST(AxisLabels, ValueLabelsSkipTicksOnLowPlots) {
    const struct {
        int plotHeight;
        int step;
    } cases[] = {{480, 1}, {150, 1}, {149, 2}, {75, 2}, {74, 3},
                 {30, 3},  {29, 4},  {14, 5},  {-5, 5}};
    // With a line of 15 the step rises as the plot gets lower: 150 labels every tick, 149 every
    // other, and 14 or even a negative height gives 5.
    for (const auto& c : cases)
        EXPECT_EQ(valueLabelStep(c.plotHeight, 15), c.step) << c.plotHeight;
}

TEST(AxisLabels, AgeLabelsSkipYearsOnNarrowPlots) {
    const struct {
        int plotWidth;
        int years;
        int step;
    } cases[] = {{680, 10, 1}, {1300, 60, 1}, {1200, 60, 3}, {480, 60, 5},
                 {200, 60, 7}, {0, 60, 13},   {0, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ageLabelStep(c.plotWidth, c.years, 7), c.step) << c.plotWidth << " " << c.years;
}

TEST(BarLayout, LargestMagnitudeFirstAndAtTheBack) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Sorted by magnitude, largest first; −300 comes before 300 as it is earlier, and NaN goes
    // last.
    EXPECT_EQ(barOrder({100, -300, 0, 300, nan}), (std::vector<int>{1, 3, 0, 2, 4}));
    EXPECT_TRUE(barOrder({}).empty());

    const BarDepth back = barDepth(0, 4, 40);
    // The back bar of four is shifted 39, three depths of 13, while the front bar, index 3, is not
    // shifted.
    EXPECT_DOUBLE_EQ(back.depth, 13);
    EXPECT_DOUBLE_EQ(back.shift, 39);
    EXPECT_DOUBLE_EQ(barDepth(3, 4, 40).shift, 0);
}

} // namespace
} // namespace azodiva
