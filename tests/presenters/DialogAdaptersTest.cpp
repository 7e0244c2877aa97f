/*
 * Tests dialogs created by caption from the plannerDialogs() registry as DialogPresenter objects.
 * Each one shares a DialogEnvironment that bundles the document, working directory, launcher,
 * calculator memory, fixed clock and live settings. set mirrors the command line: it applies a
 * value, then leaves the control so the dialog reacts at once. The tests check that a
 * refused-then-cancelled edit restores the event record byte for byte, and that an accepted OK
 * alone adds a new event. They also check that enabling follows account type and the penalty box,
 * and that option groups keep at most one box checked.
 */
#include "platform/FixedClock.h"
#include "platform/RecordingLauncher.h"
#include "presenters/dialogs/DialogRegistry.h"
#include "support/PlanFixtures.h"

#include <cstring>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

namespace azodiva {
namespace {

/// The registry's dialogs over a small plan: two accounts and one deposit.
class DialogAdapters : public ::testing::Test {
protected:
    // A fatal failure here stops the test body from running on a partly decoded scenario.
    void SetUp() override {
        ASSERT_TRUE(decodeScenario(test::smallPlanBytes(1), m_document->scenario).valid);
    }

    // EXPECT rather than ASSERT lets the registry's problem text print, after which a null
    // presenter is returned.
    std::unique_ptr<DialogPresenter> open(std::string_view caption, DialogTarget target = {}) {
        CreatedDialog created = plannerDialogs().create(caption, m_environment, target);
        EXPECT_TRUE(created.presenter) << created.problem;
        return std::move(created.presenter);
    }

    // The button returned by findButton is dereferenced unchecked, so the name must exist on that
    // dialog.
    static DialogOutcome press(DialogPresenter& dialog, std::string_view button) {
        return dialog.press(*dialog.findButton(button));
    }

    /// Sets a control as the command line does: the value, then leaving the control.
    static void set(DialogPresenter& dialog, std::string_view label, std::string_view value) {
        const DialogForm::SetResult result = dialog.set(label, value);
        ASSERT_TRUE(result.problem.empty()) << result.problem;
        dialog.leave(result.id);
    }

    Scenario& scenario() { return m_document->scenario; }

    // m_environment is declared last because it holds references to every member above it.
    std::unique_ptr<ScenarioDocument> m_document = std::make_unique<ScenarioDocument>();
    WorkingDirectory m_workDir{std::filesystem::temp_directory_path()};
    RecordingLauncher m_launcher;
    CalculatorMemory m_calculators;
    FixedClock m_clock;
    LiveSettings m_live;
    DialogEnvironment m_environment{*m_document,   m_workDir, m_launcher,
                                    m_calculators, m_clock,   m_live};
};

// A raw byte snapshot of the event is compared after Cancel. That proves the immediate writes,
// such as the inflation box, are undone.
TEST_F(DialogAdapters, AnEventEditRefusedThenCancelledLeavesItsRecordAsItWas) {
    Event original;
    std::memcpy(&original, &scenario().events[0], sizeof(Event));
    DialogTarget firstEvent;
    firstEvent.event = 0;
    auto deposit = open("Deposit", firstEvent);
    // The box writes the record at once; the refusal names the field to focus.
    set(*deposit, "Apply inflation rate to deposits", "on");
    const int inflated = scenario().events[0].applyInflation;
    EXPECT_EQ(inflated, 1);
    set(*deposit, "Amount", "0.5");
    // An amount of 0.5 is refused on OK, and the refusal names the Amount control's id for focus.
    const DialogOutcome refused = press(*deposit, "OK");
    ASSERT_TRUE(refused.refused);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].field, deposit->form().find("Amount")->id);
    EXPECT_FALSE(refused.closes);

    const DialogOutcome cancelled = press(*deposit, "Cancel");
    EXPECT_TRUE(cancelled.closes);
    EXPECT_EQ(std::memcmp(&original, &scenario().events[0], sizeof(Event)), 0);
    EXPECT_EQ(scenario().eventsInUse, 1);
}

// Opened with no target, the dialog appends only on OK. The event lands at index 1 after the
// plan's one deposit, and "Account 2" resolves to the second account's id.
TEST_F(DialogAdapters, ANewEventIsAddedOnlyByAnAcceptedOk) {
    auto withdrawal = open("Withdrawal");
    const std::initializer_list<std::pair<const char*, const char*>> steps = {
        {"Description", "Rent"}, {"Start Age", "61"}, {"End Age", "70.5"},
        {"Amount", "1200"},      {"Apply Rate", "0"}, {"Withdrawal Account", "Account 2"}};
    for (const auto& step : steps)
        set(*withdrawal, step.first, step.second);
    const DialogOutcome accepted = press(*withdrawal, "OK");
    EXPECT_TRUE(accepted.closes);
    ASSERT_EQ(scenario().eventsInUse, 2);
    const Event& added = scenario().events[1];
    const int type = added.type;
    const float endAge = added.endAge;
    const int accountId = added.accountId;
    const int secondAccount = scenario().accountTable.accounts[1].accountId;
    EXPECT_EQ(type, Withdrawal);
    EXPECT_EQ(endAge, 70.5f);
    EXPECT_EQ(accountId, secondAccount);
    EXPECT_TRUE(scenario().changed);
}

// A new account enables the penalty box only for Retirement Savings, and Penalty Age only while
// that box is checked. Switching to Asset disables the box, unchecks it and disables Penalty Rate.
TEST_F(DialogAdapters, AccountTypeAndPenaltyBoxEnableTheirControlsAtOnce) {
    auto account = open("Account Information");
    const auto enabled = [&](std::string_view label) {
        return account->form().find(label)->enabled;
    };
    EXPECT_FALSE(enabled("Early withdrawals subject to penalty"));
    // A new account can join neither the asset allocation nor an RMD table.
    EXPECT_FALSE(enabled("Assign RMD Table 1"));
    set(*account, "accountType", "Retirement Savings");
    EXPECT_TRUE(enabled("Early withdrawals subject to penalty"));
    EXPECT_FALSE(enabled("Penalty Age"));
    set(*account, "Early withdrawals subject to penalty", "on");
    EXPECT_TRUE(enabled("Penalty Age"));
    set(*account, "accountType", "Asset");
    EXPECT_FALSE(enabled("Early withdrawals subject to penalty"));
    EXPECT_FALSE(
        account->form().checked(account->form().find("Early withdrawals subject to penalty")->id));
    EXPECT_FALSE(enabled("Penalty Rate"));
}

// Checking RMD Table 3 unchecks Table 1. On OK, code 30 is stored in rmdTableCode at the first
// account's slot.
TEST_F(DialogAdapters, OptionBoxesKeepAtMostOneChecked) {
    DialogTarget firstAccount;
    firstAccount.account = "Account 1";
    auto edit = open("Account Information", firstAccount);
    set(*edit, "Assign RMD Table 1", "on");
    set(*edit, "Assign RMD Table 3", "on");
    const DialogForm& form = edit->form();
    EXPECT_FALSE(form.checked(form.find("Assign RMD Table 1")->id));
    EXPECT_TRUE(form.checked(form.find("Assign RMD Table 3")->id));
    ASSERT_FALSE(press(*edit, "OK").refused);
    const int slot = scenario().accountTable.accounts[0].slot;
    const int code = scenario().extras.rmdTableCode[slot];
    EXPECT_EQ(code, 30);

    auto options = open("Required Minimum Distribution Options");
    set(*options, "Proportional asset allocation withdrawal", "on");
    set(*options, "Equal asset allocation withdrawal", "on");
    EXPECT_FALSE(options->form().checked(
        options->form().find("Proportional asset allocation withdrawal")->id));
    // A table button opens the table's dialog on its table.
    const DialogOutcome table = press(*options, "Edit Table 3 Life Expectancy Values");
    EXPECT_EQ(table.opens, "Life Expectancy Values From IRS Tables");
    EXPECT_EQ(table.opensOn.table, 2);
}

} // namespace
} // namespace azodiva
