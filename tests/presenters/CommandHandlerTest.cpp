/*
 * Tests CommandHandler by dispatching command ids and checking what it asks of the window, the
 * PlannerSession and the scripted services. RecordingWindow implements both WindowActions and
 * ImportedAccountReview, turning each request into a string in calls and keeping each chooser it
 * is shown. A test can therefore compare the exact sequence of requests. The fixture wires the
 * session to a temporary working directory and to the ScriptedServices prompter, chooser and
 * launcher. openPlan must run before most commands: it starts the session, opens a small plan
 * file, and clears calls so only the command's own requests remain.
 */
#include "presenters/CommandHandler.h"

#include "presenters/CommandId.h"
#include "presenters/FolderModel.h"
#include "presenters/HelpTopics.h"
#include "presenters/PlannerSession.h"
#include "support/PlanFixtures.h"
#include "support/ScriptedServices.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace azodiva {
namespace {

/// A window that writes down what it is asked to do.
class RecordingWindow : public WindowActions, public ImportedAccountReview {
public:
    // One entry per window request, in call order; tests compare the whole vector.
    std::vector<std::string> calls;
    // Full copies of each chooser shown, so titles, option commands and help contexts can be
    // checked.
    std::vector<Chooser> choosers;
    // Returned by anyDialogOpen; the guard test sets it to block the handler's flows.
    bool dialogOpen = false;

    bool anyDialogOpen() const override { return dialogOpen; }
    void refresh() override {}
    void selectFolder(int index) override { record("folder " + std::to_string(index)); }
    void showHelp(int context) override { record("help " + std::to_string(context)); }
    void showStatusNote(const std::string& note) override { record("note " + note); }
    void showChooser(const Chooser& chooser) override {
        choosers.push_back(chooser);
        record("chooser " + chooser.title);
    }
    void closeWindow() override { record("close"); }
    void openAbout() override { record("about"); }
    void openInitialValues() override { record("initial values"); }
    void openAddEventChooser() override { record("add event"); }
    void openNewEvent(int command) override { record("new event " + std::to_string(command)); }
    void openCardPayoff() override { record("card payoff"); }
    void openAccountDialog(AccountInformation presenter) override {
        record("account " + std::to_string(static_cast<int>(presenter.mode())));
    }
    void openGroups() override { record("groups"); }
    void openAssetAllocation(AssetAllocationDialog) override { record("asset allocation"); }
    void openRmdOptions() override { record("rmd options"); }
    void openPreferences() override { record("preferences"); }
    void openBudget(int budget) override { record("budget " + std::to_string(budget)); }
    // Returning this object sends the handler's review requests into the same call log.
    ImportedAccountReview& importReview() override { return *this; }
    void review(Scenario&, int) override { record("review"); }
    void openCalculator(int command) override { record("calculator " + std::to_string(command)); }
    void openReportViewer(int command) override { record("report " + std::to_string(command)); }
    void openReportOptions() override { record("report options"); }
    void printResults() override { record("print results"); }
    void printCurrentGraph() override { record("print graph"); }
    void pageSetup() override { record("page setup"); }
    void chooseReportFont() override { record("report font"); }
    // Records only the file name so the temporary directory's path does not enter the comparison.
    // Returning true reports the window as opened.
    bool openGraphWindow(const std::filesystem::path& plotFile) override {
        record("graph window " + plotFile.filename().string());
        return true;
    }
    void openComparison(const std::filesystem::path& plotFile) override {
        record("comparison " + plotFile.filename().string());
    }

private:
    void record(std::string call) { calls.push_back(std::move(call)); }
};

// ScriptedServices supplies services(), which is passed to both the session and the handler, and
// the prompter, chooser and launcher the tests script and inspect.
class CommandHandlerTest : public ::testing::Test, protected test::ScriptedServices {
protected:
    // The events argument sets how many events the written plan holds; the full-plan test passes
    // kMaxEvents.
    void openPlan(int events = 1) {
        session.startUp("");
        ASSERT_TRUE(session.openScenario(test::writeSmallPlan(dir, "plan.ret", events)));
        window.calls.clear();
    }

    test::TempDir dir;
    // Declared after dir because it reads dir.path() when it is constructed.
    PlannerSession session{services(), WorkingDirectory(dir.path())};
    RecordingWindow window;
    // Declared after window and session, which it takes by reference.
    CommandHandler handler{window, session, services()};
};

// Each case clears the log first and expects exactly one request. CmdBudget1 + 2 must open budget
// index 2.
TEST_F(CommandHandlerTest, CommandsThatOnlyOpenAWindowAskForIt) {
    openPlan();
    const struct {
        int command;
        std::string call;
    } cases[] = {
        {CmdAbout, "about"},
        {CmdInitialValues, "initial values"},
        {CmdAddEvent, "add event"},
        {CmdWithdrawal, "new event " + std::to_string(CmdWithdrawal)},
        {CmdCreditCardPayoff, "card payoff"},
        {CmdGroupNames, "groups"},
        {CmdRmdOptions, "rmd options"},
        {CmdPreferences, "preferences"},
        {CmdAssetAllocation, "asset allocation"},
        {CmdAddAccount, "account " + std::to_string(static_cast<int>(AccountDialogMode::New))},
        {CmdBudget1 + 2, "budget 2"},
        {CmdPrintResults, "print results"},
        {CmdPrintGraph, "print graph"},
        {CmdReportOptions, "report options"},
        {CmdPageSetup, "page setup"},
        {CmdReportFont, "report font"},
        {CmdHelpContents, "help " + std::to_string(HelpContents)},
        {CmdGraphWindow, "graph window plotinf01.tmp"},
        {CmdCompareScenarios, "comparison plotinf01.tmp"},
    };
    for (const auto& c : cases) {
        window.calls.clear();
        handler.dispatch(c.command);
        ASSERT_EQ(window.calls, std::vector<std::string>{c.call}) << c.command;
    }
    // Alt+Y opens again the budget opened last.
    window.calls.clear();
    // Must run after the loop: the last budget opened there was 2, so CmdLastBudget reopens it.
    handler.dispatch(CmdLastBudget);
    EXPECT_EQ(window.calls, std::vector<std::string>{"budget 2"});
}

// With no plan, 99999 names no command and produces nothing. Once a plan is open, setting
// dialogOpen blocks save, dialogs, account edits, deletion and the graph window. As a result, no
// chooser is asked for and both accounts survive.
TEST_F(CommandHandlerTest, GuardsComeBeforeEveryFlow) {
    session.startUp("");
    // Without a plan the editing dialogs stay shut, and a command the program lacks does nothing.
    handler.dispatch(CmdInitialValues);
    handler.dispatch(CmdWithdrawal);
    handler.dispatch(99999);
    EXPECT_TRUE(window.calls.empty());
    openPlan();
    window.dialogOpen = true;
    handler.dispatch(CmdSaveAs);
    handler.dispatch(CmdInitialValues);
    handler.editAccount(0);
    handler.deleteAccount(0);
    handler.openGraphWindow();
    EXPECT_TRUE(window.calls.empty());
    EXPECT_TRUE(chooser.requests().empty());
    EXPECT_EQ(session.scenario().accountCount(), 2);
}

// With unsaved changes, the Cancel answer to the save prompt stops the open before any file
// chooser request.
TEST_F(CommandHandlerTest, OpenAsksToSaveThenChoosesAFileOrRunsThePlanAgain) {
    openPlan();
    session.scenario().changed = true;
    prompter.script({Answer::Cancel});
    handler.dispatch(CmdOpen);
    EXPECT_TRUE(chooser.requests().empty());

    session.scenario().changed = false;
    // The scripted chooser answer is the other plan's path, so the open replaces the document with
    // a plan of 3 events.
    const std::string other = test::writeSmallPlan(dir, "other.ret", 3);
    chooser.script(other);
    handler.dispatch(CmdOpen);
    EXPECT_EQ(session.document().fileName, other);
    EXPECT_EQ(session.scenario().eventsInUse, 3);

    // A cancelled file dialog leaves the plan and runs it again.
    session.scenario().resultsStale = true;
    handler.dispatch(CmdOpen);
    EXPECT_EQ(session.document().fileName, other);
    EXPECT_FALSE(session.scenario().resultsStale);
}

// The note quotes the full path the plan was written to, both for Save and for Save As to the
// chosen path.
TEST_F(CommandHandlerTest, SaveNotesWhereThePlanWent) {
    openPlan();
    handler.dispatch(CmdSave);
    EXPECT_EQ(window.calls,
              std::vector<std::string>{"note Saved to " + dir.file("plan.ret").string()});

    window.calls.clear();
    const std::string copy = dir.file("copy.ret").string();
    chooser.script(copy);
    handler.dispatch(CmdSaveAs);
    EXPECT_EQ(window.calls, std::vector<std::string>{"note Saved to " + copy});
    EXPECT_TRUE(std::filesystem::exists(copy));
}

// The three choosers are checked for title, option command order and, on the first, help context
// 1568.
TEST_F(CommandHandlerTest, NewImportAndExportOfferTheirChoosers) {
    openPlan();
    handler.dispatch(CmdNew);
    handler.dispatch(CmdImportAccounts);
    handler.dispatch(CmdExportAccounts);
    ASSERT_EQ(window.choosers.size(), 3u);
    const auto commandsOf = [](const Chooser& c) {
        std::vector<int> commands;
        for (const ChooserOption& option : c.options)
            commands.push_back(option.command);
        return commands;
    };
    EXPECT_EQ(window.choosers[0].title, "Create New Accounts");
    EXPECT_EQ(commandsOf(window.choosers[0]),
              (std::vector<int>{CmdNewFromTabFile, CmdNewFromCsvFile, CmdNewByHand}));
    EXPECT_EQ(window.choosers[0].helpContext, 1568);
    EXPECT_EQ(window.choosers[1].title, "Update Accounts From a File");
    EXPECT_EQ(commandsOf(window.choosers[1]),
              (std::vector<int>{CmdUpdateFromTabFile, CmdUpdateFromCsvFile}));
    EXPECT_EQ(window.choosers[2].title, "Export Accounts to a File");
    EXPECT_EQ(commandsOf(window.choosers[2]),
              (std::vector<int>{CmdExportTabFile, CmdExportCsvFile}));

    // An update from a chosen account report reviews nothing it does not add, and a cancelled
    // file dialog imports nothing.
    handler.dispatch(CmdUpdateFromTabFile);
    // The update asks the file chooser exactly once, and the account count stays at 2.
    EXPECT_EQ(chooser.requests().size(), 1u);
    EXPECT_EQ(session.scenario().accountCount(), 2);
}

// A stale result is run again before the report is built. spage1 in the working directory holds
// the report, and the viewer request comes after it.
TEST_F(CommandHandlerTest, AReportIsBuiltFromCurrentResultsBeforeItsViewerOpens) {
    openPlan();
    session.scenario().resultsStale = true;
    handler.dispatch(CmdNetWorthReport);
    EXPECT_FALSE(session.scenario().resultsStale);
    EXPECT_TRUE(std::filesystem::exists(dir.file("spage1")));
    EXPECT_EQ(window.calls,
              std::vector<std::string>{"report " + std::to_string(CmdNetWorthReport)});
}

TEST_F(CommandHandlerTest, AFullPlanRefusesANewAllocationEventWithItsMessage) {
    openPlan(kMaxEvents);
    // Clears the messages left by opening the plan so only the refusal is counted.
    prompter.clear();
    handler.dispatch(CmdAssetAllocation);
    EXPECT_TRUE(window.calls.empty());
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].caption, "EVENT LIMIT");
}

TEST_F(CommandHandlerTest, ExitWritesTheSettingsAndClosesTheWindow) {
    openPlan();
    // Removing the settings file first makes its presence afterwards prove that Exit wrote it.
    std::filesystem::remove(dir.file("ridazav.dat"));
    handler.dispatch(CmdExit);
    EXPECT_EQ(window.calls, std::vector<std::string>{"close"});
    EXPECT_TRUE(std::filesystem::exists(dir.file("ridazav.dat")));
}

TEST_F(CommandHandlerTest, TheManualTheMailAndTheDesktopCalculator) {
    openPlan();
    // Declining the first prompt launches nothing; accepting the second launches one request.
    prompter.script({Answer::No, Answer::Yes});
    handler.dispatch(CmdDownloadManual);
    EXPECT_TRUE(launcher.requests().empty());
    handler.dispatch(CmdDownloadManual);
    ASSERT_EQ(launcher.requests().size(), 1u);
    EXPECT_EQ(launcher.requests()[0].url,
              "https://www.brightwater-software.example/azodiva/manual.pdf");

    // With every launch answering NotInstalled, the mail and calculator commands each end in one
    // message. The launch count is 1 (manual) + 1 (mail) + 8 (calculators).
    launcher.answerWith(LaunchResult::NotInstalled);
    prompter.clear();
    handler.dispatch(CmdMailContact);
    handler.dispatch(CmdDesktopCalculator);
    ASSERT_EQ(prompter.messages().size(), 2u);
    EXPECT_EQ(prompter.messages()[0].caption, "Email Error");
    EXPECT_EQ(prompter.messages()[1].text,
              "The Window's Calculator could not be found in the path.");
    // Every calculator the program knows was tried before the message.
    EXPECT_EQ(launcher.requests().size(), 1u + 1u + 8u);
}

// Accepting a budget clears stale results by running the plan, then reselects the Scenario folder
// so its list shows the budget's event.
TEST_F(CommandHandlerTest, AnAcceptedBudgetRunsThePlanAndRelistsTheScenarioFolder) {
    openPlan();
    session.selectFolder(ScenarioTab);
    session.scenario().resultsStale = true;
    handler.budgetAccepted();
    EXPECT_FALSE(session.scenario().resultsStale);
    EXPECT_EQ(window.calls, std::vector<std::string>{"folder " + std::to_string(ScenarioTab)});
}

} // namespace
} // namespace azodiva
