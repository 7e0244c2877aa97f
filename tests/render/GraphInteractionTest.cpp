/*
 * Tests GraphInteraction, which turns clicks, hovers and key presses into changes of a PaneView,
 * on the fixture's ten-year run of ages 60 to 69. Each test first paints through show() so that
 * the interaction holds the layout it hit-tests. It then aims at years through the plot's own
 * pixel mapping. Calls give back whether something changed, or a result with a repaint flag and an
 * optional new pointer position, and the tests check that along with the view's state.
 */
#include "render/GraphInteraction.h"

#include "PaintFixture.h"
#include "graphs/ValueRange.h"
#include "render/OverviewPainter.h"
#include "render/PaneHover.h"

namespace azodiva {
namespace {

class GraphInteractionTest : public test::PaintFixture {
protected:
    /// Paints and hands the layout to the interaction, as the pane does.
    void show() {
        // The layout comes from painting, so any change that alters the plots needs show() again
        // before at() computes points.
        paint({800, 600});
        interaction.setLayout(layout);
    }
    /// The middle of year `yearIndex`'s column, at the height of `value`.
    QPoint at(int yearIndex, float value, std::size_t plot = 0) const {
        // Reads the interaction's copy of the layout, so the points match what it hit-tests.
        const PaneLayout& painted = interaction.layout();
        const PlotFrame& frame = painted.plots.at(plot).frame;
        return {frame.yearLeft(yearIndex) + frame.yearWidth / 2,
                valueY(frame, painted.plots.at(plot).axis, value)};
    }

    // Built on the fixture's view, so its changes can be read back from view.state.
    GraphInteraction interaction{view};
};

TEST_F(GraphInteractionTest, AClickChoosesTheYearUnderThePointer) {
    show();
    // The corner lies outside every year column, so the click changes nothing and marks no year.
    EXPECT_FALSE(interaction.click({5, 5}, source()));
    EXPECT_FALSE(view.yearMarked);
    EXPECT_TRUE(interaction.click(at(3, 500), source()));
    EXPECT_EQ(view.state.selectedYear, 3);
    EXPECT_TRUE(view.yearMarked);
}

TEST_F(GraphInteractionTest, ShiftRightZoomsFromTheChosenYearWithTheChosenTop) {
    show();
    // Year 2 is age 62 and year 6 age 66, so the zoom covers five years. Its top follows the
    // height of the click that chose the year, within a few pixels' worth of value.
    ASSERT_TRUE(interaction.click(at(2, 2500), source()));
    ASSERT_TRUE(interaction.toggleZoom(at(6, 100), source()));
    const GraphState& state = view.state;
    EXPECT_TRUE(state.zoomed);
    EXPECT_EQ(state.zoomFirstAge, 62);
    EXPECT_EQ(state.zoomLastAge, 66);
    EXPECT_EQ(state.firstYear, 2);
    EXPECT_EQ(state.yearCount, 5);
    EXPECT_NEAR(state.zoomTop, 2500, 30);
    EXPECT_FALSE(view.yearMarked);

    // Again: every year, no zoom.
    show();
    ASSERT_TRUE(interaction.toggleZoom(at(1, 100), source()));
    EXPECT_FALSE(state.zoomed);
    EXPECT_EQ(state.firstYear, 0);
    EXPECT_EQ(state.yearCount, 10);
}

TEST_F(GraphInteractionTest, WithoutAChosenYearTheZoomStartsAtTheWindowAndFitsItsValues) {
    show();
    // With no chosen year the window runs from the first shown year, age 60, to the pointed year
    // 4, age 64. The top is the largest net worth there, year 4's 1000 × 5.
    ASSERT_TRUE(interaction.toggleZoom(at(4, 100), source()));
    EXPECT_EQ(view.state.zoomFirstAge, 60);
    EXPECT_EQ(view.state.zoomLastAge, 64);
    EXPECT_EQ(view.state.zoomTop, 5000) << "the largest net worth of ages 60 to 64";
}

TEST_F(GraphInteractionTest, AZoomNeedsTwoYearsAndAYearGraph) {
    show();
    // Choosing year 4 and zooming at year 4 would give a single year, which is refused.
    interaction.click(at(4, 100), source());
    EXPECT_FALSE(interaction.toggleZoom(at(4, 100), source()));
    EXPECT_FALSE(view.state.zoomed);
    // A point off the plot is refused too.
    EXPECT_FALSE(interaction.toggleZoom({3, 3}, source()));

    // Taken while the year plot is still laid out, since the pie's layout has no year columns for
    // at() to use.
    const QPoint yearOne = at(1, 100);
    ASSERT_TRUE(interaction.showPie());
    show();
    EXPECT_FALSE(interaction.toggleZoom(yearOne, source()));
    // The overview is a year graph but holds three plots, and zooming is refused there as well.
    view.state.graphKind = GraphKind::NetWorth;
    view.overview = true;
    show();
    EXPECT_FALSE(interaction.toggleZoom(at(1, 100), source()));
}

TEST_F(GraphInteractionTest, LShowsAndMovesTheLegendAndNHidesIt) {
    view.legend = LegendPlacement::OnTop;
    const struct {
        int key;
        LegendPlacement after;
    } presses[] = {{Qt::Key_L, LegendPlacement::Under},
                   {Qt::Key_L, LegendPlacement::OnTop},
                   {Qt::Key_N, LegendPlacement::Hidden},
                   {Qt::Key_L, LegendPlacement::OnTop}};
    for (const auto& press : presses) {
        EXPECT_TRUE(interaction.pressKey(press.key, source()).repaint);
        EXPECT_EQ(view.legend, press.after);
    }
    // Neither in the overview nor in a pie.
    view.overview = true;
    EXPECT_FALSE(interaction.pressKey(Qt::Key_N, source()).repaint);
    EXPECT_EQ(view.legend, LegendPlacement::OnTop);
}

TEST_F(GraphInteractionTest, ArrowsMoveTheChosenYearAndThePointerWithinTheWindow) {
    show();
    // Year 9 is the last of ten, so a second Right leaves it there.
    view.state.selectedYear = 8;
    auto result = interaction.pressKey(Qt::Key_Right, source());
    EXPECT_TRUE(result.repaint);
    EXPECT_EQ(view.state.selectedYear, 9);
    // The pointer is moved to the centre of the new year's column, the same x that at() gives.
    ASSERT_TRUE(result.pointer);
    EXPECT_EQ(result.pointer->x(), at(9, 0).x());
    interaction.pressKey(Qt::Key_Right, source());
    EXPECT_EQ(view.state.selectedYear, 9);
    interaction.pressKey(Qt::Key_Left, source());
    EXPECT_EQ(view.state.selectedYear, 8);
    // Up and Down only move between the overview's quadrants, so in a single graph they do
    // nothing.
    EXPECT_FALSE(interaction.pressKey(Qt::Key_Up, source()).repaint) << "no quadrants here";
}

TEST_F(GraphInteractionTest, TheOverviewFollowsThePointerBetweenQuadrants) {
    view.overview = true;
    show();
    // Plot 0 is net worth, 1 incoming and 2 outgoing.
    ASSERT_EQ(interaction.layout().plots.size(), 3u);
    EXPECT_TRUE(interaction.hover(at(5, 100, 2)));
    EXPECT_EQ(view.pointedKind, GraphKind::Outgoing);
    // The pointer stays in the outgoing quadrant, so hover reports no change.
    EXPECT_FALSE(interaction.hover(at(6, 100, 2)));

    // A click in plot 1 both points at incoming and chooses year 7.
    EXPECT_TRUE(interaction.click(at(7, 100, 1), source()));
    EXPECT_EQ(view.pointedKind, GraphKind::Incoming);
    EXPECT_EQ(view.state.selectedYear, 7);

    // Up from incoming goes to net worth and returns a pointer inside the quadrant
    // overviewQuadrant gives for index 1. A further Up stays there, and three Downs stop at
    // outgoing.
    const auto up = interaction.pressKey(Qt::Key_Up, source());
    EXPECT_EQ(view.pointedKind, GraphKind::NetWorth);
    ASSERT_TRUE(up.pointer);
    EXPECT_TRUE(overviewQuadrant(QRect(0, 0, 800, 600), 1).contains(*up.pointer));
    interaction.pressKey(Qt::Key_Up, source());
    EXPECT_EQ(view.pointedKind, GraphKind::NetWorth);
    interaction.pressKey(Qt::Key_Down, source());
    interaction.pressKey(Qt::Key_Down, source());
    interaction.pressKey(Qt::Key_Down, source());
    EXPECT_EQ(view.pointedKind, GraphKind::Outgoing);
}

TEST_F(GraphInteractionTest, ThePieReplacesTheYearGraphUntilAStyleIsChosen) {
    view.state.graphKind = GraphKind::Outgoing;
    // Outgoing offers a pie; once it shows, the kind is Pie with pieSource 4, and no pie is
    // offered from the pie itself.
    EXPECT_TRUE(interaction.pieAvailable());
    ASSERT_TRUE(interaction.showPie());
    EXPECT_EQ(view.state.graphKind, GraphKind::Pie);
    EXPECT_EQ(view.state.pieSource, 4);
    EXPECT_FALSE(interaction.pieAvailable());
    // Choosing a style leaves the pie for the year graph it came from and sets perSeries.
    interaction.setStyle(ChartStyle::Lines);
    EXPECT_EQ(view.state.graphKind, GraphKind::Outgoing);
    EXPECT_TRUE(view.state.perSeries);
}

TEST_F(GraphInteractionTest, HoveringNamesTheBarOrSliceUnderThePointer) {
    show();
    const GraphState& state = view.state;
    // Year 5: investments 600 in front of net worth 6000.
    EXPECT_EQ(hoverLines(layout, source(), state, at(5, 300)),
              QStringList({"Age 65", "Investment Accounts", "$600.00"}));
    EXPECT_EQ(hoverLines(layout, source(), state, at(5, 3000)),
              QStringList({"Age 65", "Net Worth", "$6,000.00"}));
    // Above every bar there is nothing to name, yet the point still counts as over the graph; the
    // corner does not.
    EXPECT_TRUE(hoverLines(layout, source(), state, at(5, 8000)).isEmpty());
    EXPECT_TRUE(interaction.overGraph(at(5, 8000)));
    EXPECT_FALSE(interaction.overGraph({2, 2}));

    // Year 2 holds 250 of investments and 750 of equity, 1000 in all, so the shares are 25% and
    // 75%.
    year(2).investmentTotal = 250;
    year(2).equityTotal = 750;
    view.state.graphKind = GraphKind::Pie;
    view.state.pieSource = 1;
    view.state.selectedYear = 2;
    show();
    ASSERT_TRUE(layout.pie);
    const QRect circle = layout.pie->circle;
    // Three o'clock is the start of the first slice; nine o'clock lies in the equity's.
    const QPoint east(circle.right() - 5, circle.center().y() - 3);
    const QPoint west(circle.left() + 5, circle.center().y());
    EXPECT_EQ(hoverLines(layout, source(), state, east),
              QStringList({"Investment Accounts", "$250.00", "25.00%"}));
    EXPECT_EQ(hoverLines(layout, source(), state, west),
              QStringList({"Equity", "$750.00", "75.00%"}));
    EXPECT_TRUE(interaction.overGraph(west));
}

} // namespace
} // namespace azodiva
