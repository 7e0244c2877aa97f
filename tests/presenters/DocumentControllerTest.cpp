/*
 * Tests loading and saving scenario files through DocumentController against real files in a
 * temporary folder. The fixture holds one open document, the live settings a load fills, a
 * scripted prompter, and a printer of fixed resolution. The prompter records every message and
 * supplies scripted answers. The printer is used to turn margins into device units. A load accepts
 * a file once it reaches the end of the account table, while a save always writes the whole tail.
 * Load and save both work on doc->fileName, so each test sets that name before calling them.
 */
#include "presenters/DocumentController.h"

#include "model/FileIo.h"
#include "model/FixedText.h"
#include "model/ScenarioFile.h"
#include "platform/ScriptedPrompter.h"
#include "support/ScenarioImages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

// A file starts with one InitialValues record, followed by the events. requiredBytes ends after
// the account table, the shortest file a load accepts. fullBytes adds the full tail that a save
// writes instead.
constexpr std::size_t kHeadBytes = sizeof(InitialValues);
constexpr std::size_t requiredBytes(int events) {
    return kHeadBytes + events * sizeof(Event) + sizeof(AccountTable);
}
constexpr std::size_t fullBytes(int events) {
    return kHeadBytes + events * sizeof(Event) + kScenarioTailBytes;
}

// Reports 300 dots per inch across and 200 down. A margin of 750 thousandths therefore becomes 300
// * 750 / 1000 = 225 device units across.
class FixedPrinter : public PrinterInfo {
public:
    DotsPerInch dotsPerInch() const override { return {300, 200}; }
};

/// One open document with its files, as the window holds it.
class DocumentControllerTest : public ::testing::Test {
protected:
    test::TempDir dir;
    ScriptedPrompter prompter;
    FixedPrinter printer;
    LiveSettings live;
    std::unique_ptr<ScenarioDocument> doc = std::make_unique<ScenarioDocument>();
    // Declared after doc, so it is constructed on an existing document. The working directory is
    // the temporary folder, where fallback and starting files get their names.
    DocumentController files{*doc, live, prompter, printer, WorkingDirectory(dir.path())};

    // Sets the name the controller reads, then loads from it.
    bool load(const std::filesystem::path& file) {
        doc->fileName = file.string();
        return files.loadScenario();
    }
    std::string invalidMessage(const std::filesystem::path& file) const {
        return file.string() + " doesn't seem to be a valid Brightwater Dizuvovid Azodiva file.";
    }
    // The name a refused load leaves on the document.
    std::string fallbackName() const { return dir.file("tmp01.ret").string(); }
};

TEST_F(DocumentControllerTest, LoadThenSaveReproducesEveryByte) {
    // Event counts from none up to 150, the largest count a load accepts.
    for (int events : {0, 1, 7, 150}) {
        const std::string original = scenarioFileBytes(*test::noisyScenario(events));
        ASSERT_EQ(original.size(), fullBytes(events));
        const auto file = dir.write("full.ret", original);
        ASSERT_TRUE(load(file)) << events;
        // Copies the loaded width back into the live settings, so the saved preferences carry the
        // same width as the loaded ones.
        live.window.width = doc->scenario.preferences.windowWidth;
        ASSERT_TRUE(files.saveScenario());
        EXPECT_TRUE(dir.read("full.ret") == original) << "events " << events;
        // A clean load and save raise no message at all.
        EXPECT_TRUE(prompter.messages().empty());
    }
}

TEST_F(DocumentControllerTest, LoadTakesPrintSettingsFromAWholePreferencesBlock) {
    const auto file = dir.write("full.ret", scenarioFileBytes(*test::noisyScenario(2)));
    ASSERT_TRUE(load(file));
    const Preferences& prefs = doc->scenario.preferences;
    // Print and report settings are taken from the loaded preferences block.
    EXPECT_EQ(live.print.orientation, 2);
    EXPECT_EQ(live.print.margins[0], 750);
    // The horizontal margin of 750 becomes 225 at this printer's 300 dots per inch.
    EXPECT_EQ(live.print.deviceMargins[0], 300 * 750 / 1000);
    EXPECT_EQ(live.print.deviceMargins[1],
              static_cast<int>(std::int64_t{200} * prefs.reportMargins[1] / 1000));
    EXPECT_TRUE(live.report.columns);
    EXPECT_FALSE(live.report.boxing);
    EXPECT_TRUE(live.report.banding);
    EXPECT_EQ(doc->currentPath, file.string());
    // A fresh load marks the results stale, and eventsInUse is taken from the file.
    EXPECT_TRUE(doc->scenario.resultsStale);
    EXPECT_EQ(doc->scenario.eventsInUse, 2);
}

TEST_F(DocumentControllerTest, AFileEndingAfterTheAccountsLoadsWithDefaults) {
    auto source = test::noisyScenario(3);
    source->initial.defaultPenaltyAge = 55;
    source->initial.defaultPenaltyRate = 12.5f;
    // Cuts the file right after the account table, so everything after it must come up with
    // defaults and without a message.
    const std::string bytes = scenarioFileBytes(*source).substr(0, requiredBytes(3));
    ASSERT_TRUE(load(dir.write("short.ret", bytes)));
    EXPECT_TRUE(prompter.messages().empty());

    const Scenario& s = doc->scenario;
    for (int g = 0; g < kMaxGroups; ++g) {
        EXPECT_EQ(fieldText(s.groups.groupName[g]), "");
        EXPECT_EQ(s.groups.groupMinRate[g], 0);
    }
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(fieldText(s.titles.title[t]), "");
        EXPECT_EQ(s.titles.useTitle[t], 0);
    }
    EXPECT_EQ(fieldText(s.reportFont.faceName), "");
    // Each account's slot equals its index. The per-account penalty age and rate are filled from
    // the plan's defaults, 55 and 12.5 here.
    for (int i = 0; i < kMaxAccounts; ++i) {
        EXPECT_EQ(s.accountTable.accounts[i].slot, i);
        EXPECT_EQ(s.extras.penaltyAge[i], 55);
        EXPECT_EQ(s.extras.penaltyRate[i], 12.5f);
        EXPECT_EQ(s.extras.aaMember[i], 0);
    }
    // The default margins of 1000, 1000, 500 and 1000 map to 300, 200, 150 and 200. The first and
    // third margins use 300 dots per inch, the second and fourth use 200.
    EXPECT_EQ(live.print.margins, (std::array<int, 4>{1000, 1000, 500, 1000}));
    EXPECT_EQ(live.print.deviceMargins, (std::array<int, 4>{300, 200, 150, 200}));
    EXPECT_EQ(live.print.orientation, 1);
    // Default budget labels are numbered from 1.
    for (int b = 0; b < kMaxBudgets; ++b)
        EXPECT_EQ(doc->budgetMenu[b].text, "Budget " + std::to_string(b + 1));

    // Saving writes the whole file, even though the loaded one was short.
    ASSERT_TRUE(files.saveScenario());
    EXPECT_EQ(dir.read("short.ret").size(), fullBytes(3));
}

TEST_F(DocumentControllerTest, ATruncatedFileLoadsOrIsRefusedCleanly) {
    const int events = 2;
    const std::string original = scenarioFileBytes(*test::noisyScenario(events));
    // One byte short of the required size, then exactly the required size: the boundary between
    // refusal and a successful load.
    for (const std::size_t length : {requiredBytes(events) - 1, requiredBytes(events)}) {
        // Clears earlier messages so each length is judged on its own.
        prompter.clear();
        const auto file = dir.write("cut.ret", original.substr(0, length));
        const bool valid = length >= requiredBytes(events);
        ASSERT_EQ(load(file), valid) << length;
        if (valid) {
            ASSERT_TRUE(prompter.messages().empty()) << length;
            EXPECT_EQ(doc->scenario.eventsInUse, events);
        } else {
            ASSERT_EQ(prompter.messages().size(), 1u) << length;
            EXPECT_EQ(prompter.messages()[0].text, invalidMessage(file));
            EXPECT_EQ(prompter.messages()[0].caption, "FILE WARNING");
            EXPECT_EQ(prompter.messages()[0].icon, MessageIcon::Error);
            // A refused load renames the document to tmp01.ret in the working folder and leaves an
            // empty scenario with no events and no accounts.
            EXPECT_EQ(doc->fileName, fallbackName());
            EXPECT_EQ(doc->currentPath, fallbackName());
            EXPECT_EQ(doc->scenario.eventsInUse, 0);
            EXPECT_EQ(doc->scenario.accountTable.accountCount, 0);
        }
    }
}

TEST_F(DocumentControllerTest, LoadRejectsEventCountOutsideTheArray) {
    // -1 and 151 fall just outside 0 to 150, and 32767 is the largest 16-bit count.
    for (int count : {-1, 151, 32767}) {
        prompter.clear();
        auto s = test::noisyScenario(0);
        std::string bytes = scenarioFileBytes(*s);
        const auto eventCount = static_cast<std::int16_t>(count);
        // The event count is stored as a 16-bit value in the first two bytes of the head, and is
        // overwritten here in place.
        std::memcpy(bytes.data(), &eventCount, sizeof eventCount);
        bytes.append(std::string(160 * 160, '\0')); // long enough for any count read as valid
        const auto file = dir.write("count.ret", bytes);
        EXPECT_FALSE(load(file)) << count;
        ASSERT_EQ(prompter.messages().size(), 1u);
        EXPECT_EQ(prompter.messages()[0].text, invalidMessage(file));
    }
}

// Values that would index past their arrays are repaired on load. Account count 60 and next id 77
// drop to 0, and a negative slot becomes non-negative. Group index 12 becomes 0, item count 31 is
// capped at 30, and -1 becomes 0.
TEST_F(DocumentControllerTest, LoadRepairsValuesThatWouldReachPastARecord) {
    auto s = test::noisyScenario(0);
    s->accountTable.accountCount = 60;
    s->accountTable.nextAccountId = 77;
    s->accountTable.accounts[4].slot = -3;
    s->accountTable.accounts[5].groupIndex = 12;
    s->budgetTable.budgets[1].itemCount = 31;
    s->budgetTable.budgets[2].itemCount = -1;
    std::memset(s->events, 'x', sizeof s->events); // descriptions without a terminating zero
    // Event descriptions with no terminating zero must not stop the load.
    ASSERT_TRUE(load(dir.write("bad.ret", scenarioFileBytes(*s))));
    const Scenario& loaded = doc->scenario;
    EXPECT_EQ(loaded.accountTable.accountCount, 0);
    EXPECT_EQ(loaded.accountTable.nextAccountId, 0);
    EXPECT_GE(loaded.accountTable.accounts[4].slot, 0);
    EXPECT_EQ(loaded.accountTable.accounts[5].groupIndex, 0);
    EXPECT_EQ(loaded.budgetTable.budgets[1].itemCount, 30);
    EXPECT_EQ(loaded.budgetTable.budgets[2].itemCount, 0);
}

TEST_F(DocumentControllerTest, LoadClearsGroupRatesOutOfRangeOrOutOfOrder) {
    auto s = test::noisyScenario(0);
    // Minimum and maximum pairs. 120 is out of range, 20 lies above 10, and -60 is out of range.
    // The pair -50 to 100 is valid and kept.
    const float rates[][2] = {{120, 10}, {20, 10}, {-60, 5}, {-50, 100}};
    for (int g = 0; g < 4; ++g) {
        s->groups.groupMinRate[g] = rates[g][0];
        s->groups.groupMaxRate[g] = rates[g][1];
    }
    ASSERT_TRUE(load(dir.write("groups.ret", scenarioFileBytes(*s))));
    const GroupTable& groups = doc->scenario.groups;
    // The out-of-range minimum alone is cleared; 0 is then not above the maximum of 10.
    EXPECT_EQ(groups.groupMinRate[0], 0);
    EXPECT_EQ(groups.groupMaxRate[0], 10);
    // A minimum of 20 above a maximum of 10 clears both.
    EXPECT_EQ(groups.groupMinRate[1], 0);
    EXPECT_EQ(groups.groupMaxRate[1], 0);
    // The out-of-range -60 is cleared alone, leaving 0 to 5.
    EXPECT_EQ(groups.groupMinRate[2], 0);
    EXPECT_EQ(groups.groupMaxRate[2], 5);
    EXPECT_EQ(groups.groupMinRate[3], -50);
    EXPECT_EQ(groups.groupMaxRate[3], 100);
}

TEST_F(DocumentControllerTest, LoadAlwaysTurnsFolderBandingOnAndBuildsTheBudgetMenu) {
    auto s = test::noisyScenario(0);
    s->preferences.folderBanding = 0;
    live.folderBanding = false;
    setFieldText(s->budgetTable.budgets[0].name, "Household");
    s->budgetTable.budgets[0].budgetActive = 1;
    setFieldText(s->budgetTable.budgets[3].name, "");
    s->budgetTable.budgets[3].budgetActive = 0;
    ASSERT_TRUE(load(dir.write("b.ret", scenarioFileBytes(*s))));
    // Folder banding is forced on, both in the loaded preferences and in the live settings,
    // whatever the file held.
    EXPECT_EQ(doc->scenario.preferences.folderBanding, 1);
    EXPECT_TRUE(live.folderBanding);
    // A named budget shows its own name, and checked follows budgetActive.
    EXPECT_EQ(doc->budgetMenu[0].text, "Household");
    EXPECT_TRUE(doc->budgetMenu[0].checked);
    // A budget with an empty name gets "Budget 4" in both the menu and its record.
    EXPECT_EQ(doc->budgetMenu[3].text, "Budget 4");
    EXPECT_FALSE(doc->budgetMenu[3].checked);
    EXPECT_EQ(fieldText(doc->scenario.budgetTable.budgets[3].name), "Budget 4");
}

TEST_F(DocumentControllerTest, LoadOfAMissingFileFailsWithoutAMessage) {
    // A missing file makes the load fail without showing any message.
    EXPECT_FALSE(load(dir.file("absent.ret")));
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(DocumentControllerTest, SaveNeedsAnExistingFile) {
    // Save writes only over a file that exists. A name never created fails with the system error
    // text, keeps changed set and creates nothing.
    doc->fileName = dir.file("never-created.ret").string();
    doc->scenario.changed = true;
    EXPECT_FALSE(files.saveScenario());
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text,
              "Cannot open file! (" + doc->fileName + ": No such file or directory)");
    EXPECT_EQ(prompter.messages()[0].caption, "FILE ERROR");
    EXPECT_TRUE(doc->scenario.changed);
    EXPECT_FALSE(std::filesystem::exists(doc->fileName));
}

TEST_F(DocumentControllerTest, AFailedSaveLeavesTheSavedPlanAsItWas) {
    const std::string saved = scenarioFileBytes(*test::noisyScenario(1));
    const auto file = dir.write("plan.ret", saved);
    ASSERT_TRUE(load(file));
    doc->scenario.changed = true;
    // Something in the way of the new file beside the plan makes the write fail.
    std::filesystem::create_directory(file.string() + ".saving");
    std::filesystem::create_directory(file.string() + ".saving/blocker");
    EXPECT_FALSE(files.saveScenario());
    EXPECT_EQ(prompter.messages().at(0).text,
              "Cannot open file! (" + file.string() + ": Is a directory)");
    // The plan's bytes are untouched and changed stays set.
    EXPECT_TRUE(dir.read("plan.ret") == saved);
    EXPECT_TRUE(doc->scenario.changed);
}

TEST_F(DocumentControllerTest, SaveAsAsksBeforeReplacingAFile) {
    newScenario(doc->scenario);
    const auto existing = dir.write("old.ret", "keep me");
    // Answering No to the overwrite question writes nothing, and saveScenarioAs returns false.
    prompter.script({Answer::No});
    EXPECT_FALSE(files.saveScenarioAs(existing.string()));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, existing.string() + " exits - Overwrite anyway?");
    EXPECT_EQ(prompter.messages()[0].caption, "FILE WARNING");
    EXPECT_EQ(prompter.messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(dir.read("old.ret"), "keep me");

    // With Yes, the file is replaced by a full-size scenario, changed clears, and the path and
    // caption take the new name.
    prompter.script({Answer::Yes});
    doc->scenario.changed = true;
    EXPECT_TRUE(files.saveScenarioAs(existing.string()));
    EXPECT_EQ(dir.read("old.ret").size(), fullBytes(0));
    EXPECT_FALSE(doc->scenario.changed);
    EXPECT_EQ(doc->currentPath, existing.string());
    EXPECT_EQ(doc->caption, "Dizuvovid Azodiva -- Pro - " + existing.string());
}

TEST_F(DocumentControllerTest, SaveAsCreatesANewFile) {
    newScenario(doc->scenario);
    const auto target = dir.file("new.ret");
    EXPECT_TRUE(files.saveScenarioAs(target.string()));
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_EQ(dir.read("new.ret").size(), fullBytes(0));
}

TEST_F(DocumentControllerTest, SaveAsIntoAMissingFolderReportsAndLeavesNoFile) {
    // The folder in the target path does not exist, so the open fails and no file appears.
    const auto target = dir.file("no-such-folder/new.ret");
    EXPECT_FALSE(files.saveScenarioAs(target.string()));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text,
              "Cannot open file! (" + target.string() + ": No such file or directory)");
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(DocumentControllerTest, AskToSaveOnlyWhenChanged) {
    newScenario(doc->scenario);
    // An empty file stands as the plan, so a save has an existing file to write over.
    doc->currentPath = doc->fileName = dir.write("plan.ret", "").string();
    // An unchanged scenario gives No without asking anything.
    EXPECT_EQ(files.askToSave(), Answer::No);
    EXPECT_TRUE(prompter.messages().empty());

    doc->scenario.changed = true;
    // Cancel leaves changed set and the file empty.
    prompter.script({Answer::Cancel});
    EXPECT_EQ(files.askToSave(), Answer::Cancel);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text,
              "Do you wish to save the file " + doc->currentPath + "?");
    EXPECT_EQ(prompter.messages()[0].caption, "Brightwater Dizuvovid Azodiva -- Pro");
    EXPECT_EQ(prompter.messages()[0].icon, MessageIcon::Question);
    EXPECT_EQ(prompter.messages()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(doc->scenario.changed);
    EXPECT_EQ(dir.read("plan.ret"), "");

    // Yes saves the whole scenario and clears changed.
    prompter.script({Answer::Yes});
    EXPECT_EQ(files.askToSave(), Answer::Yes);
    EXPECT_FALSE(doc->scenario.changed);
    EXPECT_EQ(dir.read("plan.ret").size(), fullBytes(0));
}

TEST_F(DocumentControllerTest, CreateStartingFileWritesTheFirstThreeBlocks) {
    // A starting file holds only the blocks up to the account table, requiredBytes(0). Creating it
    // resets the event count and the changed flag and rebuilds the budget menu.
    doc->scenario.eventsInUse = 5;
    doc->scenario.changed = true;
    ASSERT_TRUE(files.createStartingFile(0.0f));
    EXPECT_EQ(doc->fileName, dir.file("temp01.ret").string());
    EXPECT_EQ(doc->currentPath, doc->fileName);
    EXPECT_EQ(dir.read("temp01.ret").size(), requiredBytes(0));
    EXPECT_EQ(doc->caption, "Dizuvovid Azodiva -- Pro - " + doc->fileName);
    EXPECT_FALSE(doc->scenario.changed);
    EXPECT_EQ(doc->scenario.eventsInUse, 0);
    EXPECT_EQ(doc->budgetMenu[4].text, "Budget 5");

    // The argument chooses the name: 0.0 gave temp01.ret and 3.7 gives temp31.ret.
    ASSERT_TRUE(files.createStartingFile(3.7f));
    EXPECT_EQ(doc->fileName, dir.file("temp31.ret").string());

    // The starting file loads as a valid scenario.
    EXPECT_TRUE(load(dir.file("temp01.ret")));
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(DocumentControllerTest, CreateStartingFileReportsAFolderItCannotWrite) {
    // A controller whose working folder does not exist, so the starting file cannot be opened.
    DocumentController elsewhere{*doc, live, prompter, printer,
                                 WorkingDirectory(dir.file("missing-folder"))};
    EXPECT_FALSE(elsewhere.createStartingFile(0.0f));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, "Cannot open temporary file!");
    EXPECT_EQ(prompter.messages()[0].caption, "FILE ERROR");
}

} // namespace
} // namespace azodiva
