#include "graphs/AxisScale.h"

#include "graphs/GraphLabels.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace azodiva {
namespace {

TEST(AxisScale, ExamplesScaleToTheirAxes) {
    const struct {
        float min, max;
        float axisMin, step, range;
    } cases[] = {
        {0, 5000, 0, 605, 6050},
        {0, 1000, 0, 121, 1210},
        {0, 9999, 0, 1210, 12100},
        {-250, 5000, -633.6f, 633.6f, 6336},
        {0, 0, 0, 0.01f, 0.1f},
        // A largest value of 1 reduces no further and scales like 10; 0 is beyond nine
        // steps of -1000.       {0, 1, 0, 1.21f, 12.1f},
        {-1000, 0, -1000, 110, 1100},
        {200, 400, 0, 48.4f, 484},
    };
    for (const auto& c : cases) {
        const AxisScale axis = scaleAxis(c.min, c.max);
        EXPECT_FLOAT_EQ(axis.min, c.axisMin) << c.min << ".." << c.max;
        EXPECT_FLOAT_EQ(axis.step, c.step) << c.min << ".." << c.max;
        EXPECT_FLOAT_EQ(axis.range, c.range) << c.min << ".." << c.max;
        EXPECT_FALSE(std::signbit(axis.min) && axis.min == 0) << "negative zero";
    }
}

TEST(AxisScale, ANegativeBottomPutsZeroOnATickAndTheTopAboveTheLargestValue) {
    for (const float min : {-1.0f, -37.5f, -250.0f, -4100.0f, -99999.0f}) {
        for (const float max : {0.0f, 10.0f, 5000.0f, 123456.0f}) {
            const AxisScale axis = scaleAxis(min, max);
            EXPECT_LE(axis.min, min) << min << ".." << max;
            EXPECT_GE(axis.min + axis.range * 1.0001f, max) << min << ".." << max;
            // Nine steps up from the bottom must reach 0 for it to fall on a tick.
            if (max < -min)
                continue;
            const float ticks = -axis.min / axis.step;
            EXPECT_NEAR(ticks, std::round(ticks), 1e-3f) << min << ".." << max;
        }
    }
}

// Three tenths below -100 end at -130: the axis would cut off everything below it.
TEST(AxisScale, TheBottomReachesASmallestValueThatThreeStepsMiss) {
    const AxisScale axis = scaleAxis(-199, 10);
    EXPECT_LE(axis.min, -199);
    EXPECT_GE(axis.min + axis.range, 10);
}

TEST(AxisScale, ValuesThatAreNotFiniteGiveAnAxisAndNoEndlessLoop) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FLOAT_EQ(scaleAxis(nan, nan).range, 0.1f);
    EXPECT_LE(scaleAxis(-inf, 100).min, -1e38f);
    EXPECT_GE(scaleAxis(0, inf).range, 1e38f);
    EXPECT_GE(scaleAxis(0, std::numeric_limits<float>::max()).range, 1e38f);
}

TEST(AxisScale, RoundTicksPrintRound) {
    const AxisScale large = scaleAxis(-330283104, 165141552);
    EXPECT_EQ(axisLabelText(tickValue(large, 0)), "-$366,600,000");
    EXPECT_EQ(axisLabelText(tickValue(large, 9)), "$183,300,000");
    // The tick at zero, whatever rounding leaves of it, shows no sign.
    const AxisScale small = scaleAxis(-264362.969f, 132181.484f);
    EXPECT_EQ(axisLabelText(tickValue(small, 6)), "$0");
}

} // namespace
} // namespace azodiva
