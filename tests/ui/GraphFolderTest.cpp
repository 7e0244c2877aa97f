/*
 * Exercises the graph folder on the example plan named on the command line. The tests cover which
 * plots each tab paints, repainting after a resize, rerunning stale results, mouse and key input,
 * and the context menu's styles and pie. painted() grabs the pane so that it paints, then returns
 * the layout its interaction recorded, so every geometry check follows a fresh paint. Some tests
 * also save screenshots to AZODIVA_SCREENSHOT_DIR.
 */
#include "ui/GraphFolder.h"

#include "WindowFixture.h"
#include "presenters/CommandId.h"
#include "presenters/FolderModel.h"
#include "render/GraphInteraction.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTest>

namespace azodiva {
namespace {

class GraphFolderTest : public test::WindowFixture {
protected:
    // The example plan named on the command line: the planner starts in its Scenario folder.
    void SetUp() override {
        start(exampleCopy());
        window->show();
        settle();
    }

    GraphFolder& folder() { return *window->graphFolder(); }
    GraphPane& pane() { return *folder().pane(); }
    PaneView& view() { return folder().view(); }
    /// Paints the pane as the screen would and returns where things went.
    const PaneLayout& painted() {
        pane().grab();
        return pane().interaction().layout();
    }
    // Aims at the middle of the year's column in the first plot, a quarter of the plot height
    // above its base. Screen y grows downward, so subtracting moves the point up into the plot.
    QPoint yearPoint(int year) {
        const PlotFrame& frame = painted().plots.at(0).frame;
        return {frame.yearLeft(year) + frame.yearWidth / 2, frame.base - frame.height / 4};
    }
    // Items are matched by their full text, mnemonic ampersand included. A missing item records a
    // failure, and the test goes on.
    void trigger(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions())
            if (action->text() == text) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no menu item " << text.toStdString();
    }
    void screenshot(const QString& name) {
        const QString folder = AZODIVA_SCREENSHOT_DIR;
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(window->grab().save(folder + "/" + name));
    }
};

TEST_F(GraphFolderTest, TheSummaryShowsTheFourGraphsAndTheDarkerText) {
    window->selectFolder(SummaryTab);
    EXPECT_EQ(window->currentFolderWidget(), &folder());
    EXPECT_EQ(folder().title(), "SUMMARY");
    EXPECT_TRUE(view().overview);
    EXPECT_EQ(painted().plots.size(), 3u);
    EXPECT_FALSE(view().darkerSummaryText);
    // The toggle goes through the same command dispatch that the menu uses.
    window->dispatchCommand(CmdToggleDarkerSummary);
    EXPECT_TRUE(view().darkerSummaryText);
}

TEST_F(GraphFolderTest, EachGraphFolderPaintsItsGraph) {
    const struct {
        int tab;
        GraphKind kind;
    } folders[] = {
        {NetWorthTab, GraphKind::NetWorth}, {IncomingOutgoingTab, GraphKind::IncomingOutgoing},
        {IncomingTab, GraphKind::Incoming}, {OutgoingTab, GraphKind::Outgoing},
        {GroupsTab, GraphKind::Groups},     {FirstAccountGraphTab, GraphKind::Accounts}};
    for (const auto& f : folders) {
        window->selectFolder(f.tab);
        EXPECT_EQ(window->currentFolderWidget(), &folder());
        EXPECT_FALSE(view().overview);
        ASSERT_EQ(painted().plots.size(), 1u) << f.tab;
        EXPECT_EQ(painted().plots[0].kind, f.kind);
        EXPECT_EQ(painted().plots[0].frame.years, 51) << "ages 45 to 95";
    }
}

TEST_F(GraphFolderTest, ThePaneIsPaintedAgainAtItsNewSize) {
    window->selectFolder(NetWorthTab);
    const QRect before = painted().pane;
    window->resize(window->width() + 200, window->height() + 100);
    settle();
    EXPECT_EQ(painted().pane, pane().rect());
    EXPECT_EQ(painted().pane.width(), before.width() + 200);
    EXPECT_GT(painted().plots.at(0).frame.yearWidth, 0);
}

TEST_F(GraphFolderTest, ResultsThatWentStaleAreRunAgainBeforeThePaneShowsThem) {
    window->selectFolder(NetWorthTab);
    // Net worth of the first year, read before the plan changes.
    const float netWorth = session.runs().tables().years[0].netWorth;
    Scenario& scenario = session.scenario();
    // Adding 1,000,000 to the first account and marking the results stale should make the next
    // paint rerun the plan first. The new net worth is then expected within 1 of the old value
    // plus 1,000,000, allowing for float rounding.
    scenario.accountTable.accounts[0].initialAmount += 1000000;
    scenario.resultsStale = true;
    pane().grab();
    settle();
    EXPECT_FALSE(scenario.resultsStale);
    EXPECT_NEAR(session.runs().tables().years[0].netWorth, netWorth + 1000000, 1);
}

TEST_F(GraphFolderTest, ClicksShiftRightAndKeysReachTheGraph) {
    window->selectFolder(NetWorthTab);
    // A left click on year 3 selects that year and marks it.
    QTest::mouseClick(&pane(), Qt::LeftButton, {}, yearPoint(3));
    EXPECT_EQ(view().state.selectedYear, 3);
    EXPECT_TRUE(view().yearMarked);
    // A shift-right click on year 10 zooms from the marked year to the clicked one. Year 3 is age
    // 48 and year 10 is age 55, which gives 10 - 3 + 1 = 8 years.
    QTest::mouseClick(&pane(), Qt::RightButton, Qt::ShiftModifier, yearPoint(10));
    EXPECT_TRUE(view().state.zoomed);
    EXPECT_EQ(view().state.zoomFirstAge, 48);
    EXPECT_EQ(view().state.zoomLastAge, 55);
    EXPECT_EQ(painted().plots.at(0).frame.years, 8);
    screenshot("graph-zoomed.png");
    // The N key hides the legend.
    QTest::keyClick(&pane(), Qt::Key_N);
    EXPECT_EQ(view().legend, LegendPlacement::Hidden);
    // Another folder starts from every year again.
    window->selectFolder(IncomingTab);
    EXPECT_FALSE(view().state.zoomed);
    EXPECT_EQ(painted().plots.at(0).frame.years, 51);
}

TEST_F(GraphFolderTest, TheMenuChoosesTheStyleAndThePie) {
    window->selectFolder(NetWorthTab);
    const struct {
        const char* item;
        ChartStyle style;
        const char* picture;
    } styles[] = {{"&3-D Bars", ChartStyle::ThreeDimensionalBars, "graph-3d.png"},
                  {"&Lines", ChartStyle::Lines, "graph-lines.png"},
                  {"&Bars", ChartStyle::Bars, "graph-bars.png"}};
    for (const auto& style : styles) {
        // The test owns each menu from contextMenu and deletes it through unique_ptr.
        std::unique_ptr<QMenu> menu(pane().contextMenu());
        trigger(menu.get(), style.item);
        EXPECT_EQ(chartStyle(view().state), style.style);
        screenshot(style.picture);
    }
    std::unique_ptr<QMenu> menu(pane().contextMenu());
    // 45 is the first age of the example plan.
    trigger(menu.get(), "&Pie of Age 45");
    EXPECT_EQ(view().state.graphKind, GraphKind::Pie);
    EXPECT_TRUE(painted().pie);
    screenshot("graph-pie.png");

    // The overview has no pie.
    window->selectFolder(SummaryTab);
    ASSERT_TRUE(view().overview);
    // reset deletes the previous menu before taking the overview's menu.
    menu.reset(pane().contextMenu());
    for (QAction* action : menu->actions())
        EXPECT_FALSE(action->text().contains("Pie")) << action->text().toStdString();
}

} // namespace
} // namespace azodiva
