// Every report of a small plan run by the engine, read back from the run's own files and tables.
#include "engine/EnginePlans.h"
#include "reports/PageFields.h"
#include "reports/ResultReports.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

// A plan from age 60 to 62 with no tax: Savings 10000 at 5 and House 100000 at 3, both in a named
// group 0, run once on screen before each test.
class SmallPlan : public ::testing::Test {
protected:
    SmallPlan() {
        plan.setAges(60, 62);
        plan->initial.taxRate = 0;
        plan.addAccount("Savings", InvestmentSavings, 10000, 5, "1");
        plan.addAccount("House", Equity, 100000, 3, "2");
        setFieldText(plan->groups.groupName[0], "Everything");
        harness.screenRun();
    }
    ReportSources sources() {
        return {harness.run.results().tables(), plan.scenario(),
                WorkingDirectory(harness.dir.path()), harness.prompter};
    }
    // Every report of this plan fits on one screen page, so only spage1 is read.
    std::vector<std::string> page(ReportKind kind) {
        EXPECT_EQ(buildResultReport(sources(), kind, PageVariant::Screen), 1);
        return test::splitLines(harness.dir.read("spage1"));
    }

    test::Plan plan;
    test::RunHarness harness{plan.scenario()};
};

TEST_F(SmallPlan, YearReportsShowTheRunsYears) {
    const auto netWorth = page(ReportKind::NetWorth);
    // The heading, three years and the end marker.
    ASSERT_EQ(netWorth.size(), 1u + 3u + 1u);
    // Net worth at 60 is the opening 10000 + 100000, and House counts in the equity column.
    EXPECT_EQ(netWorth[1], " 60.0\t    110000.00\t     10000.00\t         0.00\t         0.00\t"
                           "         0.00\t    100000.00\t         0.00");
    // A year on: 10000 x 1.05 = 10500 and 100000 x 1.03 = 103000, and the group adds them to
    // 113500.
    EXPECT_EQ(page(ReportKind::Account)[2], " 61.0\t     10500.00\t    103000.00\t");
    EXPECT_EQ(page(ReportKind::Group)[2], " 61.0\t    113500.00\t");
    // Incoming at 60 is 500 of interest plus 3000 of appreciation.
    EXPECT_EQ(splitFields(page(ReportKind::Incoming)[1])[1], "      3500.00 ");
}

TEST_F(SmallPlan, EventAndAccountReportsReadTheRunsLineFiles) {
    const auto incoming = page(ReportKind::IncomingEvents);
    EXPECT_EQ(incoming[0], "Age\tTotal Incoming Events \tInterest Earned \t  Appreciation \t");
    EXPECT_EQ(incoming[1], " 60.0\t      3500.00 \t       500.00 \t      3000.00 \t");
    // The plan has no outgoing events, so the heading holds only Age.
    EXPECT_EQ(page(ReportKind::OutgoingEvents)[0], "Age\t");

    const auto flow = page(ReportKind::AccountFlow);
    EXPECT_EQ(flow[0], "Age\tSavings\tHouse\tTotal");
    // The run writes the equity account's line from its grown balance: 103,000 x 3 %.
    EXPECT_EQ(flow[1], " 60.0-I\t       500.00\t      3090.00\t      3590.00");
    EXPECT_TRUE(harness.prompter.messages().empty());
}

} // namespace
} // namespace azodiva
