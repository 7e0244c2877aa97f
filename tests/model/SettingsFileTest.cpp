/*
 * Tests how the settings text file ridazav.dat and the preferences file prefinf.dat are read and
 * written in a temporary working directory. Each test gets a fresh TempDir, a WorkingDirectory on
 * its path and a default Settings. readSettings returns 0 and writes a default file when none
 * exists, and returns 1 after a read, which also rewrites the file in its fixed layout.
 * writePreferences stores a LiveSettings as a raw Preferences record, and readPreferences applies
 * it or leaves the defaults.
 */
#include "model/SettingsFile.h"

#include "model/FixedText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    test::TempDir dir;
    WorkingDirectory workDir{dir.path()};
    Settings settings;
};

TEST_F(SettingsFileTest, AMissingSettingsFileIsCreated) {
    EXPECT_EQ(readSettings(settings, workDir), 0);
    // A default file has an empty scenario line, eight numbers each printed to two decimals in a
    // six-wide field, the flag, and then six empty recent-file lines.
    EXPECT_EQ(dir.read("ridazav.dat"),
              "\n  0.00  10.00 -10.00   0.00   0.00  10.00 -10.00   0.00 0\n\n\n\n\n\n\n");
}

TEST_F(SettingsFileTest, ReadingRewritesTheFileAndResetsAHighCounter) {
    // The first number, 9.00, is the counter; the line for a.ret ends in CR LF.
    dir.write("ridazav.dat",
              "/plans/house.ret\n9.00 1 2 3 4 5 6 7 1\n/plans/a.ret\r\n/plans/b.ret\n");
    EXPECT_EQ(readSettings(settings, workDir), 1);
    EXPECT_EQ(settings.scenarioName, "/plans/house.ret");
    // A counter of 9.00 is reset to 0, while the next test shows that 3.50 is kept.
    EXPECT_EQ(settings.counter(), 0.0f);
    EXPECT_EQ(settings.numbers[7], 7.0f);
    EXPECT_EQ(settings.flag, 1);
    EXPECT_EQ(settings.recentFiles[0], "/plans/a.ret");
    EXPECT_EQ(settings.recentFiles[1], "/plans/b.ret");
    EXPECT_EQ(settings.recentFiles[2], "");
    // The rewrite drops the CR and pads the recent list to six lines with empty ones.
    EXPECT_EQ(dir.read("ridazav.dat"),
              "/plans/house.ret\n  0.00   1.00   2.00   3.00   4.00   "
              "5.00   6.00   7.00 1\n/plans/a.ret\n/plans/b.ret\n\n\n\n\n");
}

TEST_F(SettingsFileTest, ACounterBelowNineIsKept) {
    dir.write("ridazav.dat", "\n3.50 0 0 0 0 0 0 0 0\n");
    readSettings(settings, workDir);
    EXPECT_EQ(settings.counter(), 3.5f);
}

TEST_F(SettingsFileTest, ExitLeavesOutShortRecentEntries) {
    settings.scenarioName = "/p/x.ret";
    settings.recentFiles = {"/p/x.ret", "", "a", "/p/y.ret", "", ""};
    writeSettings(settings, workDir);
    // The one-letter entry "a" and the empty entries are left out, and nothing pads the list,
    // unlike the rewrite done by readSettings.
    EXPECT_EQ(dir.read("ridazav.dat"), "/p/x.ret\n  0.00  10.00 -10.00   0.00   0.00  10.00 "
                                       "-10.00   0.00 0\n/p/x.ret\n/p/y.ret\n");
    Settings again;
    EXPECT_EQ(readSettings(again, workDir), 1);
    // Reading packs the kept entries from index 0, so y.ret moves up to index 1.
    EXPECT_EQ(again.recentFiles[1], "/p/y.ret");
    EXPECT_EQ(again.recentFiles[2], "");
}

TEST_F(SettingsFileTest, HugeNumbersAreWrittenWholeWithTheRecentFiles) {
    // At two decimals, -3e38 prints as a number about forty characters wide; the recent-file line
    // after it must still be read.
    settings.numbers.fill(-3e38f);
    settings.recentFiles[0] = "/p/y.ret";
    writeSettings(settings, workDir);
    Settings again;
    readSettings(again, workDir);
    EXPECT_EQ(again.numbers[7], -3e38f);
    EXPECT_EQ(again.recentFiles[0], "/p/y.ret");
}

TEST_F(SettingsFileTest, PreferencesRoundTripAndKeepTheWindowOnScreen) {
    auto scenario = std::make_unique<Scenario>();
    LiveSettings live;
    live.window = {500, 40, 800, 650};
    live.report = {true, true, false};
    live.hideInformationFolder = true;
    live.folderBanding = false;
    writePreferences(*scenario, live, workDir);
    // The preferences file is exactly one raw Preferences record.
    EXPECT_EQ(std::filesystem::file_size(dir.file("prefinf.dat")), sizeof(Preferences));

    auto other = std::make_unique<Scenario>();
    LiveSettings read;
    readPreferences(*other, read, workDir);
    EXPECT_EQ(read.window.left, 10); // 500 is off the screen
    EXPECT_EQ(read.window.top, 40);
    EXPECT_EQ(read.window.width, 800);
    EXPECT_EQ(read.window.height, 650);
    EXPECT_TRUE(read.report.columns);
    EXPECT_TRUE(read.report.boxing);
    EXPECT_FALSE(read.report.banding);
    EXPECT_TRUE(read.hideInformationFolder);
    EXPECT_TRUE(read.folderBanding); // always on after a start
    // A fresh Scenario comes out of readPreferences with Lucida as its report font face.
    EXPECT_EQ(fieldText(other->reportFont.faceName), "Lucida");
}

TEST_F(SettingsFileTest, WithoutAPreferencesFileTheDefaultsStand) {
    auto scenario = std::make_unique<Scenario>();
    LiveSettings live;
    live.report.banding = true;
    readPreferences(*scenario, live, workDir);
    // When there is no file, banding is set back to false even though the caller set it.
    EXPECT_FALSE(live.report.banding);
    EXPECT_TRUE(live.folderBanding);
    const WindowPlacement window = startingWindow(live);
    EXPECT_EQ(window.width, 600);
    EXPECT_EQ(window.height, 500);

    // A file shorter than a Preferences record is ignored, so the default width of 600 stands.
    dir.write("prefinf.dat", "short");
    readPreferences(*scenario, live, workDir);
    EXPECT_EQ(live.window.width, 600);
}

} // namespace
} // namespace azodiva
