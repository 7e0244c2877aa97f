/*
 * Tests the main window end to end through WindowFixture's scripted services. The prompter answers
 * message boxes, the chooser answers file dialogs and the launcher answers external starts, and
 * each records what it was asked. The tests cover startup with and without a plan, opening,
 * saving, recent files, closing and exiting with the files they write, guarded commands while a
 * dialog is open, help pages, keys, status switches, and output compared byte for byte with the
 * command-line tool. start() takes an optional plan path and optional startup switches; a plan
 * given to it opens in the Scenario folder.
 */
#include "WindowFixture.h"
#include "presenters/CommandId.h"
#include "presenters/FolderModel.h"
#include "render/GraphInteraction.h"
#include "ui/AccountsFolder.h"
#include "ui/GraphFolder.h"
#include "ui/GraphPane.h"
#include "ui/HelpWindow.h"
#include "ui/LogoFolder.h"
#include "ui/MonteCarloFolder.h"
#include "ui/ResultsFolder.h"
#include "ui/ScenarioFolder.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <fstream>
#include <iterator>

namespace azodiva {
namespace {

using test::WindowFixture;

class MainWindowTest : public WindowFixture {
protected:
    // Looks up the menu action by its command id.
    bool menuEnabled(int command) { return window->menuAction(command)->isEnabled(); }

    // Skips separators, so the list holds only file entries, each shown as "(n) path".
    QStringList recentTexts() {
        QStringList texts;
        for (QAction* action : window->recentFileActions())
            if (!action->isSeparator())
                texts << action->text();
        return texts;
    }

    /// "Create New Accounts By Hand" in the "Create New Accounts" chooser, then OK.
    static void chooseByHand(QDialog& chooser) {
        for (auto* option : chooser.findChildren<QRadioButton*>())
            if (option->text() == "Create New Accounts By Hand")
                option->setChecked(true);
        chooser.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    // Returns the first visible top-level dialog. The help window is skipped, so a help page left
    // open does not count as a dialog in the way.
    QDialog* openDialog() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget);
                dialog && dialog->isVisible() && !qobject_cast<HelpWindow*>(dialog))
                return dialog;
        return nullptr;
    }
};

// Without ridazav.dat, the window starts on its working file tmp01.ret with no plan, and writes
// ridazav.dat at startup.
TEST_F(MainWindowTest, StartingWithoutSettingsGraysTheScenarioCommands) {
    start();
    EXPECT_TRUE(window->windowTitle().startsWith("Dizuvovid Azodiva -- Pro - "));
    EXPECT_TRUE(window->windowTitle().endsWith("tmp01.ret"));
    for (int command : {CmdSave, CmdSaveAs, CmdWithdrawal, CmdDeposit, CmdFundamentals,
                        CmdNetWorthReport, CmdOutgoingEventsReport, CmdGraphWindow})
        EXPECT_FALSE(menuEnabled(command)) << command;
    for (int command : {CmdNew, CmdOpen, CmdExit, CmdAbout, CmdHelpContents})
        EXPECT_TRUE(menuEnabled(command)) << command;
    EXPECT_EQ(window->tabs()->tabText(0), "Brightwater Software");
    // Ten tabs: the fixed folders, with no account graph tabs.
    EXPECT_EQ(window->tabs()->count(), 10);
    EXPECT_EQ(window->currentFolderWidget(), window->logoFolder());
    EXPECT_TRUE(window->recentFileActions().isEmpty());
    EXPECT_TRUE(std::filesystem::exists(dir.file("ridazav.dat")));
    // Nothing to run many times either.
    window->selectFolder(MonteCarloTab);
    EXPECT_FALSE(window->monteCarloFolder()->runButton()->isEnabled());
}

TEST_F(MainWindowTest, WithoutAPlanTheLogoFolderOffersTheExamplePlan) {
    start();
    window->show();
    settle();
    auto* example = window->logoFolder()->findChild<QPushButton*>("Open the example plan");
    ASSERT_NE(example, nullptr);
    EXPECT_TRUE(example->isVisible());
    EXPECT_NE(window->logoFolder()->findChild<QPushButton*>("New"), nullptr);
    EXPECT_NE(window->logoFolder()->findChild<QPushButton*>("Open"), nullptr);
    // The documents folder is set before the click, so the example copy lands inside the test
    // directory.
    window->setDocumentsFolder(QString::fromStdString(dir.file("Documents").string()));
    example->click();
    const std::string copy = dir.file("Documents/example.ret").string();
    EXPECT_EQ(window->windowTitle(), QString::fromStdString("Dizuvovid Azodiva -- Pro - " + copy));
    // A fresh copy of the example serves as the reference. The opened copy must match it byte for
    // byte.
    exampleCopy("original.ret");
    EXPECT_EQ(dir.read("Documents/example.ret"), dir.read("original.ret"));
    EXPECT_TRUE(prompter.messages().empty());
    window->selectFolder(SummaryTab);
    // Once another folder has been shown, the first tab becomes the Summary and the offer is
    // hidden.
    EXPECT_FALSE(example->isVisible());
}

TEST_F(MainWindowTest, AGraphFolderWithoutResultsSaysSo) {
    start();
    window->show();
    window->selectFolder(NetWorthTab);
    settle();
    GraphPane& pane = *window->graphFolder()->pane();
    const QImage picture = pane.grab().toImage();
    EXPECT_TRUE(pane.interaction().layout().plots.empty());
    // Counts dark pixels (gray below 160). More than 50 of them means text was drawn, even though
    // the layout holds no plots.
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += qGray(picture.pixel(x, y)) < 160 ? 1 : 0;
    EXPECT_GT(ink, 50) << "the pane says that there are no results yet";
}

TEST_F(MainWindowTest, OpeningTheExamplePlanShowsItsEventsAndResults) {
    start();
    const std::string plan = exampleCopy();
    // The chooser is scripted before Open, because the command asks for the file at once.
    chooser.script(plan);
    window->dispatchCommand(CmdOpen);
    ASSERT_EQ(chooser.requests().size(), 1u);
    EXPECT_EQ(chooser.requests()[0].title, "Open a Scenario");
    EXPECT_EQ(window->windowTitle(), QString::fromStdString("Dizuvovid Azodiva -- Pro - " + plan));
    EXPECT_EQ(window->tabs()->currentIndex(), ScenarioTab);
    EXPECT_EQ(window->tabs()->tabText(0), "Summary");
    EXPECT_EQ(window->currentFolderWidget(), window->scenarioFolder());
    const QAbstractItemModel* events = window->scenarioFolder()->list()->model();
    ASSERT_GT(events->rowCount(), 1);
    EXPECT_EQ(events->headerData(1, Qt::Horizontal).toString(), "     Financial Event Description");
    EXPECT_GT(window->resultsFolder()->list()->model()->rowCount(), 100);
    EXPECT_TRUE(menuEnabled(CmdSave));
    EXPECT_TRUE(prompter.messages().empty());
    // The example has seven accounts: one account graph tab.
    EXPECT_EQ(window->tabs()->count(), 11);
    EXPECT_EQ(window->tabs()->tabText(FirstAccountGraphTab), "Accounts 1-7");
}

TEST_F(MainWindowTest, TheScenarioAgeColumnFitsItsAgesOnFirstPaint) {
    // A plan named on the command line opens in the Scenario folder of a new window.
    start(exampleCopy());
    window->show();
    settle();
    ASSERT_EQ(window->currentFolderWidget(), window->scenarioFolder());
    QTreeView* list = window->scenarioFolder()->list();
    // Grabbing forces the first paint, when the column sizes are set.
    window->grab();
    // The item view's sizeHintForColumn is the public one.
    EXPECT_GE(list->header()->sectionSize(0),
              static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(0));
    EXPECT_GE(list->header()->sectionSize(0), list->fontMetrics().horizontalAdvance("120.0"));
}

TEST_F(MainWindowTest, OpeningARecentFileListsThePlanItReplaces) {
    const std::string a = exampleCopy("a.ret"), b = exampleCopy("b.ret"), c = exampleCopy("c.ret"),
                      d = exampleCopy("d.ret"), now = exampleCopy("now.ret");
    // ridazav.dat holds the current plan, the line of zeros, then four recent files.
    dir.write("ridazav.dat",
              now + "\n0 0 0 0 0 0 0 0 0\n" + a + "\n" + b + "\n" + c + "\n" + d + "\n");
    start();
    EXPECT_EQ(
        recentTexts(),
        (QStringList{QString::fromStdString("(1) " + a), QString::fromStdString("(2) " + b),
                     QString::fromStdString("(3) " + c), QString::fromStdString("(4) " + d)}));
    window->recentFileActions()[2]->trigger();
    EXPECT_EQ(window->windowTitle(), QString::fromStdString("Dizuvovid Azodiva -- Pro - " + c));
    // The replaced plan goes first and the others shift down, c included, which gives five
    // entries.
    EXPECT_EQ(recentTexts(),
              (QStringList{QString::fromStdString("(1) " + now), QString::fromStdString("(2) " + a),
                           QString::fromStdString("(3) " + b), QString::fromStdString("(4) " + c),
                           QString::fromStdString("(5) " + d)}));
}

TEST_F(MainWindowTest, CancelInTheSaveQuestionKeepsEverythingAsItWas) {
    const std::string plan = exampleCopy();
    dir.write("ridazav.dat", plan + "\n0 0 0 0 0 0 0 0 0\n" + exampleCopy("other.ret") + "\n");
    start();
    // Marking the plan changed makes every command that replaces it ask to save first.
    session.scenario().changed = true;
    const QString title = window->windowTitle();
    const int events = session.scenario().eventsInUse;
    // Each command gets one Cancel answer and must leave the title unchanged and open no dialog.
    for (int command : {CmdNew, CmdOpen, CmdRecent1}) {
        prompter.script({Answer::Cancel});
        window->dispatchCommand(command);
        EXPECT_EQ(window->windowTitle(), title) << command;
        EXPECT_EQ(openDialog(), nullptr) << command;
    }
    // The chooser was never asked, so Cancel stopped Open before its file dialog.
    EXPECT_TRUE(chooser.requests().empty());
    prompter.script({Answer::Cancel});
    // The fourth Cancel refuses the close, and prefinf.dat is not written.
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(std::filesystem::exists(dir.file("prefinf.dat")));
    EXPECT_TRUE(session.scenario().changed);
    EXPECT_EQ(session.scenario().eventsInUse, events);
    // Four questions: one for each of the three commands and one for the close.
    ASSERT_EQ(prompter.messages().size(), 4u);
    EXPECT_EQ(prompter.messages()[0].text, "Do you wish to save the file " + plan + "?");
    EXPECT_EQ(prompter.messages()[0].caption, "Brightwater Dizuvovid Azodiva -- Pro");
}

TEST_F(MainWindowTest, ExitWritesTheSettingsAndClosingWritesThePreferences) {
    start();
    const std::string plan = exampleCopy();
    chooser.script(plan);
    window->dispatchCommand(CmdOpen);
    // Opening runs the plan, which writes plotinf01.tmp. Exit removes it along with the other
    // temporary files checked below.
    ASSERT_TRUE(std::filesystem::exists(dir.file("plotinf01.tmp")));
    window->dispatchCommand(CmdExit);
    EXPECT_TRUE(dir.read("ridazav.dat").starts_with(plan + "\n"));
    // prefinf.dat is written with a fixed size of 152 bytes.
    EXPECT_EQ(std::filesystem::file_size(dir.file("prefinf.dat")), 152u);
    for (const char* name : {"plotinf01.tmp", "bigfile.tmp", "infile.tmp", "outfile.tmp"})
        EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
}

// Unlike Exit, closing the window leaves ridazav.dat as it was, yet it still writes prefinf.dat.
TEST_F(MainWindowTest, ClosingFromTheFrameLeavesTheSettingsAlone) {
    start();
    const std::string before = dir.read("ridazav.dat");
    chooser.script(exampleCopy());
    window->dispatchCommand(CmdOpen);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(dir.read("ridazav.dat"), before);
    EXPECT_TRUE(std::filesystem::exists(dir.file("prefinf.dat")));
}

TEST_F(MainWindowTest, GuardedCommandsWaitForAnOpenDialog) {
    start(exampleCopy());
    // The About dialog stays open after dispatchCommand returns, which lets the test act while it
    // is shown.
    window->dispatchCommand(CmdAbout);
    QDialog* about = openDialog();
    ASSERT_NE(about, nullptr);
    window->dispatchCommand(CmdSaveAs);
    EXPECT_TRUE(chooser.requests().empty());
    // A tab click is refused too.
    window->tabs()->setCurrentIndex(ResultsTab);
    // The refused tab change snaps back to the Scenario folder.
    EXPECT_EQ(window->tabs()->currentIndex(), ScenarioTab);
    about->accept();
    // Once the dialog is accepted, Save As reaches the chooser.
    window->dispatchCommand(CmdSaveAs);
    EXPECT_EQ(chooser.requests().size(), 1u);
}

TEST_F(MainWindowTest, NewByHandStartsAnEmptyPlanInTheStartingFile) {
    start(exampleCopy());
    window->dispatchCommand(CmdNew);
    auto* chooserDialog = openDialog();
    ASSERT_NE(chooserDialog, nullptr);
    EXPECT_EQ(chooserDialog->windowTitle(), "Create New Accounts");
    // Choosing by hand creates an empty plan in temp01.ret in the test directory, with no accounts
    // and so only the ten fixed tabs.
    chooseByHand(*chooserDialog);
    settle();
    EXPECT_EQ(window->windowTitle(), QString::fromStdString("Dizuvovid Azodiva -- Pro - " +
                                                            dir.file("temp01.ret").string()));
    EXPECT_EQ(session.scenario().accountCount(), 0);
    EXPECT_EQ(window->tabs()->count(), 10);
}

TEST_F(MainWindowTest, SavingANewPlanAsksWhereAndKeepsWorkingFilesOutOfTheRecentList) {
    start(exampleCopy());
    window->setDocumentsFolder(QString::fromStdString(dir.file("Documents").string()));
    window->dispatchCommand(CmdNew);
    chooseByHand(*openDialog());
    settle();
    ASSERT_TRUE(window->windowTitle().endsWith("temp01.ret"));
    // The folder must exist before the chooser's answer inside it is saved to.
    std::filesystem::create_directory(dir.file("Documents"));
    const std::string mine = dir.file("Documents/mine.ret").string();
    chooser.script(mine);
    window->dispatchCommand(CmdSave);
    ASSERT_EQ(chooser.requests().size(), 1u);
    // A plan still in its working file asks for a Save dialog opening in the documents folder.
    EXPECT_EQ(chooser.requests()[0].kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(chooser.requests()[0].startFolder, dir.file("Documents"));
    EXPECT_EQ(window->windowTitle(), QString::fromStdString("Dizuvovid Azodiva -- Pro - " + mine));
    EXPECT_TRUE(std::filesystem::exists(mine));
    for (const QString& entry : recentTexts())
        EXPECT_FALSE(entry.contains("temp01.ret")) << entry.toStdString();
    // A saved plan saves in place, without asking.
    window->dispatchCommand(CmdSave);
    EXPECT_EQ(chooser.requests().size(), 1u);
}

// A listed file that is missing raises an error message and is dropped from the list.
TEST_F(MainWindowTest, ARecentFileThatCannotBeOpenedLeavesTheList) {
    const std::string plan = exampleCopy(), gone = dir.file("gone.ret").string();
    dir.write("ridazav.dat", plan + "\n0 0 0 0 0 0 0 0 0\n" + gone + "\n");
    start();
    ASSERT_EQ(recentTexts(), QStringList{QString::fromStdString("(1) " + gone)});
    window->recentFileActions()[0]->trigger();
    EXPECT_FALSE(prompter.messages().empty());
    EXPECT_TRUE(recentTexts().isEmpty());
}

TEST_F(MainWindowTest, HelpOpensAtTheTopicOfItsContext) {
    start();
    // The raw id goes through the same dispatch as a menu id and opens results.html, the page that
    // Shift+F5 reaches in AcceleratorsIssueTheirCommandsUnlessGrayed.
    window->dispatchCommand(780);
    EXPECT_TRUE(window->helpWindow()->isVisible());
    EXPECT_EQ(window->helpWindow()->currentPage(), "results.html");
    EXPECT_TRUE(window->helpWindow()->findChild<QTextBrowser*>()->toPlainText().contains(
        "The Results folder"));
    window->dispatchCommand(CmdHelpContents);
    EXPECT_EQ(window->helpWindow()->currentPage(), "contents.html");
}

TEST_F(MainWindowTest, EveryQuickTipHasAPageOfItsOwn) {
    start();
    // The range includes CmdQuickTipLast.
    for (int command = CmdQuickTipFirst; command <= CmdQuickTipLast; ++command) {
        window->dispatchCommand(command);
        // Each tip must reach a page of its own, neither missing.html nor a placeholder.
        EXPECT_NE(window->helpWindow()->currentPage(), "missing.html") << command;
        EXPECT_FALSE(window->helpWindow()->findChild<QTextBrowser*>()->toPlainText().contains(
            "No help for this topic yet"))
            << command;
    }
}

TEST_F(MainWindowTest, TheDesktopCalculatorIsLookedForAndItsAbsenceReported) {
    start();
    // With NotInstalled, the window tries more than one launch before it reports the failure once.
    launcher.answerWith(LaunchResult::NotInstalled);
    window->dispatchCommand(CmdDesktopCalculator);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text,
              "The Window's Calculator could not be found in the path.");
    EXPECT_EQ(prompter.messages()[0].caption, "Execution Error");
    const std::size_t tried = launcher.requests().size();
    EXPECT_GT(tried, 1u);
    // With Started, one more request is made and no new message appears.
    launcher.answerWith(LaunchResult::Started);
    window->dispatchCommand(CmdDesktopCalculator);
    EXPECT_EQ(launcher.requests().size(), tried + 1);
    EXPECT_EQ(prompter.messages().size(), 1u);
}

TEST_F(MainWindowTest, MailAndManualLinks) {
    start();
    // Every launch fails from here on, so the mail command reports an email error.
    launcher.answerWith(LaunchResult::Failed);
    window->dispatchCommand(CmdMailContact);
    EXPECT_TRUE(launcher.requests().back().url.starts_with("mailto:"));
    EXPECT_EQ(prompter.messages().back().caption, "Email Error");
    prompter.script({Answer::Yes});
    window->dispatchCommand(CmdDownloadManual);
    // Index 1 is the download question, since index 0 is the email error. The Yes answer leads to
    // a browser launch that fails too.
    EXPECT_EQ(prompter.messages()[1].text,
              "Do you wish to download the PDF version of the manual now?");
    EXPECT_EQ(prompter.messages().back().text,
              "There is a problem opening up the default browser.");
}

TEST_F(MainWindowTest, AcceleratorsIssueTheirCommandsUnlessGrayed) {
    start();
    window->show();
    window->activateWindow();
    // The window must be active for its shortcuts to receive the key clicks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
    ASSERT_EQ(chooser.requests().size(), 1u);
    EXPECT_EQ(chooser.requests()[0].title, "Open a Scenario");
    // Save as is grayed without a plan: its key does nothing.
    QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(chooser.requests().size(), 1u);
    // Shift+F5 opens the Results help page.
    QTest::keyClick(window.get(), Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(window->helpWindow()->currentPage(), "results.html");
}

TEST_F(MainWindowTest, CtrlTabAndCtrlPageKeysMoveBetweenFolders) {
    start(exampleCopy());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(window->tabs()->currentIndex(), ScenarioTab);
    // Ctrl+Tab and Ctrl+PageDown move forward, and Ctrl+PageUp and Ctrl+Shift+Backtab move back.
    // Each press undoes the one before, so the sequence keeps returning to Scenario. Qt reports
    // Shift+Tab as Key_Backtab.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int folder;
    } presses[] = {
        {Qt::Key_Tab, Qt::ControlModifier, ScenarioTab + 1},
        {Qt::Key_PageUp, Qt::ControlModifier, ScenarioTab},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, ScenarioTab - 1},
        {Qt::Key_PageDown, Qt::ControlModifier, ScenarioTab},
    };
    for (const auto& press : presses) {
        QTest::keyClick(window.get(), press.key, press.modifiers);
        EXPECT_EQ(window->tabs()->currentIndex(), press.folder) << press.key;
    }
    // From the first folder back to the last.
    window->selectFolder(0);
    // Moving back from the first folder wraps to the last.
    QTest::keyClick(window.get(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(window->tabs()->currentIndex(), window->tabs()->count() - 1);
}

TEST_F(MainWindowTest, TheStatusBarShowsTheSwitchesWithoutMenuItems) {
    start();
    // Joins the text of every label in the status bar. It is empty while no switch is on.
    const auto note = [&] {
        QString text;
        for (const QLabel* label : window->statusBar()->findChildren<QLabel*>())
            text += label->text();
        return text;
    };
    EXPECT_EQ(note(), "");
    window->dispatchCommand(CmdToggleSummaryInResults);
    EXPECT_TRUE(note().contains("Summary in results (Shift+F11)"));
    window->dispatchCommand(CmdToggleDarkerSummary);
    EXPECT_TRUE(note().contains("Darker summary text (Shift+F12)"));
    // Turning the summary switch off again removes its note.
    window->dispatchCommand(CmdToggleSummaryInResults);
    EXPECT_FALSE(note().contains("Summary in results"));
}

TEST_F(MainWindowTest, TheLighterSwitchLightensTheBanding) {
    StartupSwitches lighter;
    lighter.lighterBanding = true;
    // An empty path starts without a plan, with lighter banding switched on.
    start("", lighter);
    const QColor light =
        window->accountsFolder()->table()->palette().color(QPalette::AlternateBase);
    // A second window built with default switches shares the session and services, which gives the
    // usual banding to compare against.
    MainWindow plain(session, services(), {});
    const QColor usual = plain.accountsFolder()->table()->palette().color(QPalette::AlternateBase);
    EXPECT_GT(light.lightness(), usual.lightness());
}

TEST_F(MainWindowTest, GrayedAcceleratorsAndUnknownCommandsDoNothing) {
    start();
    window->dispatchCommand(CmdWithdrawal);
    // 9999 is not a command, and like the grayed Withdrawal it must do nothing.
    window->dispatchCommand(9999);
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_TRUE(launcher.requests().empty());
}

/// What `azodiva-cli` writes for the same plan, for comparing files byte for byte.
std::string toolOutput(const QStringList& arguments, const QString& file) {
    QProcess tool;
    tool.start(AZODIVA_CLI, arguments);
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    QFile written(file);
    EXPECT_TRUE(written.open(QIODevice::ReadOnly)) << file.toStdString();
    return written.readAll().toStdString();
}

// Reads the whole file as raw bytes, without newline translation.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(MainWindowTest, SaveGraphsCopiesTheRunAndExportWritesWhatTheToolWrites) {
    const std::string plan = exampleCopy();
    start(plan);
    const std::string graphs = dir.file("saved.qvp").string();
    chooser.script(graphs);
    window->dispatchCommand(CmdSaveGraphs);
    // The copy of the run's plot file ends its "Done" without a line end.
    std::string plot = fileBytes(session.workDir().file("plotinf01.tmp").string());
    ASSERT_TRUE(plot.ends_with("Done\n"));
    // Dropping the final newline gives the bytes the saved graphs file must hold.
    plot.pop_back();
    EXPECT_EQ(fileBytes(graphs), plot);

    // Export Account Results offers its two forms; the tab-delimited one writes the file.
    const std::string exported = dir.file("accounts.qve").string();
    // The export first shows its format dialog; after OK, the chooser gives the scripted path.
    chooser.script(exported);
    window->dispatchCommand(CmdExportAccounts);
    QDialog* choice = openDialog();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->windowTitle(), "Export Accounts to a File");
    for (auto* option : choice->findChildren<QRadioButton*>())
        if (option->text() == "Export Accounts To a Tab-delimited File (*.QVE)")
            option->setChecked(true);
    choice->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // The tool writes its own file, and the two files must match byte for byte.
    const QString toolExport = QString::fromStdString(dir.file("tool.qve").string());
    EXPECT_EQ(
        fileBytes(exported),
        toolOutput({"export", "--tab", QString::fromStdString(plan), toolExport}, toolExport));
}

} // namespace
} // namespace azodiva
