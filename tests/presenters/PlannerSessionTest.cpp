/*
 * Drives a PlannerSession built on scripted services and a temporary working folder through
 * start-up, opening, saving, runs, closing and accounts files, checking its caption, command
 * enabling, settings and the messages the prompter records. Each test starts from a fresh folder,
 * so files written with dir.write stand for what the session finds on disk, and prompter.script
 * queues the answers to the questions the session asks. Most tests call startUp first, because
 * opening, saving and closing are checked against the state it sets up.
 */
#include "presenters/PlannerSession.h"

#include "presenters/CommandId.h"
#include "support/PlanFixtures.h"
#include "support/ScriptedServices.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace azodiva {
namespace {

class PlannerSessionTest : public ::testing::Test, protected test::ScriptedServices {
protected:
    // Checks the size first so that text.size() - end.size() cannot wrap around when the suffix is
    // longer than the text.
    bool endsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() &&
               text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    // Declared before session on purpose: members are built in declaration order, and the
    // session's WorkingDirectory needs dir.path() to name a folder that already exists.
    test::TempDir dir;
    PlannerSession session{services(), WorkingDirectory(dir.path())};
};

TEST_F(PlannerSessionTest, StartingWithoutSettingsOpensNothing) {
    EXPECT_FALSE(session.startUp(""));
    // Even when nothing opens, the caption names the working file tmp01.ret.
    EXPECT_EQ(session.document().caption, "Dizuvovid Azodiva -- Pro - tmp01.ret");
    EXPECT_FALSE(session.enabling().isEnabled(CmdSave));
    EXPECT_TRUE(session.enabling().isEnabled(CmdOpen));
    // Start-up creates the settings file ridazav.dat when there is none.
    EXPECT_TRUE(std::filesystem::exists(dir.file("ridazav.dat")));
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(PlannerSessionTest, StartingOpensTheLastScenario) {
    const std::string plan = test::writeSmallPlan(dir, "plan.ret", 2);
    // The settings file holds the last scenario path on its first line, then a line of nine
    // numbers, then the recent paths, so "/old/a.ret" becomes recent entry 0.
    dir.write("ridazav.dat", plan + "\n0 0 0 0 0 0 0 0 0\n/old/a.ret\n");
    EXPECT_TRUE(session.startUp(""));
    EXPECT_EQ(session.document().caption, "Dizuvovid Azodiva -- Pro - " + plan);
    EXPECT_EQ(session.scenario().eventsInUse, 2);
    EXPECT_TRUE(session.enabling().isEnabled(CmdSave));
    EXPECT_EQ(session.settings().recentFiles[0], "/old/a.ret");
}

TEST_F(PlannerSessionTest, StartingReadsTheTradeOffInputs) {
    // Three option names, then fifteen numbers; values[12] is the thirteenth number, 24, and
    // optionName[1] is the second name.
    dir.write("tradeinf.dat", "Rent\nBuy\nLease\n1 2 3 4 5 6 7 8 9 10 11 12 24 1 0\n");
    session.startUp("");
    EXPECT_EQ(session.calculators().tradeOff.inputs().optionName[1], "Buy");
    EXPECT_EQ(session.calculators().tradeOff.inputs().values[12], 24.0f);
}

TEST_F(PlannerSessionTest, AScenarioThatCannotBeReadAtStartLeavesTheCommandsGrayed) {
    // The settings name a plan that does not exist, so start-up fails and falls back to the
    // working file.
    dir.write("ridazav.dat", dir.file("gone.ret").string() + "\n0 0 0 0 0 0 0 0 0\n");
    EXPECT_FALSE(session.startUp(""));
    EXPECT_TRUE(endsWith(session.document().caption, "tmp01.ret"));
    EXPECT_FALSE(session.enabling().isEnabled(CmdSave));
}

TEST_F(PlannerSessionTest, OpeningPutsThePreviousPathFirstInTheRecentFiles) {
    session.startUp("");
    const std::string first = test::writeSmallPlan(dir, "first.ret");
    const std::string second = test::writeSmallPlan(dir, "second.ret");
    ASSERT_TRUE(session.openScenario(first));
    ASSERT_TRUE(session.openScenario(second));
    // Opening the second plan pushes the first one, the path it replaced, to the head of the list.
    EXPECT_EQ(session.settings().recentFiles[0], first);
    // The working file "tmp01.ret" the first open replaced never enters the list.
    EXPECT_EQ(session.settings().recentFiles[1], "");
    // Opening recent entry 0 brings the first plan back and lists the second.
    ASSERT_TRUE(session.openRecentFile(0));
    // The list becomes {second, first}: the replaced path goes to the head and the reopened entry
    // stays listed behind it.
    EXPECT_EQ(session.document().fileName, first);
    EXPECT_EQ(session.settings().recentFiles[0], second);
    EXPECT_EQ(session.settings().recentFiles[1], first);
    // Entry 5 is empty, so there is nothing to open.
    EXPECT_FALSE(session.openRecentFile(5));
}

TEST_F(PlannerSessionTest, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
    session.startUp("");
    const std::string plan = test::writeSmallPlan(dir, "plan.ret", 3);
    ASSERT_TRUE(session.openScenario(plan));
    // Marks the plan changed so the test can show that a failed open leaves the loaded plan alone.
    session.scenario().changed = true;
    EXPECT_FALSE(session.openScenario(dir.file("missing.ret").string()));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].caption, "FILE OPEN ERROR");
    // The caption loses its file name, but fileName and the three loaded events stay as they were.
    EXPECT_EQ(session.document().caption, "Dizuvovid Azodiva -- Pro");
    EXPECT_EQ(session.document().fileName, plan);
    EXPECT_EQ(session.scenario().eventsInUse, 3);
}

TEST_F(PlannerSessionTest, AnInvalidFileLeavesANewPlanNamedAfterTheFallback) {
    session.startUp("");
    // Five bytes is too short to be a plan, which gives a warning rather than an open error.
    const std::string bad = dir.write("bad.ret", "short").string();
    EXPECT_FALSE(session.openScenario(bad));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].caption, "FILE WARNING");
    EXPECT_TRUE(endsWith(session.document().caption, "tmp01.ret"));
    // The fallback plan starts unchanged, so closing would not ask to save it.
    EXPECT_FALSE(session.scenario().changed);
}

TEST_F(PlannerSessionTest, APlanOutsideItsRangesLoadsWholeWithOneWarning) {
    session.startUp("");
    auto plan = std::make_unique<Scenario>();
    // Round-trips a valid plan so that the only problem in odd.ret is the infinite tax rate.
    ASSERT_TRUE(decodeScenario(test::smallPlanBytes(2), *plan).valid);
    plan->initial.taxRate = std::numeric_limits<float>::infinity();
    const std::string path = dir.write("odd.ret", scenarioFileBytes(*plan)).string();
    ASSERT_TRUE(session.openScenario(path));
    ASSERT_EQ(prompter.messages().size(), 1u);
    // The warning names the file and the out-of-range field, and the value itself is loaded
    // unaltered.
    EXPECT_EQ(prompter.messages()[0].text,
              path + " holds values outside their ranges: initialValues.taxRate");
    EXPECT_EQ(prompter.messages()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(session.scenario().initial.taxRate, std::numeric_limits<float>::infinity());
    EXPECT_EQ(session.scenario().eventsInUse, 2);
}

TEST_F(PlannerSessionTest, ARefusedSaveAsKeepsTheFileName) {
    session.startUp("");
    const std::string plan = test::writeSmallPlan(dir, "plan.ret");
    const std::string other = test::writeSmallPlan(dir, "other.ret", 4);
    ASSERT_TRUE(session.openScenario(plan));
    // The No answer refuses the save as, so the session keeps its file name and other.ret is left
    // untouched.
    prompter.script({Answer::No});
    EXPECT_FALSE(session.saveScenarioAs(other));
    EXPECT_EQ(session.document().fileName, plan);
    // The plain save that follows must write to plan.ret, not to the refused name.
    ASSERT_TRUE(session.saveScenario());
    // The refused file keeps its four events.
    EXPECT_EQ(dir.read("other.ret"), test::smallPlanBytes(4));
}

TEST_F(PlannerSessionTest, SaveAsNamesTheNewFileAndListsTheOldOne) {
    session.startUp("");
    const std::string plan = test::writeSmallPlan(dir, "plan.ret");
    ASSERT_TRUE(session.openScenario(plan));
    session.scenario().changed = true;
    const std::string copy = dir.file("copy.ret").string();
    ASSERT_TRUE(session.saveScenarioAs(copy));
    EXPECT_FALSE(session.scenario().changed);
    EXPECT_EQ(session.document().caption, "Dizuvovid Azodiva -- Pro - " + copy);
    EXPECT_EQ(session.settings().recentFiles[0], plan);
    // The plan was not edited, so the copy has the same size as its source.
    EXPECT_EQ(std::filesystem::file_size(copy), std::filesystem::file_size(plan));
}

TEST_F(PlannerSessionTest, EachRunNamesThePlanFileItRuns) {
    session.startUp("");
    const std::string plan = test::writeSmallPlan(dir, "plan.ret");
    ASSERT_TRUE(session.openScenario(plan));
    ASSERT_TRUE(session.runs().runScreen());
    // Each screen run writes plotinf01.tmp with a "File: " line naming the plan's current path.
    EXPECT_NE(dir.read("plotinf01.tmp").find("File: " + plan), std::string::npos);
    const std::string copy = dir.file("copy.ret").string();
    ASSERT_TRUE(session.saveScenarioAs(copy));
    // After save as, the run names the copy, not the path that was opened.
    ASSERT_TRUE(session.runs().runScreen());
    EXPECT_NE(dir.read("plotinf01.tmp").find("File: " + copy), std::string::npos);
}

TEST_F(PlannerSessionTest, NewByHandWritesTheStartingFile) {
    session.startUp("");
    ASSERT_TRUE(session.newScenarioByHand());
    EXPECT_EQ(session.document().fileName, dir.file("temp01.ret").string());
    // The size is checked exactly, so any change to the starting file's layout shows up here.
    EXPECT_EQ(std::filesystem::file_size(dir.file("temp01.ret")), 80u + 4124u);
    EXPECT_EQ(session.scenario().extras.rmdStartAge(3), 70);
    EXPECT_TRUE(session.enabling().isEnabled(CmdSave));
}

TEST_F(PlannerSessionTest, CancelInTheSaveQuestionKeepsTheWindowOpen) {
    session.startUp("");
    ASSERT_TRUE(session.openScenario(test::writeSmallPlan(dir, "plan.ret")));
    session.scenario().changed = true;
    // A working file that closing would delete if it went ahead.
    dir.write("bigfile.tmp", "x");
    prompter.script({Answer::Cancel});
    // Cancel answers the save question, and the session writes no preferences, deletes nothing and
    // keeps the change flag.
    EXPECT_FALSE(session.closeWindow({20, 30, 700, 550}));
    EXPECT_FALSE(std::filesystem::exists(dir.file("prefinf.dat")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("bigfile.tmp")));
    EXPECT_TRUE(session.scenario().changed);
}

TEST_F(PlannerSessionTest, ClosingWritesPreferencesAndDeletesWorkingFiles) {
    session.startUp("");
    // Each of these working files must be gone after closing.
    for (const char* name : {"bigfile.tmp", "plotinf01.tmp", "rpage24", "page49", "ptmpsch.dat"})
        dir.write(name, "x");
    // page50 must survive, so only some page files count as working files.
    dir.write("page50", "kept");
    EXPECT_TRUE(session.closeWindow({20, 30, 700, 550}));
    // The preferences file is written with an exact size of 152 bytes.
    EXPECT_EQ(std::filesystem::file_size(dir.file("prefinf.dat")), 152u);
    for (const char* name : {"bigfile.tmp", "plotinf01.tmp", "rpage24", "page49", "ptmpsch.dat"})
        EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
    EXPECT_TRUE(std::filesystem::exists(dir.file("page50")));
}

TEST_F(PlannerSessionTest, ExitWritesTheSettingsWithTheOpenFile) {
    session.startUp("");
    const std::string plan = test::writeSmallPlan(dir, "plan.ret");
    ASSERT_TRUE(session.openScenario(plan));
    session.writeExitSettings();
    // Compares only the first line, which must be the open plan's path.
    EXPECT_EQ(dir.read("ridazav.dat").substr(0, plan.size() + 1), plan + "\n");
}

TEST_F(PlannerSessionTest, AccountsFilesAndReindexing) {
    session.startUp("");
    ASSERT_TRUE(session.openScenario(test::writeSmallPlan(dir, "plan.ret")));
    ASSERT_TRUE(session.saveAccounts(dir.file("all.acc")));
    // The accounts file is written with an exact size of 6062 bytes.
    EXPECT_EQ(std::filesystem::file_size(dir.file("all.acc")), 6062u);
    EXPECT_TRUE(session.readAccounts(dir.file("all.acc")));
    // Reading accounts into the plan marks it changed.
    EXPECT_TRUE(session.scenario().changed);

    dir.write("bad.acc", "x");
    EXPECT_FALSE(session.readAccounts(dir.file("bad.acc")));
    // A one-byte file cannot be read as accounts and is reported under the caption "Read Error".
    EXPECT_EQ(prompter.messages().back().text,
              "Cannot read " + dir.file("bad.acc").string() + " accounts file!");
    EXPECT_EQ(prompter.messages().back().caption, "Read Error");

    session.scenario().changed = false;
    // Yes confirms the reindex, which changes the plan; No refuses it and reindexAccounts returns
    // false.
    prompter.script({Answer::Yes});
    EXPECT_TRUE(session.reindexAccounts());
    EXPECT_TRUE(session.scenario().changed);
    prompter.script({Answer::No});
    EXPECT_FALSE(session.reindexAccounts());
}

} // namespace
} // namespace azodiva
