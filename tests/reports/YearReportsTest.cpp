// The reports with one row per year: Net Worth, Incoming, Outgoing, Account and Group.
#include "ReportFixture.h"
#include "reports/AccountReport.h"
#include "reports/GroupReport.h"
#include "reports/ResultReports.h"
#include "text/FormatText.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::ReportFixture;

// The Net Worth heading is shared by the screen tests, whose pages have no rule line.
const std::string kNetWorthHeading = " Age\tNet Worth\tInvestment Accounts\tTax-Free Accounts\t"
                                     "Retirement Accounts\tAsset Accounts\tEquity Accounts\t"
                                     "Liabilities\n";

TEST(YearReports, NetWorthScreenPageHoldsEveryYearWithTheLiabilitiesOfItsAge) {
    ReportFixture f;
    f.addYears(45, 2);
    EXPECT_EQ(buildResultReport(f.sources(), ReportKind::NetWorth, PageVariant::Screen), 1);
    // Year n = 1, 2 gives 1000n of net worth, 100n of investments and 7n of liabilities at the
    // year's age. The fixture adds no accounts, so the other columns stay 0.
    EXPECT_EQ(f.dir.read("spage1"),
              kNetWorthHeading +
                  " 45.0\t      1000.00\t       100.00\t         0.00\t         0.00\t"
                  "         0.00\t         0.00\t         7.00\n"
                  " 46.0\t      2000.00\t       200.00\t         0.00\t         0.00\t"
                  "         0.00\t         0.00\t        14.00\n"
                  "Dooooone");
    EXPECT_TRUE(f.prompter.messages().empty());
}

TEST(YearReports, IncomingAndOutgoingRowsFollowTheirHeadings) {
    ReportFixture f;
    f.addYears(60, 1);
    EXPECT_EQ(buildResultReport(f.sources(), ReportKind::Incoming, PageVariant::Screen), 1);
    EXPECT_EQ(f.lines("spage1")[0], " Age\tTotal Incoming\tDeposits\tInterest From Taxable\t"
                                    "Interest From Non Taxable\tLoans\tAssets\tEquity");
    EXPECT_EQ(f.lines("spage1")[1], " 60.0\t        50.00\t         0.00\t         0.00\t"
                                    "         0.00\t         0.00\t         0.00\t         0.00");
    EXPECT_EQ(buildResultReport(f.sources(), ReportKind::Outgoing, PageVariant::Print), 1);
    // The print page puts a rule and a blank line under the heading. Outgoing shows 20n in total
    // and 5n in taxes.
    EXPECT_EQ(f.dir.read("rpage1"),
              " Age\t Total Outgoing\tWithdrawals\tInterest\tLoan/Mortgage\tTaxes\tPenalties\n"
              "---------------------------\n\n"
              " 60.0\t        20.00\t         0.00\t         0.00\t         0.00\t"
              "         5.00\t         0.00\nDooooone");
}

// Print rows per page depend on the report: 48 for Net Worth, 49 for Incoming, Outgoing and Group,
// and 50 for Account. So 100 Outgoing years give 49 + 49 + 2.
TEST(YearReports, PrintPagesBreakAfterTheRowsAPageHolds) {
    const struct {
        ReportKind kind;
        int years;
        std::vector<int> rows;
    } cases[] = {
        {ReportKind::NetWorth, 60, {48, 12}},     {ReportKind::NetWorth, 48, {48}},
        {ReportKind::NetWorth, 49, {48, 1}},      {ReportKind::Incoming, 60, {49, 11}},
        {ReportKind::Outgoing, 100, {49, 49, 2}}, {ReportKind::Account, 60, {50, 10}},
        {ReportKind::Group, 60, {49, 11}},
    };
    for (const auto& c : cases) {
        ReportFixture f;
        // Accounts come before addYears, which fills values only for the accounts already added.
        for (const char* name : {"One", "Two", "Three"})
            f.addAccount(name);
        f.nameGroup(0, "Stocks");
        f.addYears(20, c.years);
        const int pages = buildResultReport(f.sources(), c.kind, PageVariant::Print);
        ASSERT_EQ(pages, static_cast<int>(c.rows.size())) << static_cast<int>(c.kind);
        // Every page must repeat the first page's heading.
        const std::string heading = f.lines("rpage1")[0];
        for (int p = 1; p <= pages; ++p) {
            const std::string name = "rpage" + std::to_string(p);
            const auto lines = f.lines(name);
            EXPECT_EQ(f.rowCount(name), c.rows[static_cast<std::size_t>(p - 1)]) << name;
            EXPECT_EQ(lines[0], heading) << name;
            EXPECT_EQ(lines[1], "---------------------------") << name;
            EXPECT_EQ(lines[2], "") << name;
            EXPECT_EQ(lines.back(), "Dooooone") << name;
        }
    }
}

// Print pages split the accounts into groups of ten columns, one group per page, while the screen
// page holds them all. So 25 accounts give pages of 10, 10 and 5 columns.
TEST(YearReports, AccountColumnGroupsHoldTenAccounts) {
    const struct {
        int accounts;
        std::vector<std::pair<std::string, std::string>> firstAndLast;
    } cases[] = {
        {25, {{"A1", "A10"}, {"A11", "A20"}, {"A21", "A25"}}},
        {20, {{"A1", "A10"}, {"A11", "A20"}}},
        {3, {{"A1", "A3"}}},
    };
    for (const auto& c : cases) {
        ReportFixture f;
        for (int i = 1; i <= c.accounts; ++i)
            f.addAccount("A" + std::to_string(i));
        f.addYears(65, 2);
        ASSERT_EQ(buildResultReport(f.sources(), ReportKind::Account, PageVariant::Print),
                  static_cast<int>(c.firstAndLast.size()));
        for (std::size_t g = 0; g < c.firstAndLast.size(); ++g) {
            const auto lines = f.lines("rpage" + std::to_string(g + 1));
            const auto heading = splitFields(lines[0]);
            const auto row = splitFields(lines[3]);
            EXPECT_EQ(heading[1], c.firstAndLast[g].first + " ");
            EXPECT_EQ(heading.back(), c.firstAndLast[g].second + " ");
            EXPECT_EQ(row.size(), heading.size());
            // In the first year, account A<k> is worth 1 x k. The number after "A" in the last
            // heading therefore gives the last value: A10 gives 10.00.
            EXPECT_EQ(row.back(), formatText("%13.2f ", std::stoi(heading.back().substr(1)) * 1.0));
        }
        EXPECT_EQ(buildResultReport(f.sources(), ReportKind::Account, PageVariant::Screen), 1);
        EXPECT_EQ(splitFields(f.lines("spage1")[0]).size(),
                  static_cast<std::size_t>(c.accounts + 1));
    }
}

TEST(YearReports, AColumnGroupThatBreaksKeepsNumberingThePagesAfterIt) {
    ReportFixture f;
    for (int i = 1; i <= 12; ++i)
        f.addAccount("A" + std::to_string(i));
    f.addYears(30, 60);
    // Twelve accounts make groups of 10 and 2, and 60 years make pages of 50 and 10 rows, so there
    // are 4 pages and numbering goes on across groups.
    EXPECT_EQ(buildResultReport(f.sources(), ReportKind::Account, PageVariant::Print), 4);
    EXPECT_EQ(f.rowCount("rpage2"), 10);
    EXPECT_EQ(f.rowCount("rpage3"), 50);
    EXPECT_EQ(splitFields(f.lines("rpage4")[0]).size(), 3u); // Age, A11, A12
}

TEST(YearReports, GroupsWithNamesOfTwoCharactersOrMoreAreColumnsOfTheirAccountsSums) {
    ReportFixture f;
    f.nameGroup(0, "Stocks");
    // Group 1's one-letter name leaves it out of the report, and group 2 has no name.
    f.nameGroup(1, "B");
    f.nameGroup(3, "Bonds");
    f.addAccount("A", InvestmentSavings, 0); // value 1 x the year's factor
    f.addAccount("B", InvestmentSavings, 1); // 2
    f.addAccount("C", InvestmentSavings, 3); // 3
    f.addAccount("D", InvestmentSavings, 0); // 4
    f.addYears(50, 2);
    EXPECT_EQ(buildResultReport(f.sources(), ReportKind::Group, PageVariant::Screen), 1);
    // Stocks adds A (1) and D (4) to make 5, Bonds holds only C (3), and the next year doubles
    // both.
    EXPECT_EQ(f.dir.read("spage1"), " Age\tStocks\tBonds\t\n"
                                    " 50.0\t         5.00\t         3.00\t\n"
                                    " 51.0\t        10.00\t         6.00\t\n"
                                    "Dooooone");
}

TEST(YearReports, ARunWithoutYearsLeavesTheHeadingAloneAndNothingToPrint) {
    ReportFixture f;
    // With no years the page holds only the heading and the end marker, and 0 pages are returned.
    EXPECT_EQ(buildResultReport(f.sources(), ReportKind::NetWorth, PageVariant::Screen), 0);
    EXPECT_EQ(f.dir.read("spage1"), kNetWorthHeading + "Dooooone");
}

TEST(YearReports, ALaterPageThatCannotBeOpenedIsReportedAndTheFirstFailsSilently) {
    ReportFixture f;
    f.addYears(20, 60);
    // A folder in the place of page 2 makes the build return 0, with one message naming the page.
    std::filesystem::create_directory(f.dir.file("rpage2"));
    EXPECT_EQ(buildResultReport(f.sources(), ReportKind::NetWorth, PageVariant::Print), 0);
    ASSERT_EQ(f.prompter.messages().size(), 1u);
    EXPECT_EQ(f.prompter.messages()[0].text, "rpage2");
    EXPECT_EQ(f.prompter.messages()[0].caption, "FILE OPEN ERROR");

    f.prompter.clear();
    // When the first screen page cannot be opened, the build returns 0 without any message.
    std::filesystem::create_directory(f.dir.file("spage1"));
    EXPECT_EQ(buildResultReport(f.sources(), ReportKind::Group, PageVariant::Screen), 0);
    EXPECT_TRUE(f.prompter.messages().empty());
}

TEST(YearReports, ReportNamesCarryTheirAgeOrBudget) {
    EXPECT_EQ(reportName(ReportKind::AgeOutgoing, 67), "Accounts Outgoing Report -- Age 67");
    // A budget name loses its trailing spaces.
    EXPECT_EQ(reportName(ReportKind::BudgetProjection, 0, "Household       "), "Household");
}

} // namespace
} // namespace azodiva
