/*
 * Tests the dialog command by building a plan from an empty JSON object and then driving dialogs
 * one at a time, the way a user fills in a new scenario. The first test enters a whole plan this
 * way and requires that its dump and its run output equal those of a plan built from a stored JSON
 * file. The second test sends refused, cancelled and dry-run dialogs and requires that the plan
 * file keeps every byte. The fixture shares one temporary directory and one plan path, and SetUp
 * must create that plan before any dialog can open it.
 */
#include "CommandRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace azodiva {
namespace {

using Steps = std::vector<std::string>;

/// A plan made from the new-scenario state, one dialog at a time, as a user makes it.
class DialogPlan : public ::testing::Test {
protected:
    // Builds the plan from "{}" so each test starts from the new-scenario state. An ASSERT in
    // SetUp stops the test before its body runs, so no dialog is ever sent to a missing plan.
    void SetUp() override {
        m_dir.write("empty.json", "{}");
        ASSERT_EQ(run({"build", m_dir.file("empty.json").string(), m_plan}).status, 0);
    }

    // Runs the command with the given arguments and returns its exit status and both output
    // streams, so a test can check status, out and err.
    static test::CommandOutcome run(const Steps& arguments) { return test::runCommand(arguments); }

    /// The dialog command on the plan; every step given must be accepted.
    void enter(const Steps& steps) {
        // The arguments are "dialog", then the plan path, then the caller's steps, then "--dir"
        // naming the temporary directory. The steps are put in the middle so the same directory
        // option ends every call.
        Steps all{"dialog", m_plan};
        all.insert(all.end(), steps.begin(), steps.end());
        all.insert(all.end(), {"--dir", m_dir.path().string()});
        const test::CommandOutcome outcome = run(all);
        // steps.front() is the dialog's name, so steps must not be empty. A failed ASSERT here
        // returns only from enter, and the test goes on to the next step.
        ASSERT_EQ(outcome.status, 0) << steps.front() << ": " << outcome.err;
    }

    // Builds the same arguments as enter but checks nothing and returns the outcome, for cases
    // that are expected to fail or to change nothing.
    test::CommandOutcome dialog(const Steps& steps) {
        Steps all{"dialog", m_plan};
        all.insert(all.end(), steps.begin(), steps.end());
        all.insert(all.end(), {"--dir", m_dir.path().string()});
        return run(all);
    }

    // Reads the file that m_plan names. The two names must stay in step for the byte comparisons
    // to mean anything.
    std::string planBytes() const { return m_dir.read("plan.ret"); }

    test::TempDir m_dir;
    // The initializer uses m_dir, so m_dir must stay declared above this member; members are built
    // in declaration order.
    std::string m_plan = m_dir.file("plan.ret").string();
};

// Enters the dialogs in the order a user would. Accounts and groups are entered before the events
// that name them by name, because an event can only refer to an account or group that already
// exists.
TEST_F(DialogPlan, APlanEnteredThroughItsDialogsIsThePlanBuiltFromTheSameJson) {
    enter({"Initial Values", "--set", "Start Age=40", "--set", "End Age=90", "--set",
           "Inflation rate=3", "--set", "Tax rate=20", "--press", "OK"});
    enter({"Groups", "--set", "Group Name 1=Stocks", "--set", "Random Minimum Rate 1=-12", "--set",
           "Random Maximum Rate 1=24", "--set", "Group Name 2=Bonds", "--set",
           "Random Minimum Rate 2=-2", "--set", "Random Maximum Rate 2=8", "--press", "OK"});
    enter({"Account Information", "--set", "Account Name=Checking", "--set",
           "accountType=Investment Savings", "--set", "Initial Amount=12000", "--set",
           "Effective Yearly Rate=1", "--set", "Access Order=1", "--press", "OK"});
    enter({"Account Information",
           "--set",
           "Account Name=IRA",
           "--set",
           "accountType=Retirement Savings",
           "--set",
           "groupIndex=Bonds",
           "--set",
           "Initial Amount=150000",
           "--set",
           "Effective Yearly Rate=6",
           "--set",
           "Random Minimum Rate=-2",
           "--set",
           "Random Maximum Rate=8",
           "--set",
           "Access Order=3",
           "--set",
           "Early withdrawals subject to penalty=on",
           "--set",
           "Penalty Age=59.5",
           "--set",
           "Penalty Rate=10",
           "--press",
           "OK"});
    enter({"Account Information", "--set", "Account Name=Brokerage", "--set",
           "accountType=Investment Savings", "--set", "groupIndex=Stocks", "--set",
           "Initial Amount=80000", "--set", "Effective Yearly Rate=7", "--set", "Access Order=2",
           "--press", "OK"});
    // "--account IRA" reopens the account already entered instead of adding a fourth one. Only the
    // one box typed here changes.
    enter({"Account Information", "--account", "IRA", "--set", "Assign RMD Table 2=on", "--press",
           "OK"});
    enter({"Account Information", "--account", "Brokerage", "--set",
           "Assign asset allocation withdrawal=on", "--press", "OK"});
    enter({"Asset Allocation Withdrawal Options", "--set",
           "Proportional asset allocation withdrawal=on", "--set", "Age to start withdrawals=70",
           "--set", "Minimum withdrawal amount=2000", "--press", "OK"});
    enter({"Required Minimum Distribution Options", "--set", "Penalty rate=50", "--set",
           "Transfer funds to this account:=Checking", "--press", "OK"});
    // "--table 2" chooses which IRS table the dialog edits. Without it the command is refused, as
    // the second test's case shows.
    enter({"Life Expectancy Values From IRS Tables", "--table", "2", "--set", "Description=Joint",
           "--set", "Withdrawal Start Age=72", "--press", "OK"});
    enter({"Withdrawal", "--set", "Description=Living Expenses", "--set", "Start Age=65", "--set",
           "End Age=90", "--set", "Amount=40000", "--set", "Apply Rate=0", "--set",
           "Withdrawal Account=Checking", "--set", "Apply inflation rate to withdrawal=on",
           "--press", "OK"});
    // Pressing "Deposit" in "Add Event" opens the deposit form inside the same command, so the
    // later --set steps fill that form.
    enter({"Add Event", "--press", "Deposit", "--set", "Description=Savings", "--set",
           "Start Age=40", "--set", "End Age=64", "--set", "Amount=6000", "--set", "Apply Rate=0",
           "--set", "Deposit to:=IRA", "--press", "OK"});
    enter({"Transfer", "--set", "Description=Roth Conversion", "--set", "Start Age=66", "--set",
           "End Age=69", "--set", "Amount=10000", "--set", "Apply Rate=0", "--set",
           "From Account:=IRA", "--set", "To Account:=Checking", "--press", "OK"});
    // "Account Rate" opens over "Fundamentals" and gives the steps back when it closes.
    enter({"Fundamentals", "--set", "Description=Retirement Rates", "--set", "Start Age=65",
           "--set", "Tax Rate=15", "--set", "Inflation Rate=2.5", "--set",
           "Change account rate=IRA", "--press", "Press to change selected account's rate", "--set",
           "Effective Yearly Rate=4", "--press", "OK", "--press", "OK"});
    enter({"Loan",
           "--set",
           "Description=Car",
           "--set",
           "Start Age=42",
           "--set",
           "Payoff Age=47",
           "--set",
           "Rate=5",
           "--set",
           "Amount=25000",
           "--set",
           "Down Payment=0",
           "--set",
           "No of Years=5",
           "--set",
           "Deposit to:=Checking",
           "--set",
           "Withdrawal payments from account:=Checking",
           "--press",
           "OK"});
    // "Calculate" has to come before "Use this mortgage in plan". The fields for the house are
    // then set on the form that the second press opens.
    enter({"Mortgage Calculator",
           "--set",
           "Amount=300000",
           "--set",
           "Down Payment=60000",
           "--set",
           "Rate %=6",
           "--set",
           "No Of Years=30",
           "--press",
           "Calculate",
           "--press",
           "Use this mortgage in plan",
           "--set",
           "Description=House",
           "--set",
           "Start Age=45",
           "--set",
           "Payoff Age=75",
           "--set",
           "Taxes=3000",
           "--set",
           "Closing Costs=5000",
           "--set",
           "Appreciation Rate=3",
           "--set",
           "Sell Age=85",
           "--set",
           "Percent of Selling Price at Sale=6",
           "--set",
           "Withdraw payments from account:=Checking",
           "--press",
           "OK"});
    enter({"Credit Card Debt", "--set", "Company=Visa", "--set", "Start Age=40", "--set",
           "Payoff Age=44", "--set", "Rate=18", "--set", "Balance=5000", "--set",
           "Monthly Payments=200", "--set", "Monthly Purchases=50", "--set",
           "Withdraw payments from account:=Checking", "--press", "OK"});
    // Editing through --event keeps the event where it is and changes only what was typed.
    enter({"Withdrawal", "--event", "6", "--set", "Amount=42000", "--press", "OK"});

    // The built plan goes in the same temporary directory, so it is removed with the rest.
    const std::string built = m_dir.file("built.ret").string();
    // Builds the plan from a stored JSON file that describes the plan entered above. The
    // comparison below only holds if each dialog stored what that file holds.
    ASSERT_EQ(
        run({"build", std::string(AZODIVA_SOURCE_DIR) + "/tests/cli/data/dialog-plan.json", built})
            .status,
        0);
    // dump compares every stored field. The run comparison below also covers values derived from
    // those fields.
    const test::CommandOutcome entered = run({"dump", m_plan});
    const test::CommandOutcome expected = run({"dump", built});
    ASSERT_EQ(entered.status, 0) << entered.err;
    EXPECT_EQ(entered.out, expected.out);

    // Both runs use the same working directory one after the other. Only standard output is
    // compared; the entered run must also succeed.
    const test::CommandOutcome enteredRun = run({"run", m_plan, "--dir", m_dir.path().string()});
    const test::CommandOutcome builtRun = run({"run", built, "--dir", m_dir.path().string()});
    EXPECT_EQ(enteredRun.status, 0) << enteredRun.err;
    EXPECT_EQ(enteredRun.out, builtRun.out);
}

// Each case runs against the plan exactly as SetUp made it, because a case that changes nothing
// leaves nothing behind for the next one.
TEST_F(DialogPlan, RefusalsCancelAndDryRunLeaveThePlanAlone) {
    // Byte snapshot of the plan right after SetUp, before any case runs.
    const std::string original = planBytes();
    const Steps withdrawal{"Withdrawal",   "--set", "Description=Rent", "--set",
                           "Start Age=40", "--set", "End Age=50",       "--set",
                           "Amount=1000",  "--set", "Apply Rate=0"};
    // Takes steps by value, so each case gets its own copy of the withdrawal steps with its extra
    // steps added at the end.
    const auto with = [](Steps steps, const Steps& more) {
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    };
    struct Case {
        Steps steps;
        int status;
        std::string message;
    };
    // Status 1 is a value the dialog refuses with its own message. Status 2 is misuse of the
    // command: a box that cannot change, an unknown account, a missing --table, an absent event, a
    // button that cannot be pressed. Status 0 is Cancel and --dry-run. An empty message matches
    // any err, because find("") returns 0.
    const Case cases[] = {
        {with(withdrawal, {"--set", "Amount=0.99", "--press", "OK"}), 1, "AMOUNT ERROR: "},
        {with(withdrawal, {"--press", "Cancel"}), 0, ""},
        {with(withdrawal, {"--dry-run", "--press", "OK"}), 0, ""},
        {{"Groups", "--set", "Group Name 1=Stocks", "--set", "Random Minimum Rate 1=-201",
          "--press", "OK"},
         1,
         "Rate Error: The rate must be between -200.00% and 200.00%."},
        {{"Account Information", "--set", "Account Name=", "--press", "OK"},
         1,
         "ACCOUNT NAME ERROR"},
        {{"Account Information", "--set", "Assign RMD Table 1=on"}, 2, "cannot be changed"},
        {{"Account Information", "--account", "Nobody"}, 2, "no account named"},
        {{"Life Expectancy Values From IRS Tables"}, 2, "--table"},
        {{"Withdrawal", "--event", "1"}, 2, "no such event"},
        {{"Preferences", "--press", "Select Results Value Fonts"}, 2, "cannot be pressed"},
    };
    // Checks the plan after every case, so a case that wrote the plan fails at once and not at
    // some later case.
    for (const Case& c : cases) {
        const test::CommandOutcome outcome = dialog(c.steps);
        EXPECT_EQ(outcome.status, c.status) << c.steps.front() << ": " << outcome.err;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        EXPECT_EQ(planBytes(), original) << c.steps.front();
    }
}

} // namespace
} // namespace azodiva
