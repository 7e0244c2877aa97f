/*
 * Drives the Monte Carlo folder inside the real window. Each test starts from a copy of the
 * example plan, opens the Monte Carlo tab with 200 runs set, clicks the folder's buttons, and
 * polls with waitUntil until the asynchronous runs or the safe-spending search stop. The results
 * are checked against the success label, the percentile table, the fan chart, the saved picture
 * and a printed PDF. Further tests cover cancelling, the out-of-date state after a scenario edit,
 * today's dollars reaching the graph folders, and the safe-spending box writing its amount through
 * the event dialog.
 */
#include "ui/MonteCarloFolder.h"

#include "PdfPrintDialogs.h"
#include "WindowFixture.h"
#include "presenters/EventSlotDialog.h"
#include "presenters/FolderModel.h"
#include "presenters/TodaysDollars.h"
#include "text/MoneyText.h"
#include "ui/EventEditing.h"
#include "ui/FanChartView.h"
#include "ui/GraphFolder.h"
#include "ui/PresenterDialog.h"
#include "ui/Printing.h"
#include "ui/SafeSpendingBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <functional>

namespace azodiva {
namespace {

class MonteCarloFolderTest : public test::WindowFixture {
protected:
    // The window is shown and the tab selected before settle(). The assert makes sure folder() and
    // safeSpending() dereference the Monte Carlo folder. Every test starts from 200 runs, and
    // tests that must cancel midway raise it to 1,000,000.
    void SetUp() override {
        start(exampleCopy());
        window->show();
        window->selectFolder(MonteCarloTab);
        settle();
        ASSERT_EQ(window->currentFolderWidget(), window->monteCarloFolder());
        folder().runsField()->setValue(200);
    }

    MonteCarloFolder& folder() { return *window->monteCarloFolder(); }
    SafeSpendingBox& safeSpending() { return *folder().safeSpending(); }

    // Polls done every 10 ms while QTest::qWait processes events, for at most 120,000 ms. It
    // checks done() once more after the loop, so a condition met on the last wait still counts,
    // and it returns false only on a timeout.
    static bool waitUntil(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 120'000)
            QTest::qWait(10);
        return done();
    }
    // These are ASSERTs inside a void helper, so a failure returns from runToEnd only and the
    // calling test carries on with its next statement.
    void runToEnd() {
        folder().runButton()->click();
        ASSERT_TRUE(folder().running());
        ASSERT_TRUE(waitUntil([this] { return !folder().running(); }));
        ASSERT_TRUE(folder().result().has_value());
    }
    // The cell must hold an item, because item() is dereferenced without a check.
    QString tableText(int row, int column) const {
        return window->monteCarloFolder()->table()->item(row, column)->text();
    }
    // Creates the screenshot directory if needed; the image format follows the file name's
    // extension.
    static void screenshot(QWidget& widget, const QString& name) {
        const QString shots = AZODIVA_SCREENSHOT_DIR;
        QDir().mkpath(shots);
        EXPECT_TRUE(widget.grab().save(shots + "/" + name));
    }
};

TEST_F(MonteCarloFolderTest, RunsThePlanAndShowsTheRateTheTableAndTheChart) {
    // Before any run the rate shows a dash.
    EXPECT_EQ(folder().successLabel()->text(), "Success rate: -");
    runToEnd();
    const MonteCarloResult& result = *folder().result();
    EXPECT_EQ(result.runs, 200);
    EXPECT_FALSE(result.cancelled);
    char rate[48];
    // Builds the expected label with one decimal and a literal percent sign, so a rate of 87.34
    // gives "Success rate: 87.3 %".
    std::snprintf(rate, sizeof rate, "Success rate: %.1f %%", result.successRate());
    EXPECT_EQ(folder().successLabel()->text(), rate);
    EXPECT_EQ(folder().statusLabel()->text(), "200 runs finished.");
    EXPECT_EQ(folder().progressBar()->value(), 200);

    // There is one table row per age in the percentiles. Column 0 holds the age and column c holds
    // netWorth[c - 1], so column 4 is netWorth[3] and column 7 is headed P95.
    ASSERT_EQ(folder().table()->rowCount(), static_cast<int>(result.percentiles.size()));
    const AgePercentiles& last = result.percentiles.back();
    const int row = folder().table()->rowCount() - 1;
    EXPECT_EQ(tableText(row, 0), QString::number(last.age));
    EXPECT_EQ(tableText(row, 4).toStdString(), money(last.netWorth[3]));
    EXPECT_EQ(folder().table()->horizontalHeaderItem(7)->text(), "P95");
    EXPECT_EQ(folder().chart().percentiles.size(), result.percentiles.size());
    EXPECT_EQ(folder().chart().captions.size(), 2u);

    // The picture is the chart as shown.
    chooser.script(dir.file("fan.png"));
    // The scripted chooser answers fan.png. The saved file must match a fresh grab of the chart in
    // size and pixels, with the grab converted to the saved image's format first.
    ASSERT_TRUE(folder().savePicture());
    const QImage picture(QString::fromStdString(dir.file("fan.png").string()));
    EXPECT_EQ(picture.size(), folder().fanChart()->size());
    EXPECT_EQ(picture, folder().fanChart()->grab().toImage().convertToFormat(picture.format()));

    // Printed as a page of its own.
    test::PdfPrintDialogs dialogs;
    dialogs.out = dir.file("fan.pdf");
    window->printing().setDialogs(dialogs);
    // The print button is found by accessible name. Its job goes through PdfPrintDialogs, which
    // writes fan.pdf without asking.
    for (QPushButton* button : folder().findChildren<QPushButton*>())
        if (button->accessibleName() == "Print Chart")
            button->click();
    // Only the first four bytes are read; a PDF file begins with "%PDF".
    std::ifstream printed(dialogs.out, std::ios::binary);
    std::string head(4, '\0');
    printed.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");

    for (QWidget* control : folder().findChildren<QWidget*>()) {
        // The table's corner button is the table's own part.
        if (qobject_cast<QTableWidget*>(control->parentWidget()))
            continue;
        // Every button, spin box, combo box and table in the folder needs an accessible name, and
        // a failure reports the widget's class.
        if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QAbstractSpinBox*>(control) ||
            qobject_cast<QComboBox*>(control) || qobject_cast<QTableWidget*>(control)) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
        }
    }
    screenshot(*window, "monte-carlo-folder.png");
}

TEST_F(MonteCarloFolderTest, CancelKeepsTheFinishedRuns) {
    // A million runs keeps the job going long enough to cancel. While it runs, both Run and the
    // runs field are disabled.
    folder().runsField()->setValue(1'000'000);
    folder().runButton()->click();
    EXPECT_FALSE(folder().runButton()->isEnabled());
    EXPECT_FALSE(folder().runsField()->isEnabled());
    // Waiting until progress exceeds zero means at least one run has finished before Cancel, so
    // the kept result has runs and percentiles.
    ASSERT_TRUE(waitUntil([this] { return folder().progressBar()->value() > 0; }));
    folder().cancelButton()->click();
    ASSERT_TRUE(waitUntil([this] { return !folder().running(); }));
    const MonteCarloResult& result = *folder().result();
    EXPECT_TRUE(result.cancelled);
    EXPECT_GT(result.runs, 0);
    EXPECT_LT(result.runs, 1'000'000);
    EXPECT_FALSE(result.percentiles.empty());
    EXPECT_TRUE(folder().statusLabel()->text().startsWith("Cancelled: "));
    EXPECT_TRUE(folder().runButton()->isEnabled());
}

TEST_F(MonteCarloFolderTest, AnEditDuringTheRunsLeavesTheirResultOutOfDate) {
    folder().runsField()->setValue(1'000'000);
    folder().runButton()->click();
    // The scenario is edited directly while the runs go on. Even a cancelled result is then marked
    // stale.
    session.scenario().initial.inflationRate += 1;
    folder().cancelButton()->click();
    ASSERT_TRUE(waitUntil([this] { return !folder().running(); }));
    EXPECT_TRUE(folder().stale());
}

TEST_F(MonteCarloFolderTest, AnEditMarksTheResultOutOfDateUntilItRunsAgain) {
    runToEnd();
    EXPECT_FALSE(folder().stale());
    // Another folder, an edit, and back: the result no longer belongs to the plan.
    window->selectFolder(ResultsTab);
    session.scenario().initial.inflationRate += 1;
    window->selectFolder(MonteCarloTab);
    EXPECT_TRUE(folder().stale());
    // In the stale state the status starts with "Out of date", the rate is greyed, and the chart's
    // last caption warns.
    EXPECT_TRUE(folder().statusLabel()->text().startsWith("Out of date"));
    EXPECT_FALSE(folder().successLabel()->isEnabled());
    EXPECT_EQ(folder().chart().captions.back(),
              "Out of date: the plan has changed since these runs");
    screenshot(folder(), "monte-carlo-out-of-date.png");
    // A fresh run clears the stale mark and enables the rate again.
    runToEnd();
    EXPECT_FALSE(folder().stale());
    EXPECT_TRUE(folder().successLabel()->isEnabled());
}

TEST_F(MonteCarloFolderTest, TodaysDollarsDeflateTheTableTheChartAndTheYearGraphs) {
    runToEnd();
    const MonteCarloResult& result = *folder().result();
    const TodaysDollars dollars(session.scenario());
    const AgePercentiles& last = result.percentiles.back();
    // This precondition makes the deflated values differ clearly from the nominal ones: at the
    // last age the factor is below 0.9.
    ASSERT_LT(dollars.factor(last.age), 0.9);
    folder().todaysDollarsSwitch()->click();
    EXPECT_TRUE(session.todaysDollars());
    const int row = folder().table()->rowCount() - 1;
    // The expected cell and chart value are the nominal P-column value times the age's factor,
    // narrowed to float.
    EXPECT_EQ(tableText(row, 4).toStdString(),
              money(static_cast<float>(last.netWorth[3] * dollars.factor(last.age))));
    EXPECT_FLOAT_EQ(folder().chart().percentiles.back().netWorth[3],
                    static_cast<float>(last.netWorth[3] * dollars.factor(last.age)));

    window->selectFolder(NetWorthTab);
    settle();
    const ResultTables& run = session.runs().tables();
    const GraphSource shown = window->graphFolder()->graphSource();
    // On the net worth graph the last year is deflated by the factor for its age truncated to int,
    // and the first information line says so.
    const int year = run.yearCount - 1;
    const float age = run.years[static_cast<std::size_t>(year)].age;
    EXPECT_FLOAT_EQ(shown.tables.years[static_cast<std::size_t>(year)].netWorth,
                    static_cast<float>(run.years[static_cast<std::size_t>(year)].netWorth *
                                       dollars.factor(static_cast<int>(age))));
    EXPECT_TRUE(shown.information[0].ends_with("(in today's dollars)"));

    // The groups graph keeps the dollars of each year.
    window->selectFolder(GroupsTab);
    settle();
    // The groups graph must point at the very tables of the run, compared by address, so nothing
    // there is deflated.
    EXPECT_EQ(&window->graphFolder()->graphSource().tables, &run);
}

TEST_F(MonteCarloFolderTest, ACancelledSearchGivesNoAmount) {
    folder().runsField()->setValue(1'000'000);
    // While the search runs, Find is disabled. Cancelling leaves no answer, keeps Use disabled and
    // enables Find again.
    safeSpending().findButton()->click();
    EXPECT_TRUE(safeSpending().searching());
    EXPECT_FALSE(safeSpending().findButton()->isEnabled());
    safeSpending().cancelButton()->click();
    ASSERT_TRUE(waitUntil([this] { return !safeSpending().searching(); }));
    EXPECT_FALSE(safeSpending().answer().has_value());
    EXPECT_FALSE(safeSpending().useButton()->isEnabled());
    EXPECT_TRUE(safeSpending().findButton()->isEnabled());
}

TEST_F(MonteCarloFolderTest, SafeSpendingWritesThroughTheWithdrawalDialog) {
    folder().runsField()->setValue(40);
    ASSERT_GT(safeSpending().eventField()->count(), 0);
    // The event field's item data is the index of the event in scenario().events, which is used
    // below to read its amount.
    const int slot = safeSpending().eventField()->currentData().toInt();
    EXPECT_EQ(safeSpending().targetField()->value(), 90);
    EXPECT_FALSE(safeSpending().useButton()->isEnabled());
    safeSpending().findButton()->click();
    ASSERT_TRUE(waitUntil([this] { return !safeSpending().searching(); }));
    ASSERT_TRUE(safeSpending().answer().has_value());
    const SafeSpendingResult& answer = *safeSpending().answer();
    ASSERT_TRUE(answer.found);
    // The found amount must reach the default target of 90 percent, and the label begins with that
    // amount as money text.
    EXPECT_GE(answer.atAmount.successRate(), 90);
    EXPECT_TRUE(safeSpending().answerLabel()->text().startsWith(
        QString::fromStdString("Safe yearly amount: " + money(static_cast<float>(answer.amount)))));
    screenshot(folder(), "monte-carlo-safe-spending.png");

    const float before = session.scenario().events[slot].amount;
    // The dialog is looked up again on every use because Cancel and OK close it. press clicks the
    // first button with matching text and then settles.
    const auto openDialog = [this] { return window->eventEditing().openWindow(); };
    const auto press = [&](const QString& text) {
        for (QPushButton* button : openDialog()->findChildren<QPushButton*>())
            if (button->text() == text) {
                button->click();
                break;
            }
        settle();
    };
    // Cancel leaves the event as it was.
    safeSpending().useButton()->click();
    settle();
    ASSERT_NE(openDialog(), nullptr);
    auto* amount = qobject_cast<QLineEdit*>(openDialog()->widget("Amount"));
    ASSERT_NE(amount, nullptr);
    // Use opens the withdrawal dialog with the answer already in its Amount field.
    EXPECT_EQ(amount->text().toStdString(), amountText(static_cast<float>(answer.amount)));
    press("Cancel");
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(session.scenario().events[slot].amount, before);
    // OK writes the amount through the dialog's checks.
    safeSpending().useButton()->click();
    settle();
    ASSERT_NE(openDialog(), nullptr);
    // Only OK stores the amount, compared as float against the answer.
    press("OK");
    EXPECT_EQ(session.scenario().events[slot].amount, static_cast<float>(answer.amount));
}

} // namespace
} // namespace azodiva
