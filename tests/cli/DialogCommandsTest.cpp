/*
 * Tests the "dialog" command on a copy of the example plan. The fixture copies the plan, keeps its
 * original bytes and builds each command as "dialog <plan> <steps> --dir <temp>". Each calculator
 * dialog must give the same status, stdout and stderr as the matching "calc" run. Steps must apply
 * in their order. An accepted "Create This Reridazav Event" saves the changed plan, while a
 * refusal, Cancel or --dry-run leaves its bytes unchanged. Usage mistakes exit with 2 and also
 * leave the plan untouched.
 */
#include "CommandRun.h"
#include "model/ScenarioFile.h"
#include "presenters/ScenarioEditing.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace azodiva {
namespace {

/// A copy of the example plan, and the dialog command run on it.
class DialogCommand : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(test::kExamplePlan, m_plan);
        // The bytes read right after the copy are the baseline that every test compares the plan
        // with.
        m_original = m_dir.read("plan.ret");
    }

    test::CommandOutcome dialog(const std::vector<std::string>& arguments) {
        std::vector<std::string> all{"dialog", m_plan.string()};
        all.insert(all.end(), arguments.begin(), arguments.end());
        // --dir always goes after the steps, so every dialog writes its temporary files into the
        // test's folder.
        all.insert(all.end(), {"--dir", m_dir.path().string()});
        return test::runCommand(all);
    }

    std::string planBytes() const { return m_dir.read("plan.ret"); }

    /// The place in the Scenario folder (1 = first) and the slot of the plan's first listed
    /// event of `type`; place 0 when there is none.
    std::pair<int, int> placeOf(EventType type) const {
        auto scenario = std::make_unique<Scenario>();
        // Always decodes the original bytes, so later saves do not move the place found.
        decodeScenario(m_original, *scenario);
        for (int place = 1;; ++place) {
            // Places are counted from 1 until slotOfPlace returns a negative slot, which marks the
            // end of the folder.
            const int slot = slotOfPlace(*scenario, place);
            if (slot < 0)
                return {0, -1};
            if (scenario->events[slot].type == type)
                return {place, slot};
        }
    }

    test::TempDir m_dir;
    // Relies on m_dir being declared first, so the folder exists before its file path is formed.
    std::filesystem::path m_plan = m_dir.file("plan.ret");
    std::string m_original;
};

TEST_F(DialogCommand, EveryCalculatorGivesTheOutputsAndMessagesOfCalc) {
    struct Case {
        std::vector<std::string> dialog;
        std::vector<std::string> calc;
    };
    const Case cases[] = {
        {{"Mortgage Calculator", "--set", "Amount=250000", "--set", "Down Payment=50000", "--set",
          "Rate %=6.5", "--set", "No Of Years=30", "--press", "Calculate"},
         {"mortgage", "--amount", "250000", "--down-payment", "50000", "--rate", "6.5", "--years",
          "30"}},
        {{"Mortgage Calculator", "--set", "Amount=100000", "--set", "Rate %=0.5", "--press", "OK"},
         {"mortgage", "--amount", "100000", "--rate", "0.5"}},
        {{"Inflation Calculator", "--set", "Start Age=30.5", "--set", "End Age=35.9", "--set",
          "Start Age Amount=1000", "--set", "Inflation Rate %=3", "--press", "Calculate"},
         {"inflation", "--start-age", "30.5", "--end-age", "35.9", "--amount", "1000", "--rate",
          "3"}},
        {{"Inflation Calculator", "--set", "Start Age=30", "--set", "End Age=30", "--press",
          "Calculate"},
         {"inflation", "--start-age", "30", "--end-age", "30"}},
        {{"Calculate Effective Yearly Rate", "--set", "Nominal Rate %=8", "--set",
          "Other - enter number of compoundings per year=on", "--set",
          "Compoundings per year=365.9", "--press", "Calculate"},
         {"effective-rate", "--rate", "8", "--other", "365.9"}},
        {{"Calculate Effective Yearly Rate", "--set", "Nominal Rate %=8", "--set", "Monthly=on",
          "--press", "Calculate"},
         {"effective-rate", "--rate", "8", "--monthly"}},
        {{"Taxes, Inflation and Your Investment", "--set", "Amount invested=10000", "--set",
          "Number of years amount is invested=10", "--set",
          "Effective yearly rate of return on investment %=8", "--set",
          "Rate at which investment is taxed %=25", "--set", "Estimated yearly inflation rate %=3",
          "--press", "Calculate"},
         {"taxes", "--amount", "10000", "--years", "10", "--return-rate", "8", "--tax-rate", "25",
          "--inflation-rate", "3"}},
        {{"Accelerated Mortgage Payment Analysis", "--set", "Loan Amount=100000", "--set",
          "Number of Years=30", "--set", "Years Left=30", "--set", "Rate %=8", "--set",
          "Additional Monthly Payment=100", "--set", "rate %=5", "--set", "tax rate %=20", "--set",
          "inflation rate %=3", "--press", "Calculate"},
         {"accelerated", "--amount", "100000", "--years", "30", "--years-left", "30", "--rate", "8",
          "--additional", "100", "--investment-rate", "5", "--tax-rate", "20", "--inflation-rate",
          "3"}},
        {{"Accelerated Mortgage Payment Analysis", "--set", "Loan Amount=100000", "--set",
          "Number of Years=30", "--set", "Years Left=31", "--press", "Calculate"},
         {"accelerated", "--amount", "100000", "--years", "30", "--years-left", "31"}},
        {{"Calculate Credit Card Debt Payoff", "--set", "Balance=1000", "--set", "Rate=18", "--set",
          "Monthly Payments=100", "--press", "Calculate"},
         {"credit-card", "--balance", "1000", "--rate", "18", "--payment", "100"}},
        {{"Reridazav Analysis",
          "--set",
          "Start Age of Mortgage=40",
          "--set",
          "Amount 1=200000",
          "--set",
          "Rate % 1=8",
          "--set",
          "No of Years 1=30",
          "--set",
          "Age at Refinancing=45",
          "--set",
          "Rate % 2=6",
          "--set",
          "No of Years 2=30",
          "--set",
          "Closing Costs=3000",
          "--set",
          "Mortgage Points %=1",
          "--set",
          "Effective Tax Rate %=25",
          "--set",
          "Savings Rate %=3",
          "--press",
          "Show Details"},
         {"refinance", "--start-age",
          "40",        "--amount",
          "200000",    "--rate",
          "8",         "--years",
          "30",        "--new-rate",
          "6",         "--new-years",
          "30",        "--closing-costs",
          "3000",      "--points",
          "1",         "--tax-rate",
          "25",        "--savings-rate",
          "3",         "--age-at-refinancing",
          "45",        "--details"}},
        {{"Trade-Off Analysis", "--set", "Fixed Cost 1=100", "--set", "Income per Period 2=10",
          "--set", "No of Periods=12", "--press", "Calculate"},
         {"trade-off", "--fixed-cost", "100", "0", "0", "--income-per-period", "0", "10",
          "--periods", "12"}},
    };
    for (const Case& c : cases) {
        // Builds the calc command that the dialog's results are compared with.
        std::vector<std::string> calc{"calc"};
        calc.insert(calc.end(), c.calc.begin(), c.calc.end());
        calc.insert(calc.end(), {"--dir", m_dir.path().string()});
        // These calculators are given no --dir, so the two words just appended are removed again.
        if (c.calc[0] == "mortgage" || c.calc[0] == "inflation" || c.calc[0] == "taxes" ||
            c.calc[0] == "accelerated" || c.calc[0] == "credit-card" ||
            c.calc[0] == "effective-rate")
            calc.resize(calc.size() - 2);
        test::CommandOutcome expected = test::runCommand(calc);
        if (c.calc[0] == "refinance") {
            // Leaving "Age at Refinancing" shows the new principal, which the analysis then takes
            // instead of computing it again.
            expected.out = "Amount: 190139.70   \nReridazavd Amount: 190139.70   \n" +
                           expected.out.substr(expected.out.find('\n') + 1);
        }
        const test::CommandOutcome run = dialog(c.dialog);
        EXPECT_EQ(run.status, expected.status) << c.dialog[0] << ": " << run.err;
        EXPECT_EQ(run.err, expected.err) << c.dialog[0];
        EXPECT_EQ(run.out, expected.out) << c.dialog[0];
    }
    // None of these dialogs creates an event, so the plan must be untouched.
    EXPECT_EQ(planBytes(), m_original);
}

TEST_F(DialogCommand, StepsApplyInTheirOrder) {
    const test::CommandOutcome run = dialog(
        {"Mortgage Calculator", "--set", "Amount=100000", "--set", "Down Payment=0", "--set",
         "Rate %=8", "--press", "Calculate", "--set", "Amount=200000", "--press", "Calculate"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Each Calculate prints a line. Doubling the amount doubles the payment, so 733.76 becomes
    // 1467.53 after rounding.
    EXPECT_EQ(run.out, "Monthly Payment: 733.76   \nMonthly Payment: 1467.53  \n");
}

TEST_F(DialogCommand, AnAcceptedOkSavesTheChangedPlanAndARefusalLeavesItAlone) {
    // The first element is the Mortgage event's place in the Scenario folder and the second is its
    // slot in the events array.
    const std::pair<int, int> found = placeOf(EventType::Mortgage);
    const int mortgage = found.first;
    ASSERT_GT(mortgage, 0);
    const std::vector<std::string> refinance{
        "Reridazav Analysis", "--event", std::to_string(mortgage), "--set",
        "Rate % 2=6",         "--set",   "No of Years 2=30"};
    const auto withSteps = [&](std::vector<std::string> steps) {
        std::vector<std::string> all = refinance;
        all.insert(all.end(), steps.begin(), steps.end());
        return all;
    };

    // A refinancing age below the mortgage's start is refused: exit 1, the file untouched.
    test::CommandOutcome run = dialog(
        withSteps({"--set", "Age at Refinancing=1", "--press", "Create This Reridazav Event"}));
    // A refusal exits with 1 and leaves the plan's bytes unchanged.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Age Error!: "), std::string::npos) << run.err;
    EXPECT_EQ(planBytes(), m_original);

    // Cancel and --dry-run save nothing.
    run = dialog(withSteps({"--set", "Age at Refinancing=60", "--press", "Cancel"}));
    EXPECT_EQ(run.status, 0) << run.err;
    run = dialog(withSteps(
        {"--dry-run", "--set", "Age at Refinancing=60", "--press", "Create This Reridazav Event"}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(planBytes(), m_original);

    run = dialog(
        withSteps({"--set", "Age at Refinancing=60", "--press", "Create This Reridazav Event"}));
    EXPECT_EQ(run.status, 0) << run.err;
    auto scenario = std::make_unique<Scenario>();
    // valid must hold, so the saved file decodes cleanly.
    ASSERT_TRUE(decodeScenario(planBytes(), *scenario).valid);
    auto before = std::make_unique<Scenario>();
    decodeScenario(m_original, *before);
    // Exactly one event is added by the accepted dialog.
    ASSERT_EQ(scenario->eventsInUse, before->eventsInUse + 1);
    // The new mortgage follows the plan's events; the RMD events stay last, as the window keeps
    // them.
    int newest = -1;
    for (int i = 0; i < scenario->eventsInUse; ++i)
        if (scenario->events[i].type == EventType::Mortgage)
            newest = i;
    ASSERT_GT(newest, found.second);
    // The new mortgage starts at the refinancing age, and the old one is sold at that same age.
    EXPECT_EQ(scenario->events[newest].startAge, 60.0f);
    EXPECT_EQ(scenario->events[found.second].sellAge, 60.0f);
}

TEST_F(DialogCommand, UsageErrorsExitWithTwo) {
    // Each list is one run; all must be rejected as usage errors.
    const std::vector<std::vector<std::string>> cases = {
        {"No Such Dialog"},
        {"Mortgage Calculator", "--set", "Principal=5"},
        {"Mortgage Calculator", "--set", "Amount"},
        {"Mortgage Calculator", "--set", "Monthly Payment=5"},
        {"Mortgage Calculator", "--press", "Print"},
        {"Mortgage Calculator", "--press", "Cancel", "--press", "Calculate"},
        {"Calculate Effective Yearly Rate", "--set", "Compoundings per year=12"},
        {"Calculate Effective Yearly Rate", "--set", "Daily=yes"},
        {"Calculate Effective Yearly Rate", "--press", "Use This Effective Yearly Rate"},
        {"Mortgage Calculator", "--event", "1"},
        {"Reridazav Analysis", "--event", "1"},
    };
    for (const auto& arguments : cases) {
        const test::CommandOutcome run = dialog(arguments);
        // The last argument is printed to show which case failed.
        EXPECT_EQ(run.status, 2) << arguments.back() << ": " << run.out;
        EXPECT_FALSE(run.err.empty()) << arguments.back();
    }
    // No usage error may write to the plan.
    EXPECT_EQ(planBytes(), m_original);
}

} // namespace
} // namespace azodiva
