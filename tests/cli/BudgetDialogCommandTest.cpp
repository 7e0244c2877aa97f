/*
 * Drives the Budget dialog from the command line and follows its effect through the plan. One run
 * sets a name, ages and a single monthly item of 100, presses Enter, then activates the budget and
 * presses OK. The dumped plan must then show budget 2 named and active, and exactly one new event
 * that withdraws that budget's yearly total of 1200. A later "run" of the plan must mention the
 * budget by name. Opening the dialog without picking a budget is a usage error.
 */
#include "CommandRun.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace azodiva {
namespace {

using Json = nlohmann::json;

TEST(BudgetDialogCommand, FillsAndActivatesABudgetThatTheNextRunWithdraws) {
    test::TempDir dir;
    const std::string plan = dir.file("plan.ret").string();
    std::filesystem::copy_file(test::kExamplePlan, plan);
    // The event count is taken before the dialog, so the test can demand exactly one added event.
    const std::size_t eventsBefore =
        Json::parse(test::runCommand({"dump", plan}).out)["events"].size();

    // Steps apply in the order given: the item fields are filled before Enter, and activation
    // comes just before OK.
    const test::CommandOutcome result = test::runCommand({"dialog",
                                                          plan,
                                                          "Budget",
                                                          "--budget",
                                                          "2",
                                                          "--dir",
                                                          dir.path().string(),
                                                          "--set",
                                                          "Budget Name=Household",
                                                          "--set",
                                                          "Start Age=60",
                                                          "--set",
                                                          "End Age=85",
                                                          "--set",
                                                          "Name=Rent",
                                                          "--set",
                                                          "Amount=100",
                                                          "--set",
                                                          "Monthly=on",
                                                          "--press",
                                                          "Enter",
                                                          "--set",
                                                          "Activate this budget=on",
                                                          "--press",
                                                          "OK"});
    ASSERT_EQ(result.status, 0) << result.err;
    // 100 a month times 12 months gives the yearly total of 1200.00 that the dialog prints.
    EXPECT_NE(result.out.find("Yearly Total: 1200.00"), std::string::npos) << result.out;

    const Json dumped = Json::parse(test::runCommand({"dump", plan}).out);
    // The JSON array is zero-based, so index 1 is the budget chosen with "--budget 2".
    const Json& budget = dumped["budgets"][1];
    EXPECT_EQ(budget["name"], "Household");
    EXPECT_EQ(budget["budgetActive"], 1);
    ASSERT_EQ(dumped["events"].size(), eventsBefore + 1);
    const auto event =
        std::find_if(dumped["events"].begin(), dumped["events"].end(), [](const Json& e) {
            // value() with a default of 0 lets events that lack these keys simply fail to match.
            return e.value("budgetWithdrawal", 0) == 1 && e.value("budgetNumber", 0) == 2;
        });
    ASSERT_NE(event, dumped["events"].end());
    EXPECT_EQ((*event)["description"], "Household");
    // The event withdraws the yearly total, 100 × 12 = 1200.
    EXPECT_DOUBLE_EQ((*event)["amount"].get<double>(), 1200.0);

    const test::CommandOutcome run = test::runCommand({"run", plan});
    ASSERT_EQ(run.status, 0) << run.err;
    // The plan's run output must name the budget, so the new event takes part in the run.
    EXPECT_NE(run.out.find("Household"), std::string::npos);

    // With no --budget the dialog has no budget to edit, so this is a usage error (2).
    EXPECT_EQ(test::runCommand({"dialog", plan, "Budget"}).status, 2) << "a budget is needed";
}

} // namespace
} // namespace azodiva
