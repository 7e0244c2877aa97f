/*
 * Checks the account flow report and the age breakdown pages built from one of its rows. The
 * builder reads incoming lines from infile.tmp and outgoing lines from outfile.tmp. It writes
 * screen pages spageN or print pages rpageN with an -I and an -O row for each age, and returns how
 * many pages it wrote, or 0 when a file cannot be opened. infile.tmp starts with a count and that
 * many account names, which fix the columns; outfile.tmp holds lines only. ReportFixture supplies
 * the temporary working directory, the sources handed to each builder and a prompter that records
 * messages.
 */
#include "reports/AccountFlowReport.h"

#include "ReportFixture.h"
#include "reports/AgeBreakdownPages.h"
#include "text/FormatText.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::ReportFixture;

// Writes one line per age from firstAge and per name N1 to Nnames, each amount equal to the name's
// number. One age with 12 names therefore sums to 1 + ... + 12 = 78.
std::string flowLines(int firstAge, int ages, int names) {
    std::string text;
    for (int age = firstAge; age < firstAge + ages; ++age)
        for (int n = 1; n <= names; ++n)
            text += formatText("%5.1f\tN%d\t%13.2f\n", static_cast<double>(age), n,
                               static_cast<double>(n));
    return text;
}

// Puts the name count and the names in front of the lines and closes the file with the end marker.
std::string inFile(int names, const std::string& lines) {
    std::string text = std::to_string(names) + "\n";
    for (int n = 1; n <= names; ++n)
        text += "N" + std::to_string(n) + "\n";
    return text + lines + "Dooone";
}

TEST(AccountFlowReport, EachAgeHasAnIncomingAndAnOutgoingRowWithTheirTotals) {
    ReportFixture f;
    f.dir.write("infile.tmp", "3\nSavings\n401(k)\nHouse\n"
                              " 45.0\tSavings\t       100.00\n"
                              " 45.0\t401(k)\t       200.00\n"
                              " 45.0\tSavings\t        50.00\n"
                              " 47.0\tHouse\t        10.00\n"
                              "Dooone");
    f.dir.write("outfile.tmp", " 46.0\tHouse\t        30.00\nDooone");
    // Savings has two lines at 45, which sum to 150. Age 46 appears only in outfile.tmp yet still
    // gets both rows. The 401(k) column is headed 401(k because trimming drops the trailing mark.
    EXPECT_EQ(buildAccountFlowReport(f.sources(), PageVariant::Screen), 1);
    EXPECT_EQ(f.dir.read("spage1"),
              "Age\tSavings\t401(k\tHouse\tTotal\n"
              " 45.0-I\t       150.00\t       200.00\t         0.00\t       350.00\n"
              " 45.0-O\t         0.00\t         0.00\t         0.00\t         0.00\n"
              " 46.0-I\t         0.00\t         0.00\t         0.00\t         0.00\n"
              " 46.0-O\t         0.00\t         0.00\t        30.00\t        30.00\n"
              " 47.0-I\t         0.00\t         0.00\t        10.00\t        10.00\n"
              " 47.0-O\t         0.00\t         0.00\t         0.00\t         0.00\n"
              "Dooone\n");
}

TEST(AccountFlowReport, PrintGroupsOfTenNamesPutTheTotalOfAllAccountsInTheLast) {
    ReportFixture f;
    f.dir.write("infile.tmp", inFile(12, flowLines(60, 1, 12)));
    f.dir.write("outfile.tmp", "Dooone");
    EXPECT_EQ(buildAccountFlowReport(f.sources(), PageVariant::Screen), 1);
    // On screen all names fit on one page: Age, N1 to N12 and Total make 14 fields.
    EXPECT_EQ(splitFields(f.lines("spage1")[0]).size(), 14u);

    // When printed, the names go in groups of ten. Page 1 has Age and N1 to N10 with no Total.
    // Page 2 has N11, N12 and a Total of all 12 accounts, 78, not just the two shown.
    EXPECT_EQ(buildAccountFlowReport(f.sources(), PageVariant::Print), 2);
    const auto first = f.lines("rpage1");
    EXPECT_EQ(splitFields(first[0]).size(), 11u);
    EXPECT_EQ(first[0].substr(first[0].size() - 4), "N10\t");
    EXPECT_EQ(first[1], "---------------------------");
    EXPECT_EQ(splitFields(first[3]).back(), "        10.00 ");
    EXPECT_EQ(f.dir.read("rpage2"), "Age\tN11\tN12\tTotal\n"
                                    "---------------------------\n\n"
                                    " 60.0-I\t        11.00\t        12.00\t        78.00\n"
                                    " 60.0-O\t         0.00\t         0.00\t         0.00\n"
                                    "Dooone\n");
}

TEST(AccountFlowReport, APrintedPageHolds26Ages) {
    ReportFixture f;
    f.dir.write("infile.tmp", inFile(1, flowLines(40, 30, 1)));
    f.dir.write("outfile.tmp", "Dooone");
    // 30 ages make 60 rows. Page 1 takes 26 ages, which is 52 rows, and page 2 the remaining 4
    // ages, 8 rows, starting at 40 + 26 = 66.
    EXPECT_EQ(buildAccountFlowReport(f.sources(), PageVariant::Print), 2);
    EXPECT_EQ(f.rowCount("rpage1"), 52);
    EXPECT_EQ(f.rowCount("rpage2"), 8);
    EXPECT_EQ(f.lines("rpage2")[0], "Age\tN1\tTotal");
    EXPECT_EQ(f.lines("rpage2")[3].substr(0, 7), " 66.0-I");
}

TEST(AccountFlowReport, EveryLineCountsHoweverManyAndAgesBeyond120AreLeftOut) {
    ReportFixture f;
    std::string lines;
    for (int i = 0; i < 6000; ++i)
        lines += " 45.0\tN1\t         1.00\n";
    lines += "130.0\tN1\t       999.00\n";
    f.dir.write("infile.tmp", inFile(1, lines));
    f.dir.write("outfile.tmp", "Dooone");
    // All 6000 lines at 45 add up in one cell to 6000.00, and the line at 130 produces no row.
    EXPECT_EQ(buildAccountFlowReport(f.sources(), PageVariant::Screen), 1);
    EXPECT_EQ(f.dir.read("spage1"), "Age\tN1\tTotal\n"
                                    " 45.0-I\t      6000.00\t      6000.00\n"
                                    " 45.0-O\t         0.00\t         0.00\n"
                                    "Dooone\n");
}

TEST(AccountFlowReport, AFileWithoutAccountNamesGivesAPageWithTheHeadingAlone) {
    // Three first lines that each leave no columns: a count of 0, a count of 51, and a count of 2
    // whose names are cut off by the end marker. The line at 45 is then dropped, and only Age and
    // Total head the page.
    for (const char* first : {"0\n", "51\n", "2\nDooone"}) {
        ReportFixture f;
        f.dir.write("infile.tmp", std::string(first) + " 45.0\tN1\t 1.00\nDooone");
        f.dir.write("outfile.tmp", "Dooone");
        EXPECT_EQ(buildAccountFlowReport(f.sources(), PageVariant::Screen), 1) << first;
        EXPECT_EQ(f.dir.read("spage1"), "Age\tTotal\nDooone\n") << first;
    }
}

TEST(AccountFlowReport, AMissingLineFileIsNamed) {
    ReportFixture f;
    f.dir.write("infile.tmp", "0\nDooone");
    // infile.tmp exists but outfile.tmp does not. The builder returns 0, and the message names the
    // missing file under a FILE OPEN ERROR caption.
    EXPECT_EQ(buildAccountFlowReport(f.sources(), PageVariant::Screen), 0);
    ASSERT_EQ(f.prompter.messages().size(), 1u);
    EXPECT_EQ(f.prompter.messages()[0].text, "outfile.tmp");
    EXPECT_EQ(f.prompter.messages()[0].caption, "FILE OPEN ERROR");
}

class AgeBreakdown : public ::testing::Test {
protected:
    // Two groups and four accounts of three types. The screen page gives age 65 an incoming row
    // totalling 350 and an outgoing row totalling 5.
    AgeBreakdown() {
        f.nameGroup(0, "Stocks");
        f.nameGroup(1, "Bonds");
        f.addAccount("Savings", InvestmentSavings, 1);
        f.addAccount("401(k)", RetirementSavings, 0);
        f.addAccount("House", Asset, 1);
        f.addAccount("Total Return", InvestmentSavings, 0);
        f.dir.write("spage1",
                    "Age\tSavings\t401(k\tHouse\tTotal Return\tTotal\n"
                    " 65.0-I\t       100.00\t       200.00\t        10.00\t        40.00\t"
                    "       350.00\n"
                    " 65.0-O\t         5.00\t         0.00\t         0.00\t         0.00\t"
                    "         5.00\n"
                    "Dooone\n");
    }
    ReportFixture f;
};

TEST_F(AgeBreakdown, OneRowBrokenDownByAccountTypeAndByGroup) {
    // The row key may have blanks around it. Page 1 lists accounts by type with subtotals. Page 2
    // lists them by group: Stocks holds Total Return 40 and 401(k 200 for 240, Bonds holds House
    // 10 and Savings 100 for 110. Within each group the accounts come in the reverse of the order
    // they were added.
    EXPECT_EQ(buildAgeBreakdownPages(f.sources(), " 65.0-I "), 2);
    EXPECT_EQ(f.dir.read("rpage1"), "Accounts\tIncoming\n"
                                    "------------------------------\n"
                                    "House\t10.00\n"
                                    "\tSub Total -- Asset Accounts\t        10.00\n"
                                    "Savings\t100.00\n"
                                    "Total Return\t40.00\n"
                                    "\tSub Total -- Investment Savings Accounts\t       140.00\n"
                                    "401(k\t200.00\n"
                                    "\tSub Total -- Retirement Savings Accounts\t       200.00\n"
                                    "\tTotal\t       350.00\n"
                                    "Dooone\n");
    EXPECT_EQ(f.dir.read("rpage2"), "Total Return\t40.00\t\n"
                                    "401(k\t200.00\t\n"
                                    "\tSub Total -- Stocks Group\t       240.00\n"
                                    "House\t10.00\t\n"
                                    "Savings\t100.00\t\n"
                                    "\tSub Total -- Bonds Group\t       110.00\n"
                                    "\tTotal\t       350.00\n"
                                    "Dooone\n");
}

TEST_F(AgeBreakdown, AnOutgoingRowIsPrintedAsKindTenWithItsAge) {
    EXPECT_EQ(buildAgeBreakdownPages(f.sources(), " 65.0-O"), 2);
    EXPECT_EQ(f.lines("rpage1")[0], "Accounts\tOutgoing");
    // The next-to-last line is the grand total, taken from the row's Total column.
    EXPECT_EQ(f.lines("rpage1").rbegin()[1], "\tTotal\t         5.00");
    // The print descriptor is read from the row key: age 65, the outgoing kind and the two pages
    // just built.
    const ReportPrint print = ageBreakdownPrint(" 65.0-O");
    EXPECT_EQ(print.kind, ReportKind::AgeOutgoing);
    EXPECT_EQ(print.age, 65);
    EXPECT_EQ(print.pageCount, 2);
    EXPECT_EQ(ageBreakdownPrint("65.0-I").kind, ReportKind::AgeIncoming);
}

TEST_F(AgeBreakdown, AMissingScreenPageIsReported) {
    std::filesystem::remove(f.dir.file("spage1"));
    // Without spage1 no pages are built, and the prompter gets one message naming the file.
    EXPECT_EQ(buildAgeBreakdownPages(f.sources(), "65.0-I"), 0);
    ASSERT_EQ(f.prompter.messages().size(), 1u);
    EXPECT_EQ(f.prompter.messages()[0].text, "Cannot open spage1");
}

} // namespace
} // namespace azodiva
