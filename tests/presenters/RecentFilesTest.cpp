/*
 * Checks the recent-file list helpers: pushing a path to the head, recognising the working
 * folder's starting plan files, dropping an entry, and turning the list into numbered menu items
 * with command ids and back.
 */
#include "presenters/RecentFiles.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

// Each case gives the list before a push, the pushed path and the list expected after it:
// duplicates are matched without regard to case, a full list of six loses its last entry, and a
// path as short as "a.r" is not added, although repeated entries are still collapsed.
TEST(RecentFilesTest, PushingAPath) {
    const struct {
        const char* what;
        RecentList before;
        const char* pushed;
        RecentList after;
    } cases[] = {
        // Recent item (3) opens /p/c.ret: the path it replaces enters the list at the head.
        {"opening entry 2",
         {"/p/a.ret", "/p/b.ret", "/p/c.ret", "/p/d.ret", "", ""},
         "/p/now.ret",
         {"/p/now.ret", "/p/a.ret", "/p/b.ret", "/p/c.ret", "/p/d.ret", ""}},
        {"a path already listed appears once",
         {"/p/a.ret", "/p/b.ret", "/p/C.RET", "", "", ""},
         "/p/c.ret",
         {"/p/c.ret", "/p/a.ret", "/p/b.ret", "", "", ""}},
        {"a full list drops its oldest entry",
         {"/1.ret", "/2.ret", "/3.ret", "/4.ret", "/5.ret", "/6.ret"},
         "/7.ret",
         {"/7.ret", "/1.ret", "/2.ret", "/3.ret", "/4.ret", "/5.ret"}},
        {"a short path is not pushed, but duplicates still go",
         {"/p/a.ret", "/p/a.ret", "/p/a.ret", "/p/b.ret", "", ""},
         "a.r",
         {"/p/a.ret", "/p/b.ret", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        RecentList list = c.before;
        pushRecentFile(list, c.pushed);
        EXPECT_EQ(list, c.after) << c.what;
    }
}

// Only temp plus two digits or tmp01 counts, and only directly inside the working folder; "tempx1"
// fails because x is not a digit.
TEST(RecentFilesTest, WorkingScenarioFilesAreTheStartingFilesOfTheWorkingFolder) {
    const WorkingDirectory work("/data/azodiva");
    const struct {
        const char* path;
        bool working;
    } cases[] = {
        {"/data/azodiva/temp01.ret", true}, {"/data/azodiva/temp91.ret", true},
        {"/data/azodiva/tmp01.ret", true},  {"/home/me/temp01.ret", false},
        {"/data/azodiva/plan.ret", false},  {"/data/azodiva/tempx1.ret", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isWorkingScenarioFile(work, c.path), c.working) << c.path;
}

TEST(RecentFilesTest, DroppingAnEntryMovesTheLaterOnesUp) {
    RecentList list{"a.ret", "B.ret", "c.ret"};
    // Matching ignores case, so "b.RET" removes "B.ret".
    dropRecentFile(list, "b.RET");
    EXPECT_EQ(list, (RecentList{"a.ret", "c.ret"}));
}

TEST(RecentFilesTest, MenuItemsNumberTheLeadingEntries) {
    const RecentList list{"/a.ret", "/b.ret", "/c.ret", "/d.ret", "/e.ret", "/f.ret"};
    // The six menu commands are 602 to 606 and then 609 for the sixth, so recentEntryOfCommand
    // maps 609 to entry 5 and 607 to -1.
    const auto items = recentMenuItems(list);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].command, 602);
    EXPECT_EQ(items[0].text, "(1) /a.ret");
    EXPECT_EQ(items[4].command, 606);
    EXPECT_EQ(items[5].command, 609);
    EXPECT_EQ(items[5].text, "(6) /f.ret");
    EXPECT_EQ(recentEntryOfCommand(609), 5);
    EXPECT_EQ(recentEntryOfCommand(607), -1);
    // Counting stops at the first empty entry, so "/c.ret" after a gap is not counted and the
    // result is 1.
    EXPECT_EQ(recentCount({"/a.ret", "", "/c.ret", "", "", ""}), 1);
}

} // namespace
} // namespace azodiva
