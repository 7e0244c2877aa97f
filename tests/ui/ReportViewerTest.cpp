// The report viewer, printing and the print settings, driven in the real window off screen;
// the print dialogs are scripted to print into PDF files.
#include "ui/ReportViewer.h"

#include "WindowFixture.h"
#include "presenters/CommandId.h"
#include "presenters/FolderModel.h"
#include "reports/BudgetProjection.h"
#include "reports/MortgageSchedulePages.h"
#include "ui/PrintDialogs.h"
#include "ui/PrintProgress.h"
#include "ui/Printing.h"
#include "ui/ReportOptionsDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <fstream>

namespace azodiva {
namespace {

/// Prints into a PDF file instead of asking; the page setup chooses landscape and new margins.
class PdfPrintDialogs : public PrintDialogs {
public:
    // Records each last page offered so a test can check what the viewer passed, then sends output
    // to the PDF file.
    bool choosePrinter(QPrinter& printer, int lastPage, QWidget*) override {
        lastPages.push_back(lastPage);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(out.string()));
        return true;
    }
    bool pageSetup(QPrinter& printer, QWidget*) override {
        // Forces landscape and margins of 0.5, 0.75, 0.5 and 0.6 inch (left, top, right, bottom),
        // which the plan stores as 500, 750, 500 and 600.
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageMargins(QMarginsF(0.5, 0.75, 0.5, 0.6), QPageLayout::Inch);
        return true;
    }

    std::filesystem::path out;
    std::vector<int> lastPages;
};

/// The number of pages of a PDF file, from its page tree.
int pdfPageCount(const std::filesystem::path& pdf) {
    // Reads the whole file and counts "/Type /Page" followed by a newline or a carriage return.
    // The line end keeps "/Type /Pages" tree nodes out of the count, and each search resumes one
    // byte past the last hit.
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int count = 0;
    for (auto at = bytes.find("/Type /Page\n"); at != std::string::npos;
         at = bytes.find("/Type /Page\n", at + 1))
        ++count;
    for (auto at = bytes.find("/Type /Page\r"); at != std::string::npos;
         at = bytes.find("/Type /Page\r", at + 1))
        ++count;
    return count;
}

class ReportViewerTest : public test::WindowFixture {
protected:
    // The plan path is kept so a test can reopen the file, and every test prints into
    // printout.pdf.
    void SetUp() override {
        plan = exampleCopy();
        start(plan);
        dialogs.out = dir.file("printout.pdf");
        window->printing().setDialogs(dialogs);
    }
    void TearDown() override {
        // Closes any dialog still open among the top-level widgets and settles, so nothing carries
        // into the next test.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(widget))
                widget->close();
        settle();
    }

    ReportViewer* viewer() {
        // Returns the first visible viewer, or nullptr; closed viewers from earlier reports are
        // skipped.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<ReportViewer*>(widget); found && found->isVisible())
                return found;
        return nullptr;
    }
    QPushButton* button(QWidget* dialog, const QString& text) {
        // Matches the exact button text and returns nullptr if none is found, which callers
        // dereference unchecked.
        for (auto* found : dialog->findChildren<QPushButton*>())
            if (found->text() == text)
                return found;
        return nullptr;
    }

    static void screenshot(QWidget& widget, const QString& name) {
        const QString folder(AZODIVA_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(widget.grab().save(folder + "/" + name));
    }

    std::string plan;
    PdfPrintDialogs dialogs;
};

TEST_F(ReportViewerTest, EachReportOpensFromTheMenuAsATableWithItsFirstRowSelected) {
    const struct {
        int command;
        const char* title;
        const char* firstHeading;
    } reports[] = {
        {CmdNetWorthReport, "Net Worth Report", "Age"},
        {CmdIncomingReport, "Incoming Report", "Age"},
        {CmdOutgoingReport, "Outgoing Report", "Age"},
        {CmdAccountReport, "Accounts Report", "Age"},
        {CmdGroupReport, "Group Report", "Age"},
        {CmdIncomingEventsReport, "Incoming Events Report", "Age"},
        {CmdOutgoingEventsReport, "Outgoing Events Report", "Age"},
        {CmdAccountsFlowReport, "Accounts/Incoming/Outgoing Report", "Age"},
    };
    for (const auto& report : reports) {
        // For each report, the viewer must open titled, headed by Age, with at least 51 rows and
        // row 0 current. Only the flow report shows "Print Selected Age".
        window->menuAction(report.command)->trigger();
        ReportViewer* shown = viewer();
        ASSERT_NE(shown, nullptr) << report.title;
        EXPECT_EQ(shown->windowTitle(), report.title);
        QTableWidget* table = shown->table();
        EXPECT_EQ(table->horizontalHeaderItem(0)->text(), report.firstHeading);
        EXPECT_GE(table->rowCount(), 51) << report.title;
        EXPECT_EQ(table->currentRow(), 0);
        EXPECT_EQ(shown->selectedLabel().trimmed(), table->item(0, 0)->text().trimmed());
        EXPECT_EQ(button(shown, "Print Selected Age")->isVisible(),
                  report.command == CmdAccountsFlowReport);
        // The viewer guards the commands that wait for dialogs.
        EXPECT_TRUE(window->anyDialogOpen());
        shown->close();
        settle();
    }
    // No report may raise a message.
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(ReportViewerTest, TheAcceleratorOpensTheViewerWhoseColumnsFitAReportOfFewColumns) {
    window->show();
    window->activateWindow();
    // The key click reaches the window only once it is active; Ctrl+F6 opens the Group Report.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F6, Qt::ControlModifier);
    ReportViewer* shown = viewer();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Group Report");
    settle();
    QTableWidget* table = shown->table();
    int width = 0;
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c);
    // The example's groups and the age: fewer than eight columns fill the table.
    EXPECT_LT(table->columnCount(), 8);
    // With fewer than eight columns, the widths must add up to the viewport width, allowing one
    // pixel per column for rounding.
    EXPECT_NEAR(width, table->viewport()->width(), table->columnCount());
    screenshot(*shown, "report-viewer.png");
}

TEST_F(ReportViewerTest, TheSelectedAgePrintsItsBreakdownToAPdf) {
    window->dispatchCommand(CmdAccountsFlowReport);
    ReportViewer* shown = viewer();
    ASSERT_NE(shown, nullptr);
    shown->table()->selectRow(2);
    // Row 2 of the flow report is labelled " 46.0-I ", spaces included.
    EXPECT_EQ(shown->selectedLabel(), " 46.0-I ");
    QTest::mouseClick(button(shown, "Print Selected Age"), Qt::LeftButton);
    EXPECT_TRUE(prompter.messages().empty());
    ASSERT_TRUE(std::filesystem::exists(dialogs.out));
    // The title page and the two breakdown pages.
    EXPECT_EQ(pdfPageCount(dialogs.out), 3);
    // A single print is asked for, offering last page 2, and no ".part" file remains beside the
    // PDF.
    EXPECT_EQ(dialogs.lastPages, std::vector<int>{2});
    EXPECT_FALSE(std::filesystem::exists(dialogs.out.string() + ".part"));

    std::filesystem::remove(dialogs.out);
    QTest::mouseClick(button(shown, "Print"), Qt::LeftButton);
    EXPECT_GE(pdfPageCount(dialogs.out), 3);
    screenshot(*shown, "report-viewer-flow.png");
}

TEST_F(ReportViewerTest, AbortingStopsTheJobAndLeavesNoFile) {
    window->dispatchCommand(CmdNetWorthReport);
    ASSERT_NE(viewer(), nullptr);
    // The Abort button is pressed as soon as the progress window lets events in.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<PrintProgress*>(widget))
                for (auto* abort : progress->findChildren<QPushButton*>())
                    abort->click();
    });
    viewer()->printReport();
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_FALSE(std::filesystem::exists(dialogs.out));
    EXPECT_FALSE(std::filesystem::exists(dialogs.out.string() + ".part"));
}

TEST_F(ReportViewerTest, PageSetupIsSavedWithThePlanAndReadBack) {
    window->dispatchCommand(CmdPageSetup);
    // Page setup is stored in thousandths of an inch (0.5 inch becomes 500), landscape is stored
    // as 2, and the plan is marked changed.
    EXPECT_EQ(session.live().print.margins, (std::array<int, 4>{500, 750, 500, 600}));
    EXPECT_EQ(session.live().print.orientation, 2);
    EXPECT_TRUE(session.scenario().changed);
    window->dispatchCommand(CmdSave);
    EXPECT_FALSE(session.scenario().changed);

    // Settings are reset to their defaults before reopening, so the values checked next can only
    // come from the saved file.
    session.live().print = PrintSetup{};
    ASSERT_TRUE(session.openScenario(plan));
    EXPECT_EQ(session.live().print.margins, (std::array<int, 4>{500, 750, 500, 600}));
    EXPECT_EQ(session.live().print.orientation, 2);
}

TEST_F(ReportViewerTest, ReportOptionsStoreTheTitlesInUseAndTheFlags) {
    window->dispatchCommand(CmdReportOptions);
    ReportOptionsDialog* options = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<ReportOptionsDialog*>(widget); found && found->isVisible())
            options = found;
    ASSERT_NE(options, nullptr);
    // Title 2 gets text but stays unticked, so it is stored as unused with an empty title. Boxing
    // is left alone and stays false.
    options->titleBox(1)->setChecked(true);
    options->titleEdit(1)->setText("Retirement at 65");
    options->titleEdit(2)->setText("not in use");
    options->bandingBox()->setChecked(true);
    options->columnsBox()->setChecked(true);
    screenshot(*options, "report-options.png");
    QTest::mouseClick(button(options, "OK"), Qt::LeftButton);
    settle();

    const ReportTitles& titles = session.scenario().titles;
    EXPECT_EQ(titles.useTitle[1], 1);
    EXPECT_STREQ(titles.title[1], "Retirement at 65");
    EXPECT_EQ(titles.useTitle[2], 0);
    EXPECT_STREQ(titles.title[2], "");
    EXPECT_TRUE(session.live().report.banding);
    EXPECT_TRUE(session.live().report.columns);
    EXPECT_FALSE(session.live().report.boxing);
    EXPECT_TRUE(session.scenario().changed);
    // The printing settings pick up title 1 for the title page.
    EXPECT_EQ(window->printing().settings().titles.titlePage[1], "Retirement at 65");
}

TEST_F(ReportViewerTest, PrintResultsAndTheCurrentGraph) {
    // Printing results leaves the Results folder current and gives at least three pages. The graph
    // printed from the net worth folder is one page.
    window->dispatchCommand(CmdPrintResults);
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_GE(pdfPageCount(dialogs.out), 3);
    EXPECT_EQ(session.currentFolder(), ResultsTab);

    std::filesystem::remove(dialogs.out);
    window->selectFolder(NetWorthTab);
    window->dispatchCommand(CmdPrintGraph);
    EXPECT_EQ(pdfPageCount(dialogs.out), 1);
}

TEST_F(ReportViewerTest, BudgetAndMortgagePagesPrintThroughTheWindowsPrinter) {
    // The input files are written into the session's work folder. Each print call returns 1 and
    // produces a two-page PDF.
    dir.write("pbudout.tmp", "2\nHousehold\n 60\n 62\nFood\t100\t1\t0\t3\n"
                             "Rent\t500\t1\t0\t0\nDooone\n");
    EXPECT_EQ(printBudgetProjection(session.workDir(), prompter, window->printing()), 1);
    EXPECT_EQ(pdfPageCount(dialogs.out), 2);

    std::filesystem::remove(dialogs.out);
    dir.write("psched.tmp", "Year\tPayment\tInterest\n1\t1200\t800\n2\t1200\t780\nDooone\n");
    EXPECT_EQ(printMortgageSchedule(session.workDir(), prompter, window->printing(), "Lake House"),
              1);
    EXPECT_EQ(pdfPageCount(dialogs.out), 2);
    EXPECT_TRUE(prompter.messages().empty());
}

} // namespace
} // namespace azodiva
