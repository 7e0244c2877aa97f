/*
 * Drives a PlannerSession through opening plans, choosing folders and exporting, using scripted
 * prompts and file choices, a fixed clock and a results list that counts runs. Opening a plan
 * picks the first folder shown and runs the scenario. Choosing a folder can rebuild RMD or asset
 * allocation events, rerun stale results and end the logo or summary mode. Exports and the summary
 * switch are checked for what they run and what they write.
 */
#include "engine/ResultList.h"
#include "platform/FixedClock.h"
#include "platform/RecordingLauncher.h"
#include "platform/ScriptedFileChooser.h"
#include "platform/ScriptedPrompter.h"
#include "presenters/CommandId.h"
#include "presenters/FolderModel.h"
#include "presenters/PlannerSession.h"
#include "support/PlanFixtures.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

/// A results list that counts the screen runs that filled it.
class CountingResultList : public MemoryResultList {
public:
    // Counts one run each time the list is cleared, then clears it as usual.
    void clear() override {
        ++runs;
        MemoryResultList::clear();
    }
    int runs = 0;
};

class PlannerFoldersTest : public ::testing::Test {
protected:
    PlannerFoldersTest() {
        // The counting list is attached before startUp, so runs made while opening plans are
        // recorded.
        session.runs().setResultsList(&results);
        session.startUp("");
    }

    const std::string example = std::string(AZODIVA_SOURCE_DIR) + "/examples/example.ret";

    // Copies the example plan into the temporary folder and opens the copy, so tests can change it
    // without touching the source tree.
    std::string openExampleCopy() {
        const std::string copy = dir.file("example.ret").string();
        std::filesystem::copy_file(example, copy);
        EXPECT_TRUE(session.openScenario(copy));
        return copy;
    }

    test::TempDir dir;
    ScriptedPrompter prompter;
    ScriptedFileChooser chooser;
    RecordingLauncher launcher;
    FixedClock clock{{2024, 3, 5, 15, 7, 9}};
    NoPrinter printer;
    // The session uses the scripted services and works inside the temporary folder.
    PlannerSession session{{prompter, chooser, launcher, clock, printer},
                           WorkingDirectory(dir.path())};
    CountingResultList results;
};

TEST_F(PlannerFoldersTest, OpeningAPlanWithEventsShowsTheScenarioFolderAndRunsIt) {
    openExampleCopy();
    EXPECT_EQ(session.currentFolder(), ScenarioTab);
    ASSERT_FALSE(session.eventLines().empty());
    EXPECT_NE(session.eventLines()[0].find("Initial Rates"), std::string::npos);
    // Opening ran the plan: more than 50 result rows, results current and not stale, and no
    // messages shown.
    EXPECT_GT(results.rows().size(), 50u);
    EXPECT_TRUE(session.resultsFolderCurrent());
    EXPECT_FALSE(session.scenario().resultsStale);
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(PlannerFoldersTest, APlanWithoutEventsShowsTheFirstFolder) {
    session.selectFolder(AccountsTab);
    ASSERT_TRUE(session.openScenario(test::writeSmallPlan(dir, "empty.ret", 0)));
    EXPECT_EQ(session.currentFolder(), SummaryTab);
}

TEST_F(PlannerFoldersTest, ShowingTheAccountsOrScenarioFolderRebuildsTheRmdEvents) {
    openExampleCopy();
    Scenario& s = session.scenario();
    auto rmdEvents = [&s] {
        int count = 0;
        for (int i = 0; i < s.eventsInUse; ++i)
            count += s.events[i].type == RmdDistribution;
        return count;
    };
    // Clearing every account's RMD table code makes the Accounts folder drop the RMD event.
    // Setting a code again brings the event back when the Scenario folder is shown.
    ASSERT_EQ(rmdEvents(), 1);
    for (int slot = 0; slot < kMaxAccounts; ++slot)
        s.extras.rmdTableCode[slot] = 0;
    session.selectFolder(AccountsTab);
    EXPECT_EQ(rmdEvents(), 0);

    // rmdTableCode is indexed by the account's slot, not its position in the table.
    s.extras.rmdTableCode[s.accountTable.accounts[0].slot] = 20;
    session.selectFolder(ScenarioTab);
    EXPECT_EQ(rmdEvents(), 1);
}

// Reselecting Results costs no run while results are current; marking them stale causes exactly
// one run and clears the flag.
TEST_F(PlannerFoldersTest, TheResultsFolderRunsOnlyWhenItsResultsAreNotCurrent) {
    openExampleCopy();
    const int runs = results.runs;
    session.selectFolder(ResultsTab);
    EXPECT_EQ(results.runs, runs);
    session.scenario().resultsStale = true;
    session.selectFolder(ResultsTab);
    EXPECT_EQ(results.runs, runs + 1);
    EXPECT_FALSE(session.scenario().resultsStale);
}

TEST_F(PlannerFoldersTest, TheLogoGivesWayToTheSummaryOnceAnotherFolderIsChosen) {
    ASSERT_TRUE(session.openScenario(test::writeSmallPlan(dir, "plan.ret", 0)));
    EXPECT_FALSE(session.logoDismissed());
    // Choosing any other folder dismisses the logo, after which Summary shows in summary mode as a
    // graph folder and Results does not count as one.
    session.selectFolder(AccountsTab);
    EXPECT_TRUE(session.logoDismissed());
    session.selectFolder(SummaryTab);
    EXPECT_TRUE(session.summaryMode());
    EXPECT_TRUE(session.enabling().graphFolderShown());
    session.selectFolder(ResultsTab);
    EXPECT_FALSE(session.enabling().graphFolderShown());
    session.selectFolder(GroupsTab);
    EXPECT_TRUE(session.enabling().graphFolderShown());
    EXPECT_FALSE(session.summaryMode());
}

TEST_F(PlannerFoldersTest, TheLogoRemovesAssetAllocationEventsWhileTheOptionIsOff) {
    // A plan without events keeps the logo on show.
    ASSERT_TRUE(session.openScenario(test::writeSmallPlan(dir, "plan.ret", 0)));
    Scenario& s = session.scenario();
    const int count = s.eventsInUse;
    // An asset allocation event is appended by hand while aaMethod is 0. Showing Summary with the
    // logo up removes it and frees its slot.
    clearEvent(s.events[count]);
    s.events[count].type = AssetAllocationWithdrawal;
    s.eventsInUse = count + 1;
    s.accountTable.aaMethod = 0;
    session.selectFolder(SummaryTab);
    EXPECT_EQ(s.eventsInUse, count);
    EXPECT_EQ(s.events[count].type, FreeEvent);
}

TEST_F(PlannerFoldersTest, AFolderWithoutATabSelectsTheFirst) {
    ASSERT_TRUE(session.openScenario(test::writeSmallPlan(dir, "plan.ret", 1, 3)));
    session.selectFolder(FirstAccountGraphTab);
    EXPECT_EQ(session.currentFolder(), FirstAccountGraphTab);
    // Three accounts give only one account graph tab, so the second has no tab and selection falls
    // back to Summary.
    session.selectFolder(FirstAccountGraphTab + 1);
    EXPECT_EQ(session.currentFolder(), SummaryTab);
}

TEST_F(PlannerFoldersTest, ExportWritesAHeadingAndOneLinePerYear) {
    ASSERT_TRUE(session.openScenario(test::writeSmallPlan(dir, "plan.ret", 1, 3)));
    // The scripted chooser supplies the export file; exporting runs the plan and leaves the
    // results current.
    chooser.script(dir.file("out.qve"));
    ASSERT_TRUE(session.exportResults(ExportMode::Tab));
    const std::string text = dir.read("out.qve");
    EXPECT_TRUE(text.starts_with("Age\tAccount 1\tAccount 2\tAccount 3\tEquity\tTotal\n")) << text;
    // Ages 60 to 69 and the closing age 70.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 11);
    EXPECT_TRUE(session.resultsFolderCurrent());
}

TEST_F(PlannerFoldersTest, ARefusedExportFileIsLeftAloneAndNothingRuns) {
    openExampleCopy();
    dir.write("keep.qve", "mine");
    const int runs = results.runs;
    chooser.script(dir.file("keep.qve"));
    // Declining the overwrite prompt leaves the existing file untouched and runs nothing.
    prompter.script({Answer::No});
    EXPECT_FALSE(session.exportResults(ExportMode::Tab));
    EXPECT_EQ(dir.read("keep.qve"), "mine");
    EXPECT_EQ(results.runs, runs);
}

TEST_F(PlannerFoldersTest, TheSummarySwitchMakesTheResultsStale) {
    openExampleCopy();
    session.toggleSummaryInResults();
    EXPECT_TRUE(session.runs().switches().summaryInResults);
    EXPECT_TRUE(session.scenario().resultsStale);
}

} // namespace
} // namespace azodiva
