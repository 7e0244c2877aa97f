/*
 * Drives the live main window through its folders: the Results list's navigation, detail switch,
 * double-click, save and random runs, the Accounts table's sorting, graph folder titles, the
 * layout at two sizes, and screenshots. Every test starts from SetUp, which writes ridazav.dat so
 * that the window opens on the example plan. The helpers read the results list through its model.
 * They press buttons found by object name, so each folder's buttons must carry their captions as
 * object names.
 */
#include "WindowFixture.h"
#include "presenters/CommandId.h"
#include "presenters/FolderModel.h"
#include "presenters/ResultLineStyle.h"
#include "render/GraphInteraction.h"
#include "ui/AccountsFolder.h"
#include "ui/GraphFolder.h"
#include "ui/GraphPane.h"
#include "ui/LogoFolder.h"
#include "ui/ResultsFolder.h"
#include "ui/ScenarioFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTreeView>

namespace azodiva {
namespace {

class FoldersTest : public test::WindowFixture {
protected:
    // The planner starts on the example plan as its last plan, at its first-start size.
    void SetUp() override {
        // The first line names the last plan. Nothing follows the line of zeros, so the
        // recent-file list starts empty.
        dir.write("ridazav.dat", exampleCopy() + "\n0 0 0 0 0 0 0 0 0\n");
        start();
        window->show();
        // Settling after show lets layouts and the first paint finish before any test reads rows
        // or geometry.
        settle();
    }

    ResultsFolder& results() { return *window->resultsFolder(); }
    int resultRows() { return results().list()->model()->rowCount(); }
    int currentResultRow() { return results().list()->currentIndex().row(); }
    // Reads the display text of column 0, where each line begins with its age.
    QString resultText(int row) {
        const QAbstractItemModel* model = results().list()->model();
        return model->data(model->index(row, 0)).toString();
    }
    // The ASSERT leaves only this helper when the button is missing; the test goes on, with the
    // failure recorded.
    void click(QWidget& folder, const QString& button) {
        auto* found = folder.findChild<QPushButton*>(button);
        ASSERT_NE(found, nullptr) << button.toStdString();
        found->click();
    }
    // Types the age and presses "Go To", as a user would.
    void goTo(const QString& age) {
        results().ageField()->setText(age);
        click(results(), "Go To");
    }
};

TEST_F(FoldersTest, TheResultsFolderStartsAtTheBottomAndMovesOnRequest) {
    window->selectFolder(ResultsTab);
    EXPECT_EQ(window->currentFolderWidget(), window->resultsFolder());
    const int rows = resultRows();
    ASSERT_GT(rows, 100);
    // The list opens on its last row.
    EXPECT_EQ(currentResultRow(), rows - 1);
    click(results(), "Top");
    EXPECT_EQ(currentResultRow(), 0);
    goTo("60");
    EXPECT_TRUE(resultText(currentResultRow()).startsWith("60.0"))
        << resultText(currentResultRow()).toStdString();
    // Before the start age the top shows, after the end age the bottom.
    goTo("30");
    // An age of 30 and an age of 119 raise no message; they only move the selection to the nearest
    // end.
    EXPECT_EQ(currentResultRow(), 0);
    goTo("119");
    EXPECT_EQ(currentResultRow(), rows - 1);
    // In-range ages raise no message box.
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(FoldersTest, AnAgeOutsideOneTo120IsRefused) {
    window->selectFolder(ResultsTab);
    goTo("60");
    const int row = currentResultRow();
    goTo("200");
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, "This age must be between 1.0 and 120.0.");
    EXPECT_EQ(prompter.messages()[0].caption, "AGE ERROR");
    // The refused age leaves the selection where "60" put it.
    EXPECT_EQ(currentResultRow(), row);
}

TEST_F(FoldersTest, ShowingDetailedResultsRebuildsTheListAndKeepsItsPlace) {
    window->selectFolder(ResultsTab);
    const int rows = resultRows();
    // The folder's first check box is the detailed-results switch.
    results().findChild<QCheckBox*>()->click();
    EXPECT_TRUE(session.runs().switches().detailedResults);
    EXPECT_GT(resultRows(), rows);
    // The rebuilt list is longer and is again selected on its last row.
    EXPECT_EQ(currentResultRow(), resultRows() - 1);
}

TEST_F(FoldersTest, DoubleClickingAYearLineKeepsThatYear) {
    window->selectFolder(ResultsTab);
    // The search stops at the first row whose text starts with "70.0".
    int yearRow = -1;
    for (int row = 0; row < resultRows() && yearRow < 0; ++row)
        if (resultText(row).startsWith("70.0"))
            yearRow = row;
    ASSERT_GE(yearRow, 0);
    // Emitting the signal directly avoids working out pixel positions for the row.
    emit results().list()->doubleClicked(results().list()->model()->index(yearRow, 0));
    EXPECT_EQ(results().viewState(), ResultsFolder::ViewState::GoTo);
    EXPECT_EQ(results().keptAge(), 70);
    // The field shows the kept age with a leading space.
    EXPECT_EQ(results().ageField()->text(), " 70");
    // A rerun comes back to the kept year.
    click(results(), "Run Again");
    EXPECT_TRUE(resultText(currentResultRow()).startsWith("70.0"));
}

TEST_F(FoldersTest, SaveWritesTheResultsToTheChosenFile) {
    window->selectFolder(ResultsTab);
    const int rows = resultRows();
    // The scripted path is what the file chooser answers to the next request.
    chooser.script(dir.file("results.sch"));
    click(results(), "Save");
    ASSERT_EQ(chooser.requests().size(), 1u);
    EXPECT_EQ(chooser.requests()[0].title, "Save Results To A File");
    const std::string text = dir.read("results.sch");
    EXPECT_NE(text.find("Initial Rates"), std::string::npos);
    EXPECT_NE(text.find("Financial Events:"), std::string::npos);
    // The save ends with the print copy's header; the list keeps its rows.
    EXPECT_TRUE(std::filesystem::exists(dir.file("ptmpsch.dat")));
    EXPECT_EQ(resultRows(), rows);
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QString::fromStdString("Saved to " + dir.file("results.sch").string()));
}

TEST_F(FoldersTest, GraphsStillDrawTheRunAfterASavedOrCancelledSave) {
    // An empty path plays a cancelled chooser. Both answers must leave the run drawable in the Net
    // Worth and Summary folders.
    for (const std::filesystem::path& answer : {dir.file("results.sch"), std::filesystem::path()}) {
        window->selectFolder(ResultsTab);
        chooser.script(answer);
        click(results(), "Save");
        for (int tab : {NetWorthTab, SummaryTab}) {
            window->selectFolder(tab);
            GraphPane& pane = *window->graphFolder()->pane();
            // Grabbing paints the pane, which fills the layout read on the next line.
            pane.grab();
            const PaneLayout& layout = pane.interaction().layout();
            ASSERT_FALSE(layout.plots.empty()) << tab;
            // 51 years covers ages 45 to 95 of the example plan.
            EXPECT_EQ(layout.plots[0].frame.years, 51) << tab;
        }
    }
}

TEST_F(FoldersTest, SaveAfterARandomRunWritesTheResultsOnScreen) {
    window->selectFolder(ResultsTab);
    // The random run changes the year lines, so they must be read after this click.
    click(results(), "Run with random group rates");
    // The year lines carry the drawn rates' effects: the file's must be the list's.
    QStringList shown;
    // isYearLine filters the list and the file the same way, so headings and other lines do not
    // take part in the comparison.
    for (int row = 0; row < resultRows(); ++row)
        if (isYearLine(resultText(row).toStdString()))
            shown << resultText(row);
    // 51 year lines, one for each age from 45 to 95.
    ASSERT_EQ(shown.size(), 51);
    chooser.script(dir.file("random.sch"));
    click(results(), "Save");
    QStringList saved;
    for (const QString& line : QString::fromStdString(dir.read("random.sch")).split('\n'))
        if (isYearLine(line.toStdString()))
            saved << line;
    EXPECT_EQ(saved, shown);
}

TEST_F(FoldersTest, RandomRatesRunOnce) {
    window->selectFolder(ResultsTab);
    click(results(), "Run with random account rates");
    EXPECT_GT(resultRows(), 100);
    // The random-rate switches are cleared after their run, so the next run uses fixed rates
    // again.
    EXPECT_FALSE(session.runs().switches().accountRandomRates);
    click(results(), "Run with random group rates");
    EXPECT_FALSE(session.runs().switches().groupRandomRates);
    // A random run also ends with the selection on the last row.
    EXPECT_EQ(currentResultRow(), resultRows() - 1);
}

TEST_F(FoldersTest, TheAccountsTableSortsByAHeaderClick) {
    window->selectFolder(AccountsTab);
    QTreeView* table = window->accountsFolder()->table();
    ASSERT_EQ(table->model()->rowCount(), 7);
    // Reads column 7 of all seven rows as numbers.
    auto amounts = [&] {
        std::vector<double> values;
        for (int row = 0; row < 7; ++row)
            values.push_back(table->model()->index(row, 7).data().toString().toDouble());
        return values;
    };
    window->accountsFolder()->withdrawalOrderBox()->click();
    // Emitting sectionClicked sorts as a header click would: the first click sorts ascending and
    // the second descending. The sort also unchecks the withdrawal-order box that was just
    // checked.
    emit table->header()->sectionClicked(7);
    EXPECT_FALSE(window->accountsFolder()->withdrawalOrderBox()->isChecked());
    auto ascending = amounts();
    EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end()));
    emit table->header()->sectionClicked(7);
    auto descending = amounts();
    EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend()));
}

TEST_F(FoldersTest, GraphFoldersNameTheirGraph) {
    window->selectFolder(IncomingOutgoingTab);
    EXPECT_EQ(window->currentFolderWidget(), window->graphFolder());
    EXPECT_EQ(window->graphFolder()->title(), "INCOMING / OUTGOING");
    window->selectFolder(FirstAccountGraphTab);
    EXPECT_EQ(window->graphFolder()->title(), "ACCOUNTS");
}

TEST_F(FoldersTest, ListsFitTheirColumnsAtTheSmallestAndALargeSize) {
    // 600×500 is the smallest window, and 1600×1000 is a large one.
    for (const QSize size : {QSize(600, 500), QSize(1600, 1000)}) {
        window->resize(size);
        settle();
        window->selectFolder(ResultsTab);
        settle();
        QLineEdit* age = results().ageField();
        // The field must hold the widest age, "120.0", with 8 pixels to spare.
        EXPECT_GE(age->width(), age->fontMetrics().horizontalAdvance("120.0") + 8);
        // The age field stays beside "Go To".
        auto* goTo = results().findChild<QPushButton*>("Go To");
        // The field's left edge must sit less than Go To's width plus 80 pixels to the right of
        // the button's left edge.
        EXPECT_LT(age->mapTo(&results(), QPoint()).x() - goTo->mapTo(&results(), QPoint()).x(),
                  goTo->width() + 80);
        // The accounts' columns share the whole width when they can.
        window->selectFolder(AccountsTab);
        settle();
        QTreeView* table = window->accountsFolder()->table();
        // A header at least as long as the viewport means the columns fill the width.
        EXPECT_GE(table->header()->length(), table->viewport()->width()) << size.width();
    }
}

TEST_F(FoldersTest, ScreenshotsOfEveryFolder) {
    // AZODIVA_SCREENSHOT_DIR comes from the build as a macro.
    const QString folder = AZODIVA_SCREENSHOT_DIR;
    ASSERT_TRUE(QDir().mkpath(folder));
    // The logo first, as the planner starts; then every tab of the example plan.
    ASSERT_EQ(window->currentFolderWidget(), static_cast<QWidget*>(window->logoFolder()));
    ASSERT_TRUE(window->grab().save(folder + "/00-logo.png"));
    // The smallest window and a large one; the Summary last: it replaces the logo once another
    // folder was shown.
    for (const QSize size : {QSize(600, 500), QSize(1600, 1000)}) {
        window->resize(size);
        settle();
        const int tabs = window->tabs()->count();
        for (int i = 1; i <= tabs; ++i) {
            // i % tabs visits tabs 1 to tabs - 1 and then tab 0. With 11 tabs, i = 11 gives tab 0,
            // so the Summary is shot last.
            const int tab = i % tabs;
            window->selectFolder(tab);
            settle();
            // For example, folder/600x500-05-Incoming-Outgoing.png. The slash in a tab caption is
            // replaced so that it does not make a subfolder.
            const QString name = QString("%1/%2x%3-%4-%5.png")
                                     .arg(folder)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(i, 2, 10, QChar('0'))
                                     .arg(window->tabs()->tabText(tab).replace('/', '-'));
            const QPixmap shot = window->grab();
            // The device-independent size matches the window size whatever the screen's pixel
            // ratio.
            EXPECT_EQ(shot.deviceIndependentSize().toSize(), size);
            EXPECT_TRUE(shot.save(name)) << name.toStdString();
        }
    }
}

} // namespace
} // namespace azodiva
