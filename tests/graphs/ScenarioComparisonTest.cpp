/*
 * Checks how runs read from plot files are compared one series at a time. compareSeries lines the
 * runs up by whole age, leaving a cell empty where a run has no such year. sharedSeriesNames
 * offers only series every run has; pickAges and comparisonCsv turn chosen ages into CSV; and
 * readAgeList parses a typed age list. The plotted helper builds each PlottedRun straight from
 * contents, with no file.
 */
#include "graphs/ScenarioComparison.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace azodiva {
namespace {

/// A run of `years` years from `firstAge` whose net worth is `base` plus the year, with the
/// accounts named.
PlottedRun plotted(float firstAge, int years, float base, std::vector<std::string> accounts) {
    // Every account sits in group 0, named "Everything", so a group total is base times the number
    // of accounts.
    PlotFileContents contents;
    contents.accountNames = accounts;
    contents.accountGroups.assign(accounts.size(), 0);
    contents.groupNames[0] = "Everything";
    for (int y = 0; y < years; ++y) {
        PlottedYear& year = contents.years.emplace_back();
        year.summary.age = firstAge + static_cast<float>(y);
        year.summary.netWorth = base + static_cast<float>(y);
        year.summary.totalIncoming = 10 * base;
        year.accountValues.assign(accounts.size(), base);
    }
    return PlottedRun(std::move(contents));
}

TEST(ScenarioComparison, RunsOfDifferentAgesLineUpByWholeAge) {
    // The first starts at a birthday's fraction of a year: 60.4 counts as age 60.
    const PlottedRun early = plotted(60.4f, 3, 100, {"Savings"});
    const PlottedRun late = plotted(62, 3, 200, {"Savings"});
    const PlottedRun* runs[] = {&early, &late};
    // The lowercase name still finds the Net Worth series. The ages are the union of both runs',
    // 60 to 64.
    const auto table = compareSeries(runs, "net worth");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->ages, (std::vector<int>{60, 61, 62, 63, 64}));
    using Row = std::vector<std::optional<float>>;
    EXPECT_EQ(table->rows,
              (std::vector<Row>{{100, {}}, {101, {}}, {102, 200}, {{}, 201}, {{}, 202}}));
    // Age 70 is not in the table, so it is dropped. A name holding a comma or a quote is quoted,
    // with its quotes doubled, and a missing cell prints empty.
    EXPECT_EQ(comparisonCsv(pickAges(*table, {61, 62, 70}), {"early.qvp", "late, \"b\".qvp"}),
              "Age,early.qvp,\"late, \"\"b\"\".qvp\"\n61,101.00,\n62,102.00,200.00\n");
}

TEST(ScenarioComparison, OnlySeriesThatEveryRunHasAreOffered) {
    const PlottedRun first = plotted(60, 2, 1, {"Savings", "Boat"});
    const PlottedRun second = plotted(60, 2, 2, {"Savings"});
    const PlottedRun* runs[] = {&first, &second};
    const std::vector<std::string> names = sharedSeriesNames(runs);
    EXPECT_EQ(names.front(), "Net Worth");
    const auto has = [&](const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    EXPECT_TRUE(has("Savings"));
    EXPECT_TRUE(has("Everything"));
    EXPECT_TRUE(has("Total Incoming"));
    EXPECT_FALSE(has("Boat"));
    // The Incoming graph's "Equity" is the Net Worth graph's by name: offered once.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Equity"), 1);
    // Boat is only in the first run, so it cannot be compared.
    EXPECT_FALSE(compareSeries(runs, "Boat"));
    const auto incoming = compareSeries(runs, "Total Incoming");
    ASSERT_TRUE(incoming);
    EXPECT_EQ(incoming->rows[0], (std::vector<std::optional<float>>{10, 20}));
    const auto group = compareSeries(runs, "Everything");
    ASSERT_TRUE(group);
    // In year 1 the first run's group sums Savings and Boat, 1 + 1, and the second has only
    // Savings, worth 2.
    EXPECT_EQ(group->rows[1], (std::vector<std::optional<float>>{2, 2}));
}

// Ages are split on commas or spaces, ranges are expanded, and the list is sorted with duplicates
// dropped. A reversed range, a word, 121 or an open range gives no list.
TEST(ScenarioComparison, AgeListsTakeNumbersAndRanges) {
    const struct {
        const char* text;
        std::optional<std::vector<int>> ages;
    } cases[] = {
        {"", std::vector<int>{}}, {"65, 60-62 65", std::vector<int>{60, 61, 62, 65}},
        {"70-68", std::nullopt},  {"sixty", std::nullopt},
        {"121", std::nullopt},    {"60-", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAgeList(c.text), c.ages) << c.text;
}

} // namespace
} // namespace azodiva
