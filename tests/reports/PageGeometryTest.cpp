// Where printed pages put things, without a printer: margins, fonts, columns, bands, titles,
// the order of a job's sheets.
#include "reports/PageGeometry.h"

#include "reports/PrintTitles.h"

#include <cstring>
#include <gtest/gtest.h>

namespace azodiva {
namespace {

// US letter at 600 dots per inch with the default margins (1, 1, 0.5, 1 inch).
constexpr PageSize kLetter{5100, 6600};
// Left, top, right and bottom in pixels: an inch is 600 and half an inch is 300.
constexpr DeviceMargins kMargins{600, 600, 300, 600};

TEST(PageGeometry, PrintableRectangleAndBodyFontFollowTheMargins) {
    // Right is 5100 - 300 and bottom is 6600 - 600, so the body is 4200 by 5400 pixels.
    const PrintableRect report = printableRect(kLetter, kMargins, PrintFamily::Report);
    EXPECT_EQ(report.left, 600);
    EXPECT_EQ(report.top, 600);
    EXPECT_EQ(report.right, 4800);
    EXPECT_EQ(report.bottom, 6000);
    // The schedule family starts 10 pixels further right than the report family.
    EXPECT_EQ(printableRect(kLetter, kMargins, PrintFamily::Schedule).left, 610);

    // Width is the body width divided by a per-kind divisor, for example 4200 / 118 = 35. Height
    // is the body height divided by 55 for reports or 63 for the schedule. Both use integer
    // division.
    const struct {
        PrintFamily family;
        ReportKind kind;
        int width;
        int height;
    } cases[] = {
        {PrintFamily::Report, ReportKind::NetWorth, 4200 / 118, 5400 / 55},
        {PrintFamily::Report, ReportKind::Outgoing, 4200 / 103, 5400 / 55},
        {PrintFamily::Report, ReportKind::AccountFlow, 4200 / 250, 5400 / 55},
        {PrintFamily::Report, ReportKind::BudgetItems, 4200 / 120, 5400 / 55},
        {PrintFamily::Report, ReportKind::MortgageSchedule, 4200 / 160, 5400 / 55},
        {PrintFamily::Schedule, ReportKind::NetWorth, 4200 / 118, 5400 / 63},
    };
    for (const auto& c : cases) {
        const FontSize size = bodyFontSize(kLetter, kMargins, c.family, c.kind);
        EXPECT_EQ(size.width, c.width) << static_cast<int>(c.kind);
        EXPECT_EQ(size.height, c.height) << static_cast<int>(c.kind);
    }
}

TEST(PageGeometry, ColumnStopsAndRules) {
    const PrintableRect area{600, 600, 4800, 6000}; // 4200 wide
    const int u = 40;
    // With u = 40, the net-worth age column is 320 wide. The other seven columns share the
    // remaining 3880, 554 each, and every column starts where the one before ends.
    const ColumnStops netWorth = reportColumnStops(ReportKind::NetWorth, area, u);
    EXPECT_EQ(netWorth.left[0], 600);
    EXPECT_EQ(netWorth.right[0], 600 + 320);
    EXPECT_EQ(netWorth.left[1], 920);
    EXPECT_EQ(netWorth.right[1], 920 + (4200 - 320) / 7);
    EXPECT_EQ(netWorth.left[2], netWorth.right[1]);

    // Widths of column 0 and column 5 for each kind. The age breakdowns split the body into
    // thirds, and the mortgage schedule uses 420 for both.
    const struct {
        ReportKind kind;
        int firstWidth;
        int width;
    } widths[] = {
        {ReportKind::Outgoing, 320, (4200 - 320) / 6},
        {ReportKind::Account, 320, (4200 - 320) / 10},
        {ReportKind::AgeIncoming, 4200 / 3, 4200 / 3},
        {ReportKind::BudgetProjection, 320, (4200 - 320) / 8},
        {ReportKind::MortgageSchedule, 420, 420},
        {ReportKind::BudgetItems, (4200 - 320) / 6, (4200 - 320) / 6},
    };
    for (const auto& w : widths) {
        const ColumnStops stops = reportColumnStops(w.kind, area, u);
        EXPECT_EQ(stops.right[0] - stops.left[0], w.firstWidth) << static_cast<int>(w.kind);
        EXPECT_EQ(stops.right[5] - stops.left[5], w.width) << static_cast<int>(w.kind);
    }
    EXPECT_EQ(ageBandWidth(ReportKind::NetWorth, u), 360);
    // The mortgage schedule gets no age band.
    EXPECT_EQ(ageBandWidth(ReportKind::MortgageSchedule, u), 0);

    const ColumnStops schedule = scheduleColumnStops(area, u);
    // The schedule's first column is 240 wide, and the next seven share 3960, 565 each.
    EXPECT_EQ(schedule.right[0] - schedule.left[0], 240);
    EXPECT_EQ(schedule.right[7], 600 + 240 + 7 * ((4200 - 240) / 7));

    // Net Worth: left edges of columns 2..7, 3 pixels right; Outgoing: 2..6.
    const std::vector<int> rules = columnRuleXs(ReportKind::NetWorth, netWorth);
    ASSERT_EQ(rules.size(), 6u);
    EXPECT_EQ(rules.front(), netWorth.left[2] + 3);
    EXPECT_EQ(rules.back(), netWorth.left[7] + 3);
    // Outgoing draws one rule fewer than Net Worth over the same stops.
    EXPECT_EQ(columnRuleXs(ReportKind::Outgoing, netWorth).size(), 5u);
    // The mortgage schedule: columns 1..9, 2 pixels left; the age breakdowns: none.
    const ColumnStops mortgage = reportColumnStops(ReportKind::MortgageSchedule, area, u);
    const std::vector<int> mortgageRules = columnRuleXs(ReportKind::MortgageSchedule, mortgage);
    ASSERT_EQ(mortgageRules.size(), 9u);
    EXPECT_EQ(mortgageRules.front(), mortgage.left[1] - 2);
    EXPECT_TRUE(columnRuleXs(ReportKind::AgeIncoming, mortgage).empty());
}

TEST(PageGeometry, EvenDataRowsAreBanded) {
    const std::string data = " 65.0\t     1000.00\n";
    const std::string heading = " Age\tNet Worth\n";
    // Row counter 2 is banded and 3 is not. For Net Worth the heading at counter 0 is not banded.
    EXPECT_TRUE(isBandedRow(ReportKind::NetWorth, 2, data));
    EXPECT_FALSE(isBandedRow(ReportKind::NetWorth, 3, data));
    EXPECT_FALSE(isBandedRow(ReportKind::NetWorth, 0, heading));
    // The budget and mortgage pages band their headings too; the age breakdowns never band.
    EXPECT_TRUE(isBandedRow(ReportKind::BudgetProjection, 0, heading));
    EXPECT_FALSE(isBandedRow(ReportKind::AgeIncoming, 2, data));
    // The account flow report counts rows from 0, the age breakdowns from 1.
    EXPECT_EQ(firstRowCounter(ReportKind::AccountFlow), 0);
    EXPECT_EQ(firstRowCounter(ReportKind::AgeOutgoing), 1);
    EXPECT_EQ(cellStyle(ReportKind::AccountFlow), CellStyle::FirstCentred);
    EXPECT_EQ(cellStyle(ReportKind::AgeIncoming), CellStyle::AllRight);
}

TEST(PageGeometry, PageTitles) {
    EXPECT_EQ(reportPageTitle(ReportKind::NetWorth, 1, 0, ""), "Net Worth Report");
    // Later pages carry the same text after a blank, and the title is not centred.
    EXPECT_EQ(reportPageTitle(ReportKind::NetWorth, 2, 0, ""), " Net Worth Report");
    // The account report uses the short form with a blank even on page 1.
    EXPECT_EQ(reportPageTitle(ReportKind::Account, 1, 0, ""), " Accounts");
    EXPECT_EQ(reportPageTitle(ReportKind::Group, 2, 0, ""), " Groups");
    EXPECT_EQ(reportPageTitle(ReportKind::AgeOutgoing, 1, 67, ""),
              "Accounts Outgoing Report -- Age 67");
    // The mortgage schedule titles its pages with the name it is given, with trailing blanks
    // removed.
    EXPECT_EQ(reportPageTitle(ReportKind::MortgageSchedule, 3, 0, "Lake House   "), "Lake House");
    EXPECT_TRUE(isReportTitleCentred(ReportKind::NetWorth, 1));
    EXPECT_FALSE(isReportTitleCentred(ReportKind::NetWorth, 2));
    // The budget projection keeps its title centred on later pages too.
    EXPECT_TRUE(isReportTitleCentred(ReportKind::BudgetProjection, 2));
}

TEST(PageGeometry, PrintOrderOfRangesCopiesAndCollation) {
    // Sheets run from the first to the last page number given, inclusive. With collation the whole
    // range repeats for each copy. Without it, each page repeats copies times in a row.
    EXPECT_EQ(printOrder(2, 3, 1, false), (std::vector<int>{2, 3}));
    EXPECT_EQ(printOrder(0, 2, 1, true), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(printOrder(0, 1, 3, true), (std::vector<int>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(printOrder(0, 1, 3, false), (std::vector<int>{0, 0, 0, 1, 1, 1}));
}

TEST(PrintTitles, StandardLinesUnlessATitleIsInUse) {
    // Zeroed titles mean no custom title is in use.
    ReportTitles titles{};
    std::strcpy(titles.title[1], "Retirement at 65");
    const LocalDateTime evening{2026, 12, 12, 21, 5, 7};
    const PrintTitles standard = printTitles(titles, "plan.ret", evening);
    EXPECT_EQ(standard.titlePage[0], "File: plan.ret");
    EXPECT_EQ(standard.titlePage[1], "December 12, 2026");
    // A 12-hour clock with a trailing blank. Midnight reads 12:00:00 AM, as the next check shows.
    EXPECT_EQ(standard.titlePage[2], "9:05:07 PM ");
    EXPECT_EQ(standard.pageHeader[0], " File: plan.ret");
    EXPECT_EQ(standard.pageHeader[1], " December 12, 2026");
    EXPECT_EQ(standard.pageHeader[2], "9:05:07 PM ");
    EXPECT_EQ(printTitles(titles, "plan.ret", {2026, 1, 2, 0, 0, 0}).titlePage[2], "12:00:00 AM ");

    // Turning on title 1 replaces only the second line. The file line stays, and the header copy
    // is indented by five blanks.
    titles.useTitle[1] = 1;
    const PrintTitles custom = printTitles(titles, "plan.ret", evening);
    EXPECT_EQ(custom.titlePage[0], "File: plan.ret");
    EXPECT_EQ(custom.titlePage[1], "Retirement at 65");
    EXPECT_EQ(custom.pageHeader[1], "     Retirement at 65");
}

} // namespace
} // namespace azodiva
