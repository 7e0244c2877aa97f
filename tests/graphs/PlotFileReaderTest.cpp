/*
 * Checks that the plot file a run writes, and the copy saveGraphs makes of it, read back into a
 * PlottedRun matching the run's result tables, groups and header lines. It also checks that
 * damaged or missing files are refused with a message naming the fault. The PlotFiles fixture
 * builds a three-account plan with a named group and a salary deposit and runs it in SetUp, so
 * each test finds plotinf01.tmp in the run's folder. A reading is a variant of contents or error,
 * and the two helpers unwrap one side each.
 */
#include "graphs/PlotFileReader.h"

#include "engine/EnginePlans.h"
#include "graphs/PlottedRun.h"
#include "reports/SavedGraphs.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::TempDir;

// Turns an unexpected error into a test failure, then returns a static empty contents so the
// caller can go on.
const PlotFileContents& contentsOf(const PlotFileReading& reading) {
    if (const auto* error = std::get_if<PlotFileError>(&reading))
        ADD_FAILURE() << error->message;
    static const PlotFileContents none;
    const auto* contents = std::get_if<PlotFileContents>(&reading);
    return contents ? *contents : none;
}

// A successful reading gives an empty string, so the callers' find returns npos and their
// EXPECT_NE fails.
std::string errorOf(const PlotFileReading& reading) {
    const auto* error = std::get_if<PlotFileError>(&reading);
    return error ? error->message : std::string();
}

/// Every series of the run's tables against the file's: the file holds them to the cent.
void expectSameRun(const ResultTables& run, const PlottedRun& plotted) {
    const ResultTables& read = plotted.tables();
    ASSERT_EQ(read.yearCount, run.yearCount);
    ASSERT_EQ(read.accountCount, run.accountCount);
    // YearSummary is walked as a flat array of floats, so this count and the offsets below hold
    // only while every member is a float.
    constexpr int kFloats = sizeof(YearSummary) / sizeof(float);
    // The file's asset income adds the year's appreciation to the sales, as plot files always
    // did; the tables keep the sales alone.
    const int assetIncome =
        static_cast<int>((reinterpret_cast<const char*>(&run.years[0].assetSalesIncoming) -
                          reinterpret_cast<const char*>(&run.years[0])) /
                         static_cast<std::ptrdiff_t>(sizeof(float)));
    // Fields are compared within 0.005 because the file stores amounts to the cent.
    for (int y = 0; y < run.yearCount; ++y) {
        const auto year = static_cast<std::size_t>(y);
        const auto* expected = reinterpret_cast<const float*>(&run.years[year]);
        const auto* actual = reinterpret_cast<const float*>(&read.years[year]);
        for (int field = 0; field < kFloats; ++field) {
            if (field == assetIncome)
                continue;
            EXPECT_NEAR(actual[field], expected[field], 0.005)
                << "year " << y << " field " << field;
        }
        for (int a = 0; a < run.accountCount; ++a)
            EXPECT_NEAR(read.accountValues[year][static_cast<std::size_t>(a)],
                        run.accountValues[year][static_cast<std::size_t>(a)], 0.005);
    }
    // Names must come back exactly, with no tolerance.
    for (int a = 0; a < run.accountCount; ++a)
        EXPECT_EQ(read.accountName(a), run.accountName(a));
}

class PlotFiles : public ::testing::Test {
protected:
    // Savings and Pension go into group 2, named "Nest egg", while House keeps its default group;
    // the salary runs from 60 to 64.
    void SetUp() override {
        plan.setAges(60, 66);
        plan.addAccount("Savings", InvestmentSavings, 1000, 5);
        plan.addAccount("House", Equity, 5000, 3);
        plan.addAccount("Pension", RetirementSavings, 20000, 4);
        setFieldText(plan->groups.groupName[2], "Nest egg");
        plan.account(0).groupIndex = 2;
        plan.account(2).groupIndex = 2;
        Event& income = plan.addEvent(Deposit, 60, "Salary");
        income.endAge = 64;
        income.amount = 1200;
        run = std::make_unique<test::RunHarness>(plan.scenario());
        run->screenRun();
    }

    test::Plan plan;
    std::unique_ptr<test::RunHarness> run;
};

// Both the run's temporary file and the saved copy are read through loadPlotFile and must give the
// same tables and header.
TEST_F(PlotFiles, TheRunsPlotFileAndItsSavedCopyGiveBackEverySeries) {
    const ResultTables& tables = run->run.results().tables();
    ASSERT_GT(tables.yearCount, 5);
    ASSERT_EQ(
        saveGraphs(run->dir.file("plan.qvp"), WorkingDirectory(run->dir.path()), run->prompter), 1);
    for (const char* name : {"plotinf01.tmp", "plan.qvp"}) {
        SCOPED_TRACE(name);
        const PlottedRun plotted(contentsOf(loadPlotFile(run->dir.file(name))));
        expectSameRun(tables, plotted);
        EXPECT_EQ(plotted.graphKind(), GraphKind::NetWorth);
        EXPECT_EQ(plotted.planName(), "plan.ret");
        EXPECT_EQ(plotted.information()[1], "Date: March 5, 2024");
        EXPECT_EQ(plotted.information()[2], "Time: 3:07:09 PM ");
        // The groups come back with their members.
        EXPECT_EQ(std::string(fieldText(plotted.scenario().groups.groupName[2])), "Nest egg");
        // Pension, account 2, must keep its group index.
        const int group = plotted.scenario().accountTable.accounts[2].groupIndex;
        EXPECT_EQ(group, 2);
    }
}

TEST_F(PlotFiles, ADamagedFileIsRefusedWithItsReason) {
    const std::string good = run->dir.read("plotinf01.tmp");
    // Replaces only the first match in a copy of the good text; the EXPECT_NE fails if the match
    // is absent, which would leave that case testing an undamaged file.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // 51 and -1 are both refused as account counts, nan is refused like a word, and 1e99 is
    // refused because it exceeds the largest float. An extra line after Pension breaks the
    // one-line-per-account rule.
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"", "ends before its header"},
        {"1\nFile: a\n", "ends before its header"},
        {replaced("1\nFile", "one\nFile"), "Line 1 should hold the graph kind"},
        {replaced("\n3\nSavings", "\n51\nSavings"), "Line 6 should hold the number of accounts"},
        {replaced("\n3\nSavings", "\n-1\nSavings"), "Line 6 should hold the number of accounts"},
        {good.substr(0, good.size() / 2), "may have been cut short"},
        {replaced("\nPension\n", "\nPension\n5.00\n"), "one line for each of its 3 accounts"},
        {replaced("\n60.0 ", "\n60.0 x "), "Line 13 should hold the age and 19 totals"},
        {replaced("\n60.0 ", "\n60.0 nan "), "Line 13 should hold the age and 19 totals"},
        {replaced("\nSavings\nHouse\nPension\n", "\nSavings\nHouse\nPension\n1e99\n0\n0\n"
                                                 "60.0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"),
         "Line 10 should hold an account's balance"},
    };
    // Every refusal carries the general "not a readable plot file" message as well as its specific
    // reason.
    for (const auto& c : cases) {
        const std::string error = errorOf(readPlotFile(c.text));
        EXPECT_NE(error.find("not a readable plot file"), std::string::npos) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Every LF becomes CRLF, and blank lines are added at the end; the reading must still match the
// run.
TEST_F(PlotFiles, WindowsLineEndsAndBlankLinesAfterDoneAreRead) {
    std::string text;
    for (char c : run->dir.read("plotinf01.tmp")) {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    const PlottedRun plotted(contentsOf(readPlotFile(text + "\r\n\r\n")));
    expectSameRun(run->run.results().tables(), plotted);
}

// A missing file's message names its path, and a folder cannot be opened as a file.
TEST(PlotFileLoading, AMissingFileOrAFolderNamesThePath) {
    TempDir dir;
    EXPECT_NE(errorOf(loadPlotFile(dir.file("gone.qvp"))).find("gone.qvp"), std::string::npos);
    EXPECT_NE(errorOf(loadPlotFile(dir.path())).find("Cannot open the plot file"),
              std::string::npos);
}

} // namespace
} // namespace azodiva
