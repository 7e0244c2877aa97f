/*
 * Paints the fixture's run into images and checks pixels: which series colours appear and where,
 * and how labels and grid lines thin out on small panes. It also covers the three-dimensional,
 * line, zoomed and pie styles, the overview with its summary, legend placement, and print against
 * screen. Colours are compared exactly, so the fixed font and the black starting image matter.
 * Positions are worked out from the painted layout through frame(), axis() and valueY rather than
 * fixed pixels.
 */
#include "PaintFixture.h"
#include "graphs/GraphColours.h"
#include "graphs/ZoomWindow.h"
#include "render/AxisLabels.h"
#include "render/PaneChrome.h"

#include <cmath>
#include <numbers>

namespace azodiva {
namespace {

using GraphPainterTest = test::PaintFixture;

// The first six series colours by position; kWhite is the background and kFace the grey of the
// legend and summary boxes.
const Rgb kBlue = seriesColour(0);
const Rgb kRed = seriesColour(1);
const Rgb kYellow = seriesColour(2);
const Rgb kPurple = seriesColour(3);
const Rgb kGreen = seriesColour(4);
const Rgb kWine = seriesColour(5);
const Rgb kWhite{255, 255, 255};
const Rgb kFace{240, 240, 240};

// Any unpainted pixel, still black from the fixture, makes this false.
bool allWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

/// Runs of columns with dark pixels in a band of rows, glyphs closer than 5 pixels joined.
int inkRuns(const QImage& image, int top, int bottom, int left, int right) {
    constexpr int kJoined = 5;
    int runs = 0;
    // gap starts at kJoined so that ink in the very first column starts a run.
    int gap = kJoined;
    for (int x = left; x <= right; ++x) {
        bool ink = false;
        for (int y = top; y <= bottom && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 96;
        // A run starts only after at least five clear columns; any ink resets the gap.
        if (ink && gap >= kJoined)
            ++runs;
        gap = ink ? 0 : gap + 1;
    }
    return runs;
}

TEST_F(GraphPainterTest, SeriesColoursStandWhereTheirValuesAre) {
    const QImage image = paint({800, 600});
    ASSERT_EQ(layout.plots.size(), 1u);
    // Net worth and investments have values; the other totals are 0 every year.
    EXPECT_TRUE(hasColour(image, kBlue));
    EXPECT_TRUE(hasColour(image, kRed));
    for (Rgb none : {kYellow, kPurple, kGreen, kWine})
        EXPECT_FALSE(hasColour(image, none));
    // In year 5 the smaller investment bar (600) stands in front of net worth (6000).
    const int x = frame().yearLeft(5) + frame().yearWidth / 2;
    const int zero = valueY(frame(), axis(), 0);
    // At the centre of year 5 the zero line has red just above it, blue lies just under the 600
    // top, and just under 6000 there is background.
    EXPECT_EQ(rgbAt(image, x, zero - 2), kRed);
    EXPECT_EQ(rgbAt(image, x, valueY(frame(), axis(), 600) - 3), kBlue);
    EXPECT_EQ(rgbAt(image, x, valueY(frame(), axis(), 6000) - 3), kWhite);
}

TEST_F(GraphPainterTest, APlanWithoutAccountsOrYearsPaintsAnEmptyPane) {
    // With no accounts the painter leaves a white pane and no plots, and so it does with accounts
    // but no years.
    f.scenario().accountTable.accountCount = 0;
    EXPECT_TRUE(allWhite(paint({400, 300})));
    EXPECT_TRUE(layout.plots.empty());

    f.scenario().accountTable.accountCount = 2;
    f.tables().yearCount = 0;
    EXPECT_TRUE(allWhite(paint({400, 300})));
}

TEST_F(GraphPainterTest, ALowPaneLabelsEveryOtherTick) {
    // Groups with no named group: an empty plot whose labels nothing covers.
    view.state.graphKind = GraphKind::Groups;
    for (const int height : {600, 230}) {
        const QImage image = paint({800, height});
        const PlotFrame& plot = frame();
        // At height 600 every tick is labelled; at 230 the step is 2, so only ticks 0, 2, … 10
        // have ink beside them.
        const int step = valueLabelStep(plot.height, QFontMetrics(graphFont()).lineSpacing());
        EXPECT_EQ(step, height == 600 ? 1 : 2) << height;
        for (int i = 0; i <= 10; ++i) {
            const int y = plot.base - i * plot.tick();
            // A three-row band around each tick, between the pane's edge and the axis, where its
            // label would stand.
            const QRect labelRows(8, y - 1, plot.left - 12, 3);
            EXPECT_EQ(countDark(image, labelRows) > 0, i % step == 0) << height << " tick " << i;
        }
    }
}

TEST_F(GraphPainterTest, SixtyYearsOnANarrowPaneLabelEveryFifthAgeAndGridEveryYear) {
    // Sixty years from age 30, on a pane too narrow to label each one.
    f.addYears(30, 60);
    view.state.yearCount = 60;
    view.state.graphKind = GraphKind::Groups;
    const QImage image = paint({600, 400});
    const PlotFrame& plot = frame();
    const int step = ageLabelStep(plot.width(), 60, QFontMetrics(graphFont()).averageCharWidth());
    ASSERT_EQ(step, 5);
    // The band just below the base where age labels stand, ten pixels past each end of the plot.
    const int labels =
        inkRuns(image, plot.base + 4, plot.base + 14, plot.left - 10, plot.right() + 10);
    EXPECT_EQ(labels, 12) << "ages 30, 35, ... 85";
    // One grey line at the right edge of every year.
    const QRect gridRow(plot.left + 1, plot.base - plot.tick() / 2, plot.width(), 1);
    // The row sits halfway up the first tick, where bars of the empty groups graph cannot cover
    // the grid.
    EXPECT_EQ(countColour(image, kGridColour, gridRow), 60);
}

TEST_F(GraphPainterTest, ThreeDimensionalFlowGraphsLeaveOutTheLastYear) {
    setChartStyle(view.state, ChartStyle::ThreeDimensionalBars);
    const struct {
        GraphKind kind;
        // A member pointer picks which total gets 300 every year.
        float YearSummary::*total;
        bool lastYearDrawn;
    } cases[] = {{GraphKind::Incoming, &YearSummary::totalIncoming, false},
                 {GraphKind::NetWorth, &YearSummary::netWorth, true}};
    for (const auto& c : cases) {
        view.state.graphKind = c.kind;
        for (int i = 0; i < 10; ++i) {
            // Each year is cleared first so only the chosen total has values.
            year(i) = YearSummary{};
            year(i).age = static_cast<float>(60 + i);
            year(i).*c.total = 300;
        }
        const QImage withLastYear = paint({800, 600});
        EXPECT_TRUE(hasColour(withLastYear, kBlue));
        year(9).*c.total = 0;
        // Clearing year 9 changes the picture only where the last year is drawn: net worth does,
        // incoming does not.
        EXPECT_EQ(paint({800, 600}) != withLastYear, c.lastYearDrawn) << static_cast<int>(c.kind);
    }
}

TEST_F(GraphPainterTest, LinesJoinEachSeriesThroughItsYears) {
    setChartStyle(view.state, ChartStyle::Lines);
    const QImage image = paint({800, 600});
    for (int yearIndex : {0, 4, 9}) {
        // Line points stand at a year's left edge, not its centre; each check looks in a 5 by 5
        // box around the expected value.
        const int x = frame().yearLeft(yearIndex);
        const auto n = static_cast<float>(yearIndex + 1);
        EXPECT_TRUE(
            hasColour(image, kBlue, QRect(x - 2, valueY(frame(), axis(), 1000 * n) - 2, 5, 5)));
        EXPECT_TRUE(
            hasColour(image, kRed, QRect(x - 2, valueY(frame(), axis(), 100 * n) - 2, 5, 5)));
    }
}

TEST_F(GraphPainterTest, AZoomCutsTheBarsAtTheTopOfItsAxis) {
    // Ages 62 to 69 give eight years under a top of 3000. Net worth there runs from 3000 to 10000,
    // so no blue may rise above the plot, yet the last year is still blue just under the top.
    ASSERT_TRUE(zoomToAges(view.state, f.tables(), 62, 69, 3000));
    const QImage image = paint({800, 600});
    const PlotFrame& plot = frame();
    EXPECT_EQ(plot.years, 8);
    EXPECT_FALSE(hasColour(image, kBlue, QRect(plot.left, 0, plot.width(), plot.top() - 1)));
    EXPECT_TRUE(
        hasColour(image, kBlue, QRect(plot.yearLeft(7), plot.top() + 1, plot.yearWidth, 2)));
}

TEST_F(GraphPainterTest, ThePieGivesEachSliceItsShareOfTheCircle) {
    // Year 3 totals 1000 in the pie: 300, 100 and 600, coloured as series 1, 2 and 5.
    year(3).investmentTotal = 300;
    year(3).taxFreeTotal = 100;
    year(3).equityTotal = 600;
    view.state.graphKind = GraphKind::Pie;
    view.state.pieSource = 1;
    view.state.selectedYear = 3;
    const QImage image = paint({800, 600});
    ASSERT_TRUE(layout.pie);
    const QRect circle = layout.pie->circle;
    ASSERT_GT(circle.width(), 100);
    EXPECT_EQ(layout.pie->pie.total, 1000);
    auto at = [&](double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        const QPointF centre = QRectF(circle).center();
        // Sampling at two thirds of the radius keeps away from the outline.
        const double r = circle.width() / 3.0;
        return rgbAt(image, static_cast<int>(centre.x() + r * std::cos(radians)),
                     static_cast<int>(centre.y() - r * std::sin(radians)));
    };
    // Counter-clockwise from three o'clock: 30 %, 10 %, 60 %.
    EXPECT_EQ(at(54), kRed);
    EXPECT_EQ(at(126), kYellow);
    EXPECT_EQ(at(250), kWine);
    // Series 3 and 4 have no share, so their colours must not show in the circle.
    EXPECT_FALSE(hasColour(image, kPurple, circle));
    EXPECT_FALSE(hasColour(image, kGreen, circle));
}

TEST_F(GraphPainterTest, TheOverviewHasThreeGraphsASummaryAndNoLegend) {
    view.overview = true;
    view.legend = LegendPlacement::OnTop;
    const QImage plain = paint({900, 700});
    ASSERT_EQ(layout.plots.size(), 3u);
    EXPECT_EQ(layout.plots[0].kind, GraphKind::NetWorth);
    EXPECT_EQ(layout.plots[1].kind, GraphKind::Incoming);
    EXPECT_EQ(layout.plots[2].kind, GraphKind::Outgoing);
    EXPECT_EQ(view.state.overviewState, 4);
    // The summary's box, and no legend's; text edges hold a few pixels of that grey too.
    EXPECT_LT(countColour(plain, kFace, QRect(0, 0, 900, 350)), 100);
    EXPECT_LT(countColour(plain, kFace, QRect(450, 350, 450, 350)), 100);
    EXPECT_GT(countColour(plain, kFace, QRect(0, 350, 450, 350)), 2000);

    view.darkerSummaryText = true;
    const QImage darker = paint({900, 700});
    const QRect summary(0, 350, 450, 350);
    // Darker summary text must add more than a quarter to the dark pixels there, and leave the
    // graphs above unchanged.
    EXPECT_GT(countDark(darker, summary), countDark(plain, summary) * 5 / 4);
    EXPECT_EQ(countDark(darker, QRect(0, 0, 900, 350)), countDark(plain, QRect(0, 0, 900, 350)));
}

TEST_F(GraphPainterTest, TheLegendStandsOnTopOfTheDataUnderItOrNowhere) {
    // On a low pane bars as tall on the left as on the right reach into the legend wherever
    // it stands. (Text edges hold a few pixels of the legend's grey too.)
    const QSize low(800, 400);
    // Net worth of 10000 every year makes the bars tall across the whole width.
    for (int i = 0; i < 10; ++i)
        year(i).netWorth = 10000;
    view.legend = LegendPlacement::OnTop;
    const int onTop = countColour(paint(low), kFace);
    EXPECT_GT(onTop, 2000);
    view.legend = LegendPlacement::Hidden;
    EXPECT_LT(countColour(paint(low), kFace), 100);
    view.legend = LegendPlacement::Under;
    // Under the data, the bars cover part of the legend's box, so at least 100 fewer face pixels
    // show than on top.
    EXPECT_LT(countColour(paint(low), kFace), onTop - 100);
}

TEST_F(GraphPainterTest, PrintedGraphsHaveTheirTitleAndNoScreenFrame) {
    const QImage screen = paint({800, 600});
    const QImage printed = paint({800, 600}, PaintTarget::Print);
    // The drop shadow along the right edge of the screen's frame.
    EXPECT_EQ(rgbAt(screen, 795, 300), kGridColour);
    EXPECT_EQ(rgbAt(printed, 795, 300), kWhite);
    // The title centred at the top; no information lines at the bottom.
    EXPECT_GT(countDark(printed, QRect(340, 0, 120, 14)), 0);
    EXPECT_EQ(countDark(printed, QRect(200, 585, 400, 14)), 0);
    EXPECT_GT(countDark(screen, QRect(200, 585, 400, 14)), 0);
}

} // namespace
} // namespace azodiva
