#include "graphs/CompanionGraphFile.h"

#include "calculators/TradeOffAnalysis.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

TEST(CompanionGraphFileTest, ReadsTheTradeOffGraphBack) {
    TradeOffInputs inputs;
    inputs.optionName = {"Rent", "", "Buy"};
    inputs.values[0] = 100; // fixed cost of Rent
    inputs.values[11] = 25; // income per period of Buy
    const CompanionGraph graph = readCompanionGraph(tradeOffGraphText(inputs, 3, 0));
    ASSERT_EQ(graph.names, (std::vector<std::string>{"Rent", "Buy"}));
    // Periods 0 to n + 1.
    EXPECT_EQ(graph.x, (std::vector<double>{0, 1, 2, 3, 4}));
    ASSERT_EQ(graph.values.size(), 2u);
    EXPECT_EQ(graph.values[0], (std::vector<double>{-100, -100, -100, -100, -100}));
    EXPECT_EQ(graph.values[1], (std::vector<double>{0, 25, 50, 75, 100}));
}

TEST(CompanionGraphFileTest, WithoutNamesOnlyThePeriodsAreRead) {
    TradeOffInputs inputs;
    inputs.optionName = {"", "", ""};
    const CompanionGraph graph = readCompanionGraph(tradeOffGraphText(inputs, 3, 0));
    EXPECT_TRUE(graph.names.empty());
    EXPECT_EQ(graph.x.size(), 5u);
}

TEST(CompanionGraphFileTest, DamagedTextKeepsWhatCameBeforeTheDamage) {
    const std::string good = "1\nDummy\nDummy\nDummy\n3.0\n1\nRent\n0.0\n0 5\n0.0\n1 6\n";
    const struct {
        std::string text;
        std::size_t points;
    } cases[] = {
        {good + "Done\nDone\n", 2},
        {good + "0.0\n2 nan\n3 7\n", 3},          // a point that is no number is left out
        {good + "0.0\n2 7 8 9\n", 2},             // a point of the wrong width too
        {"1\nDummy\nDummy\nDummy\n3.0\n99\n", 0}, // more series than any graph has
        {"1\nDummy\n", 0},                        // cut short
        {"", 0},
        {"1\r\nDummy\r\nDummy\r\nDummy\r\n3.0\r\n1\r\nRent\r\n0.0\r\n0 5\r\n", 1},
    };
    for (const auto& c : cases) {
        const CompanionGraph graph = readCompanionGraph(c.text);
        EXPECT_EQ(graph.x.size(), c.points) << c.text;
        for (const auto& series : graph.values)
            EXPECT_EQ(series.size(), graph.x.size()) << c.text;
    }
    EXPECT_EQ(readCompanionGraph(cases[6].text).names[0], "Rent");
}

} // namespace
} // namespace azodiva
