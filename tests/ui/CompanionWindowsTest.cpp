/*
 * Tests the windows that show runs beside the main window: the graph window, which reads the
 * current plan's plot file, and the comparison window, which draws saved plot files side by side.
 * Each test starts its own copy of the example plan, opens a window by key or command, and checks
 * what it holds through the window's accessors and through grabbed pictures. The pixel counters
 * turn those pictures into numbers: inkedPixels counts any non-white pixel to show something was
 * painted, and pixelsOf counts one exact colour to find a given line.
 */
#include "WindowFixture.h"
#include "presenters/CommandId.h"
#include "presenters/FolderModel.h"
#include "reports/SavedGraphs.h"
#include "ui/ComparisonWindow.h"
#include "ui/GraphWindow.h"
#include "ui/ScenarioFolder.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace azodiva {
namespace {

using test::WindowFixture;

class CompanionWindows : public WindowFixture {
protected:
    // Visible windows of the given type among the main window's children, in the order
    // findChildren returns them.
    template <typename Window> std::vector<Window*> openWindows() {
        std::vector<Window*> open;
        for (Window* found : window->findChildren<Window*>())
            if (found->isVisible())
                open.push_back(found);
        return open;
    }

    // Creates the folder and saves a grab under the given file name, which carries its own
    // extension.
    void screenshot(QWidget& widget, const QString& name) {
        const QString shots = AZODIVA_SCREENSHOT_DIR;
        QDir().mkpath(shots);
        EXPECT_TRUE(widget.grab().save(shots + "/" + name));
    }

    /// Pixels of the picture that are not white.
    static int inkedPixels(const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) != Qt::white;
        return count;
    }

    /// Pixels of the picture in exactly that colour.
    static int pixelsOf(const QImage& image, const QColor& colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour;
        return count;
    }
};

TEST_F(CompanionWindows, F2OpensAGraphWindowOnTheCurrentPlansPlotFile) {
    start(exampleCopy());
    window->show();
    window->activateWindow();
    // The key press goes to the active window, so the test waits until the main window is active
    // before pressing F2.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F2);
    settle();
    auto graphs = openWindows<GraphWindow>();
    ASSERT_EQ(graphs.size(), 1u);
    GraphWindow& graph = *graphs[0];
    EXPECT_TRUE(prompter.messages().empty());
    const ResultTables& shown = graph.run().tables();
    const ResultTables& run = session.runs().tables();
    ASSERT_EQ(shown.yearCount, run.yearCount);
    EXPECT_NEAR(shown.years[5].netWorth, run.years[5].netWorth, 0.005);
    EXPECT_TRUE(graph.windowTitle().contains("plotinf01.tmp"));

    // Every graph the file holds paints: the summary, the year graphs, accounts and groups.
    QComboBox& kinds = *graph.graphChooser();
    EXPECT_EQ(kinds.itemText(0), "Summary");
    EXPECT_TRUE(kinds.itemText(FirstAccountGraphTab - NetWorthTab + 1).startsWith("Accounts 1-"));
    for (int item = 0; item < kinds.count(); ++item) {
        graph.showGraph(item);
        // More than 2000 non-white pixels counts as painted, checked for every item in the
        // chooser.
        EXPECT_GT(inkedPixels(graph.picture()), 2000) << item;
    }
    graph.showGraph(1);
    graph.resize(900, 620);
    settle();
    screenshot(graph, "graph-window.png");

    // Copy puts the pane's picture on the clipboard, Save Picture into a file (not when the
    // dialog is cancelled).
    graph.copyPicture();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), graph.pane()->size());
    chooser.script(dir.file("graph.png"));
    EXPECT_TRUE(graph.savePicture());
    QImage saved(QString::fromStdString(dir.file("graph.png").string()));
    EXPECT_EQ(saved.size(), graph.pane()->size());
    // The second call returns false, the cancelled case.
    EXPECT_FALSE(graph.savePicture());

    // The Scenario folder's Graph button runs a changed plan first, in a second window.
    session.scenario().initial.endAge -= 5;
    session.scenario().resultsStale = true;
    window->selectFolder(ScenarioTab);
    // Some button is taken first and then replaced by the one whose text is Graph; the assertion
    // fails if there is no such button.
    auto* button = window->scenarioFolder()->findChild<QPushButton*>();
    for (QPushButton* candidate : window->scenarioFolder()->findChildren<QPushButton*>())
        if (candidate->text() == "Graph")
            button = candidate;
    ASSERT_EQ(button->text(), "Graph");
    button->click();
    settle();
    graphs = openWindows<GraphWindow>();
    ASSERT_EQ(graphs.size(), 2u);
    // shown still refers to the first window's tables, while run refers to the session's, which
    // the new run replaced. So run now holds the shorter count, and the first window reads
    // run.yearCount + 5.
    EXPECT_EQ(graphs[1]->run().tables().yearCount, shown.yearCount - 5);
    // The first window still shows the file as it was read.
    EXPECT_EQ(graphs[0]->run().tables().yearCount, run.yearCount + 5);
}

TEST_F(CompanionWindows, ADamagedPlotFileIsRefusedWithAMessage) {
    start(exampleCopy());
    // The plot file is overwritten with text the reader refuses; the command must give one FILE
    // ERROR message and open no window.
    dir.write("plotinf01.tmp", "1\nFile: x\n");
    window->dispatchCommand(CmdGraphWindow);
    EXPECT_TRUE(openWindows<GraphWindow>().empty());
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_NE(prompter.messages()[0].text.find("not a readable plot file"), std::string::npos);
    EXPECT_EQ(prompter.messages()[0].caption, "FILE ERROR");
}

TEST_F(CompanionWindows, CompareScenariosDrawsALineForEachSavedPlotFile) {
    start(exampleCopy());
    // Three variants of the example plan, their rates 2 points apart.
    std::vector<std::filesystem::path> saved;
    // Each pass changes the plan the previous pass left: −2 on the first pass, then +2 twice, so
    // the three files hold rates r − 2, r and r + 2 for an account at rate r.
    for (int variant = 0; variant < 3; ++variant) {
        Scenario& plan = session.scenario();
        for (int i = 0; i < plan.accountCount(); ++i) {
            const float rate = plan.accountTable.accounts[i].rate;
            plan.accountTable.accounts[i].rate = rate + (variant == 0 ? -2.0f : 2.0f);
        }
        plan.resultsStale = true;
        // Totals are recomputed and the plan run again before each save, so each file holds its
        // own run.
        recomputeInitialTotals(plan);
        ASSERT_TRUE(session.runResults());
        saved.push_back(dir.file("rates-" + std::to_string(variant) + ".qvp"));
        ASSERT_EQ(saveGraphs(saved.back(), session.workDir(), prompter), 1);
    }
    window->dispatchCommand(CmdCompareScenarios);
    auto comparisons = openWindows<ComparisonWindow>();
    ASSERT_EQ(comparisons.size(), 1u);
    ComparisonWindow& compare = *comparisons[0];
    // It starts with the current run; the user puts the saved files in its place.
    ASSERT_EQ(compare.chart().runNames.size(), 1u);
    // The current run is removed first; adding four files, one of them not a plot file, gives 3
    // and a message naming the broken one.
    compare.removeFile(0);
    dir.write("broken.qvp", "not a plot file");
    saved.push_back(dir.file("broken.qvp"));
    EXPECT_EQ(compare.addFiles(saved), 3);
    EXPECT_NE(prompter.messages().back().text.find("broken.qvp"), std::string::npos);

    const ComparisonChart& chart = compare.chart();
    ASSERT_EQ(chart.runNames.size(), 3u);
    EXPECT_EQ(chart.runNames[0], "example.ret, March 5, 2024 (rates-0.qvp)");
    EXPECT_EQ(chart.title, "Net Worth");
    const auto& last = chart.table.rows.back();
    // Every run has a value in the last row, and net worth rises with the rate.
    ASSERT_TRUE(last[0] && last[1] && last[2]);
    EXPECT_LT(*last[0], *last[1]);
    EXPECT_LT(*last[1], *last[2]);

    compare.resize(1000, 760);
    compare.show();
    settle();
    // The left half, away from the legend at the top right, holds only the lines.
    const QImage picture = compare.chartPane()->grab().toImage();
    const QImage left = picture.copy(0, 0, picture.width() / 2, picture.height());
    for (int run = 0; run < 3; ++run)
        EXPECT_GT(pixelsOf(left, comparisonColour(run)), 100) << run;
    screenshot(compare, "compare-window.png");

    // Another series, at the ages picked, and the table as CSV.
    compare.chooseSeries("Total Incoming");
    EXPECT_EQ(chart.title, "Total Incoming");
    // Age 70 and the range 80-81 give three rows: 70, 80 and 81.
    compare.chooseAges("70, 80-81");
    EXPECT_EQ(compare.table()->rowCount(), 3);
    EXPECT_EQ(compare.table()->item(1, 0)->text(), "80");
    chooser.script(dir.file("table.csv"));
    ASSERT_TRUE(compare.exportTable());
    const std::string csv = dir.read("table.csv");
    EXPECT_TRUE(csv.starts_with("Age,rates-0.qvp,rates-1.qvp,rates-2.qvp\n70,")) << csv;
    // A header and three rows give four line ends.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
}
} // namespace
} // namespace azodiva
