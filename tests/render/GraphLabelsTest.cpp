/*
 * Checks the text helpers for graphs: money and age labels, the overview's summary of one year,
 * and a run's information lines. OverviewSummaryTest fills three years of result tables, ages 70
 * to 72, so each graph kind's figures can be traced by number. The same fixture shows how a year
 * outside the run and an empty run are handled.
 */
#include "graphs/GraphLabels.h"

#include "graphs/InformationLines.h"
#include "model/FixedText.h"

#include <gtest/gtest.h>
#include <memory>

namespace azodiva {
namespace {

TEST(GraphLabels, AxisLabelsAreMoneyWithoutCentsSignFirst) {
    const struct {
        float value;
        const char* axis;
        const char* whole;
    } cases[] = {{0, "$0", "$0"},
                 {605, "$605", "$605"},
                 {633.6f, "$633", "$633"},
                 {-1500, "-$1,500", "$-1,500"},
                 {14850002, "$14,850,002", "$14,850,002"}};
    for (const auto& c : cases) {
        EXPECT_EQ(axisLabelText(c.value), c.axis) << c.value;
        EXPECT_EQ(wholeMoneyText(c.value), c.whole) << c.value;
    }
    // Ages drop their fraction the same way: 65.4 gives 65.
    EXPECT_EQ(ageLabelText(9), "9");
    EXPECT_EQ(ageLabelText(65.4f), "65");
    EXPECT_EQ(ageLabelText(100), "100");
}

class OverviewSummaryTest : public ::testing::Test {
protected:
    OverviewSummaryTest() {
        // Net worth is 1000, 2000 and 3000; only these three years count once yearCount is 3.
        for (int i = 0; i < 3; ++i) {
            YearSummary& year = tables->years[static_cast<std::size_t>(i)];
            year.age = static_cast<float>(70 + i);
            year.netWorth = 1000.0f * static_cast<float>(i + 1);
            year.deposits = 10;
            year.equityIncoming = -5;
            year.totalIncoming = 5;
            year.penalties = 7;
        }
        tables->yearCount = 3;
    }
    std::unique_ptr<ResultTables> tables = std::make_unique<ResultTables>();
};

TEST_F(OverviewSummaryTest, TheQuadrantPointedAtGivesTheFigures) {
    // Year 1 is age 71; its closing net worth is named for the next age, 72, and is that year's
    // 3000.
    const OverviewSummary incoming = overviewSummary(*tables, GraphKind::Incoming, 1);
    EXPECT_EQ(incoming.ageLine, "Age 71");
    EXPECT_EQ(incoming.heading, "Incoming");
    // Seven incoming figures, with equity's at index 5 and the total last.
    ASSERT_EQ(incoming.figures.size(), 7u);
    EXPECT_EQ(incoming.figures[0].label, "Deposits");
    EXPECT_EQ(incoming.figures[0].value, 10);
    EXPECT_EQ(incoming.figures[5].label, "Income From Equity");
    EXPECT_EQ(incoming.figures[5].value, -5);
    EXPECT_EQ(incoming.figures[6].label, "Total Incoming");
    EXPECT_EQ(incoming.endNetWorth.label, "Age 72 Net Worth");
    EXPECT_EQ(incoming.endNetWorth.value, 3000);

    const OverviewSummary outgoing = overviewSummary(*tables, GraphKind::Outgoing, 0);
    ASSERT_EQ(outgoing.figures.size(), 6u);
    EXPECT_EQ(outgoing.figures[4].label, "Penalties");
    EXPECT_EQ(outgoing.figures[4].value, 7);
    EXPECT_EQ(outgoing.figures[5].label, "Total Outgoing");

    // Net worth for anything else; a year outside the run is the nearest one.
    const OverviewSummary netWorth = overviewSummary(*tables, GraphKind::Pie, 40);
    // A pie falls back to net worth, and year 40 is taken as the last year, index 2, age 72.
    EXPECT_EQ(netWorth.heading, "Net Worth");
    EXPECT_EQ(netWorth.ageLine, "Age 72");
    EXPECT_EQ(netWorth.figures.back().value, 3000);

    tables->yearCount = 0;
    // With no years there is no figure to give.
    EXPECT_TRUE(overviewSummary(*tables, GraphKind::Incoming, 0).figures.empty());
}

TEST(InformationLines, TheRunsFileDateAndTimeOrTheTitlesInUse) {
    auto scenario = std::make_unique<Scenario>();
    newScenario(*scenario);
    // 15:07:09 comes out as a twelve-hour time with a space after PM.
    const LocalDateTime when{2024, 3, 5, 15, 7, 9};
    EXPECT_EQ(
        informationLines(*scenario, "plan.ret", when),
        (std::array<std::string, 3>{"File: plan.ret", "Date: March 5, 2024", "Time: 3:07:09 PM "}));
    // Title 1 is in use and takes the date's line; title 2 has text but is not in use, so the time
    // line stays.
    setFieldText(scenario->titles.title[1], "Retirement plan");
    scenario->titles.useTitle[1] = 1;
    setFieldText(scenario->titles.title[2], "not in use");
    EXPECT_EQ(informationLines(*scenario, "plan.ret", when)[1], "Retirement plan");
    EXPECT_EQ(informationLines(*scenario, "plan.ret", when)[2], "Time: 3:07:09 PM ");
}

} // namespace
} // namespace azodiva
