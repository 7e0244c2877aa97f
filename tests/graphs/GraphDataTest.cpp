/*
 * Checks how GraphData turns a fixture's result tables and a GraphState window into named series
 * and values, and how valueRange, pieSlices and zoomToAges build on it or edit the state. The
 * Graphs fixture names three groups, spreads twelve accounts over them by i % 3 and adds five
 * years from age 60. Each test edits year summaries or the state first and then calls data(),
 * which builds a fresh GraphData from both every time. The account-folder helpers are checked on
 * their own, from an account count alone.
 */
#include "graphs/GraphData.h"

#include "graphs/AccountFolders.h"
#include "graphs/PieSlices.h"
#include "graphs/ValueRange.h"
#include "graphs/ZoomWindow.h"
#include "reports/ReportFixture.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::ReportFixture;

// Each folder holds ten accounts, and a folder of one account takes the singular label. The cases
// stop at five folders: 60 accounts still end at "Accounts 41-50", so accounts past 50 get no
// folder.
TEST(AccountFolders, TenAccountsToAFolderLabelledByTheirNumbers) {
    const struct {
        int accounts;
        std::vector<std::string> labels;
    } cases[] = {
        {0, {}},
        {1, {"Account 1"}},
        {7, {"Accounts 1-7"}},
        {10, {"Accounts 1-10"}},
        {11, {"Accounts 1-10", "Account 11"}},
        {25, {"Accounts 1-10", "Accounts 11-20", "Accounts 21-25"}},
        {41, {"Accounts 1-10", "Accounts 11-20", "Accounts 21-30", "Accounts 31-40", "Account 41"}},
        {50,
         {"Accounts 1-10", "Accounts 11-20", "Accounts 21-30", "Accounts 31-40", "Accounts 41-50"}},
        {60,
         {"Accounts 1-10", "Accounts 11-20", "Accounts 21-30", "Accounts 31-40", "Accounts 41-50"}},
    };
    // The count must equal the label list's length in every case, including 0 accounts giving no
    // folder.
    for (const auto& c : cases) {
        EXPECT_EQ(accountFolderLabels(c.accounts), c.labels) << c.accounts;
        EXPECT_EQ(accountFolderCount(c.accounts), static_cast<int>(c.labels.size()));
    }
}

// The expectations below show each account's value as its number times the year index plus one,
// e.g. A12 in year 1 is 24; groups 0, 1 and 2 hold the accounts whose number leaves remainder 0, 1
// and 2 when divided by 3.
class Graphs : public ::testing::Test {
protected:
    Graphs() {
        f.nameGroup(0, "Stocks");
        f.nameGroup(1, "X");
        f.nameGroup(2, "Bonds");
        for (int i = 1; i <= 12; ++i)
            f.addAccount("A" + std::to_string(i), InvestmentSavings, i % 3);
        f.addYears(60, 5);
        state.yearCount = 5;
    }
    GraphData data() { return GraphData(f.tables(), f.scenario(), state); }
    YearSummary& year(int i) { return f.tables().years[static_cast<std::size_t>(i)]; }

    ReportFixture f;
    GraphState state;
};

// Pie has no year series, so its count is 0; Accounts shows only the first folder's ten accounts
// because the state's folder defaults to the first.
TEST_F(Graphs, EachKindHasItsSeriesInOrder) {
    const struct {
        GraphKind kind;
        std::vector<std::string> names;
    } cases[] = {
        {GraphKind::NetWorth,
         {"Net Worth", "Investment Accounts", "Tax-free Accounts", "Retirement Accounts",
          "Asset Accounts", "Equity"}},
        {GraphKind::IncomingOutgoing, {"Incoming", "Outgoing"}},
        {GraphKind::Incoming,
         {"Total Incoming", "Deposits", "Taxable Income", "Non Taxable Income", "Loans", "Assets",
          "Equity"}},
        {GraphKind::Outgoing,
         {"Total Outgoing", "Withdrawals", "Interest Paid", "Other/Loan/Mortgage", "Taxes Paid",
          "Penalties Paid"}},
        {GraphKind::Accounts, {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}},
        {GraphKind::Groups, {"Stocks", "Bonds"}},
        {GraphKind::Pie, {}},
    };
    const GraphData graph = data();
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (int s = 0; s < graph.seriesCount(c.kind); ++s)
            names.push_back(graph.seriesName(c.kind, s));
        EXPECT_EQ(names, c.names) << static_cast<int>(c.kind);
    }
    // Colour 11 equals colour 0, so the palette wraps back to its start after index 10.
    EXPECT_EQ(graphTitle(GraphKind::IncomingOutgoing), "INCOMING / OUTGOING");
    EXPECT_EQ(seriesColour(0), (Rgb{0, 0, 255}));
    EXPECT_EQ(seriesColour(5), (Rgb{136, 0, 72}));
    EXPECT_EQ(seriesColour(10), (Rgb{100, 100, 100}));
    EXPECT_EQ(seriesColour(11), seriesColour(0));
}

// With firstYear 1 and yearCount 3, window years 0 to 2 read table years 1 to 3, so year 2's
// penalties appear at window year 1.
TEST_F(Graphs, ValuesComeFromTheWindowOfYears) {
    year(2).penalties = 3;
    state.firstYear = 1;
    state.yearCount = 3;
    const GraphData graph = data();
    EXPECT_EQ(graph.yearCount(), 3);
    EXPECT_EQ(graph.ageOf(0), 61);
    // Window year 0 is table year 1, whose net worth is 2000; ageOf follows the same offset, so it
    // gives 61.
    EXPECT_EQ(graph.seriesValue(GraphKind::NetWorth, 0, 0), 2000);
    EXPECT_EQ(graph.seriesValue(GraphKind::Outgoing, 5, 1), 3);
    EXPECT_EQ(graph.seriesValue(GraphKind::IncomingOutgoing, 1, 2), 80);
    // Years and series outside the window or the kind read as 0.
    EXPECT_EQ(graph.seriesValue(GraphKind::NetWorth, 0, 3), 0);
    // Series 6 is past NetWorth's six series (0 to 5); the next line checks a negative year.
    EXPECT_EQ(graph.seriesValue(GraphKind::NetWorth, 6, 0), 0);
    EXPECT_EQ(graph.seriesValue(GraphKind::NetWorth, -1, 0), 0);
}

// Folder 1 holds only A11 and A12, so A12 is series 1 and year 1 doubles its 12. groupYearValue
// takes the year first and the series second.
TEST_F(Graphs, AccountFoldersAndGroupSumsChooseTheirAccounts) {
    state.accountFolder = 1;
    const GraphData graph = data();
    ASSERT_EQ(graph.seriesCount(GraphKind::Accounts), 2);
    EXPECT_EQ(graph.seriesName(GraphKind::Accounts, 1), "A12");
    EXPECT_EQ(graph.seriesValue(GraphKind::Accounts, 1, 1), 24); // 12 x year factor 2
    // Group 0 holds A3, A6, A9, A12; group 2 holds A2, A5, A8, A11.
    EXPECT_EQ(graph.groupYearValue(0, 0), 3 + 6 + 9 + 12);
    EXPECT_EQ(graph.groupYearValue(1, 1), 2 * (2 + 5 + 8 + 11));
    // Series 2 is past the two named group series, so it reads 0.
    EXPECT_EQ(graph.groupYearValue(0, 2), 0);
}

// Top is the kind's largest total; bottom is the lowest negative value among that kind's own
// series, else 0. NetWorth takes -300 over equity's -50, Incoming takes the deposits' -40, and
// Outgoing takes the penalties' -7.
TEST_F(Graphs, ValueRangeTakesEachKindsTotalsAndItsNegativeSeries) {
    year(1).netWorth = -300;
    year(2).equityTotal = -50;
    year(3).equityIncoming = -900; // not checked by the incoming graph
    year(3).deposits = -40;
    year(4).penalties = -7;
    const GraphData graph = data();
    const struct {
        GraphKind kind;
        float top, bottom;
    } cases[] = {
        {GraphKind::NetWorth, 5000, -300}, {GraphKind::IncomingOutgoing, 250, 0},
        {GraphKind::Incoming, 250, -40},   {GraphKind::Outgoing, 100, -7},
        {GraphKind::Accounts, 50, 0},      {GraphKind::Groups, 5 * 30, 0},
    };
    for (const auto& c : cases) {
        const ValueRange range = valueRange(graph, c.kind);
        EXPECT_EQ(range.top, c.top) << static_cast<int>(c.kind);
        EXPECT_EQ(range.bottom, c.bottom) << static_cast<int>(c.kind);
    }
    // A zoomed state's zoomTop replaces the computed top; data() is called again so the new state
    // is read.
    state.zoomed = true;
    state.zoomTop = 1234;
    EXPECT_EQ(valueRange(data(), GraphKind::NetWorth).top, 1234);
}

// Source 1 is the net worth pie at year 2. The total 1000 is 300 + 500 + 200, leaving out the -100
// tax-free value, whose slice has zero width.
TEST_F(Graphs, PieSlicesAreCumulativeAndNegativeValuesTakeNoRoom) {
    year(2).investmentTotal = 300;
    year(2).taxFreeTotal = -100;
    year(2).retirementTotal = 500;
    year(2).assetTotal = 0;
    year(2).equityTotal = 200;
    const Pie pie = pieSlices(data(), 1, 2);
    EXPECT_EQ(pie.title, "NET WORTH");
    EXPECT_EQ(pie.total, 1000);
    const struct {
        const char* name;
        float start, end, share;
    } expected[] = {{"Investment Accounts", 0, 300, 30},
                    {"Tax-free Accounts", 300, 300, 0},
                    {"Retirement Accounts", 300, 800, 50},
                    {"Asset Accounts", 800, 800, 0},
                    {"Equity", 800, 1000, 20}};
    // Each slice starts where the previous one ended, and its share is its percentage of the
    // total: 500 of 1000 gives 50.
    ASSERT_EQ(pie.slices.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(pie.slices[i].name, expected[i].name);
        EXPECT_EQ(pie.slices[i].start, expected[i].start) << i;
        EXPECT_EQ(pie.slices[i].end, expected[i].end) << i;
        EXPECT_FLOAT_EQ(pie.slices[i].share, expected[i].share) << i;
        // The quantity keeps its colour of the year graph, after the net worth's.
        EXPECT_EQ(pie.slices[i].colour, seriesColour(static_cast<int>(i) + 1));
    }
}

// Sources 2 to 7 give their own slice lists; source 6 gives none. The Incoming pie has six slices
// because its total is not a slice.
TEST_F(Graphs, EachPieSourceHasItsSlices) {
    const GraphData graph = data();
    EXPECT_EQ(pieSlices(graph, 2, 0).slices.size(), 2u);
    EXPECT_EQ(pieSlices(graph, 2, 0).title, "INCOMING/OUTGOING");
    EXPECT_EQ(pieSlices(graph, 3, 0).slices.front().name, "Deposits");
    EXPECT_EQ(pieSlices(graph, 3, 0).slices.size(), 6u);
    EXPECT_EQ(pieSlices(graph, 4, 0).slices.size(), 5u);
    EXPECT_EQ(pieSlices(graph, 5, 0).slices.size(), 10u);
    EXPECT_EQ(pieSlices(graph, 7, 0).slices.back().name, "Bonds");
    EXPECT_TRUE(pieSlices(graph, 6, 0).slices.empty());
    // Year 99 lies outside the run, so the total is 0 and every share is 0 rather than a division
    // by zero.
    const Pie nothing = pieSlices(graph, 4, 99);
    EXPECT_EQ(nothing.total, 0);
    for (const PieSlice& slice : nothing.slices)
        EXPECT_EQ(slice.share, 0);
}

TEST_F(Graphs, ZoomShowsTheChosenAgesAndSwitchingItOffShowsAll) {
    // The two ages may come in either order: 63 and 61 give ages 61 to 63, table years 1 to 3.
    EXPECT_TRUE(zoomToAges(state, f.tables(), 63, 61, 777));
    EXPECT_TRUE(state.zoomed);
    EXPECT_EQ(state.firstYear, 1);
    EXPECT_EQ(state.yearCount, 3);
    EXPECT_EQ(state.zoomFirstAge, 61);
    EXPECT_EQ(state.zoomLastAge, 63);
    EXPECT_EQ(data().ageOf(0), 61);

    // One age zooms from the window's first age to it.
    EXPECT_TRUE(zoomToAges(state, f.tables(), 64, std::nullopt, 777));
    EXPECT_EQ(state.firstYear, 1);
    EXPECT_EQ(state.yearCount, 4);

    // A window of one year is refused; ages beyond the run are kept within it.
    EXPECT_FALSE(zoomToAges(state, f.tables(), 62, 62, 1));
    EXPECT_EQ(state.yearCount, 4);
    // Ages 50 to 90 are cut to the run's ages 60 to 64, all five years.
    EXPECT_TRUE(zoomToAges(state, f.tables(), 50, 90, 1));
    EXPECT_EQ(state.firstYear, 0);
    EXPECT_EQ(state.yearCount, 5);

    // showAllYears clears the zoom and restores the whole run.
    showAllYears(state, f.tables());
    EXPECT_FALSE(state.zoomed);
    EXPECT_EQ(state.firstYear, 0);
    EXPECT_EQ(state.yearCount, 5);
}

} // namespace
} // namespace azodiva
