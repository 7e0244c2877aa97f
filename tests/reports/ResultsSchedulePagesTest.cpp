// The results schedule's pages from the print copy of the results.
#include "reports/ResultsSchedulePages.h"

#include "ReportFixture.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::ReportFixture;

// The search resumes one character past each match, so overlapping matches count: "aa" is found
// twice in "aaa".
int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(ResultsSchedulePages, DescriptionAloneThenYearsUnderTheAccountHeading) {
    ReportFixture f;
    // As a print run writes it: the description, the section marker, then the years.
    std::string copy = " 45.0 Salary - Deposit $1.00/yr.\n\n\n??\n" + std::string(40, '-') +
                       "\n45.0 \t     $1.00\t     $2.00\n" + std::string(40, '-') +
                       "\nFinancial Events:\n";
    // Seventy events are more than page 2 holds, so they run onto page 3.
    for (int i = 0; i < 70; ++i)
        copy += "  Event " + std::to_string(i) + "\n";
    f.dir.write("ptmpsch.dat", copy);

    const WorkingDirectory dir(f.dir.path());
    // The return value is the number of pages written.
    ASSERT_EQ(buildSchedulePages(dir, f.prompter), 3);
    EXPECT_TRUE(f.prompter.messages().empty());
    EXPECT_EQ(f.dir.read("page1"), "          Financial Scenario:\n"
                                   "           45.0 Salary - Deposit $1.00/yr.\n"
                                   "          \n          \nDooooone");
    const std::string second = f.dir.read("page2");
    EXPECT_TRUE(second.starts_with("?BO\n          " + std::string(184, '-') + "\n"));
    // Each page after the first opens with one "?BO" line and the 184-dash rule.
    EXPECT_EQ(countOf(second, "?BO\n"), 1);
    EXPECT_TRUE(second.find("          45.0 \t     $1.00") != std::string::npos);
    // 60 counted lines a page: the heading's 4 and 2 at the top, then 54 more.
    EXPECT_TRUE(second.find("  Event 50\n") != std::string::npos);
    EXPECT_TRUE(second.find("  Event 51\n") == std::string::npos);
    const std::string third = f.dir.read("page3");
    EXPECT_TRUE(third.starts_with("?BO\n"));
    EXPECT_TRUE(third.find("  Event 51\n") != std::string::npos);
    EXPECT_TRUE(third.ends_with("  Event 69\nDooooone"));
}

TEST(ResultsSchedulePages, AMissingPrintCopyIsReported) {
    ReportFixture f;
    // A missing print copy gives 0 pages and one message whose text is the file's path.
    EXPECT_EQ(buildSchedulePages(WorkingDirectory(f.dir.path()), f.prompter), 0);
    ASSERT_EQ(f.prompter.messages().size(), 1u);
    EXPECT_EQ(f.prompter.messages()[0].text, ".\\ptmpsch.dat");
    EXPECT_EQ(f.prompter.messages()[0].caption, "FILE OPEN ERROR");
}

} // namespace
} // namespace azodiva
