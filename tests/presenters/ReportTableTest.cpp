// The report viewer's table read from the screen page, its titles and the age of a label.
#include "presenters/ReportTable.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

TEST(ReportTable, HeadingsTrimmedRowsUpToTheEndMarker) {
    test::TempDir dir;
    const std::string longName(60, 'N');
    dir.write("spage1", "Age\tChecking \t" + longName +
                            "\tTotal\n"
                            " 45.0-I\t      10.00\t\t      20.00\t      30.00\n"
                            "\n"
                            " 45.0-O\t       1.00\t       2.00\t       3.00\n"
                            "Dooone\n 99.0-I\t 5.00\n");
    const auto table = readReportTable(WorkingDirectory(dir.path()));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->headings,
              (std::vector<std::string>{"Age", "Checking", std::string(51, 'N'), "Total"}));
    ASSERT_EQ(table->rows.size(), 2u); // the empty line adds no row
    // Fields keep their one trailing blank; an empty cell between two tabs is skipped.
    EXPECT_EQ(table->rows[0], (std::vector<std::string>{" 45.0-I ", "      10.00 ", "      20.00 ",
                                                        "      30.00 "}));
    EXPECT_EQ(table->rows[1][0], " 45.0-O ");

    EXPECT_FALSE(readReportTable(WorkingDirectory(dir.file("none"))));
}

TEST(ReportTable, TitlesAndAgesOfLabels) {
    EXPECT_EQ(reportViewerTitle(891), "Net Worth Report");
    EXPECT_EQ(reportViewerTitle(894), "Accounts Report");
    EXPECT_EQ(reportViewerTitle(899), "Accounts/Incoming/Outgoing Report");
    EXPECT_EQ(reportViewerTitle(896), "");
    EXPECT_EQ(reportViewerTitle(401), "");
    EXPECT_EQ(ageOfLabel(" 65.0-I "), 65);
    EXPECT_EQ(ageOfLabel("102.0-O"), 102);
    EXPECT_EQ(ageOfLabel("0.0"), 0);
}

} // namespace
} // namespace azodiva
