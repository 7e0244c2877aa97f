/*
 * Exercises the account import and update paths from start to finish. A delimited bank file is
 * written into a temporary folder, converted and read into a fresh Scenario. The tests then check
 * the accounts, the per-slot extras and the messages that the ScriptedPrompter collected. An
 * ImportedAccountReview decides what happens to each prepared account: AcceptAll keeps it by
 * giving it an identifier, and DeclineAll leaves it out. Each test scripts its answers in the same
 * order as the questions that appear in the prompter's messages.
 */
#include "model/AccountImport.h"

#include "model/FixedText.h"
#include "platform/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace azodiva {
namespace {

/// Takes every prepared account as it stands, as the command line does.
class AcceptAll : public ImportedAccountReview {
public:
    // Giving the prepared record an identifier is what keeps it; with DeclineAll, which gives
    // none, the scenario ends with no accounts.
    void review(Scenario& scenario, int position) override { assignAccountId(scenario, position); }
};

/// Leaves every prepared account out, as Cancel in "Account Information" does.
class DeclineAll : public ImportedAccountReview {
public:
    // Doing nothing is enough to drop the prepared account, as the first half of the limit test
    // shows by ending with zero accounts.
    void review(Scenario&, int) override {}
};

// Each test starts from newScenario on a heap-held Scenario, with a working directory inside a
// fresh temporary folder.
class AccountImportTest : public ::testing::Test {
protected:
    // Declared before work because work is built from dir.path(); members are constructed in
    // declaration order, so moving this below work would hand it a folder not yet built.
    test::TempDir dir;
    WorkingDirectory work{dir.path()};
    ScriptedPrompter prompter;
    AcceptAll accept;
    std::unique_ptr<Scenario> scenario = std::make_unique<Scenario>();

    void SetUp() override { newScenario(*scenario); }

    // Does to one account what an accepted import does: prepareImportedAccount fills the next
    // record from a name, an empty second field and an amount, then assignAccountId keeps it.
    // Returns the position written, which is the count before the call.
    int addAccount(const char* name, float amount) {
        const int position = scenario->accountCount();
        prepareImportedAccount(*scenario, {name, "", amount});
        assignAccountId(*scenario, position);
        return position;
    }
    // Reads the fixed-width name through fieldText, so a name that fills its whole width still
    // compares as a string.
    std::string name(int position) const {
        return std::string(fieldText(scenario->accountTable.accounts[position].name));
    }
    const Account& account(int position) const { return scenario->accountTable.accounts[position]; }
};

// Covers the CSV path with quoted thousands, a quoted name holding a comma, a bracketed negative,
// a too-short amount and a total line; it also checks that importing new accounts resets the rmd
// settings while giving each new record the import defaults.
TEST_F(AccountImportTest, NewAccountsGetTheImportDefaults) {
    // A nonzero code planted beforehand lets the test see the reset to 0.
    scenario->extras.rmdTableCode[0] = 20;
    const auto source = dir.write("bank.csv", "Checking,\"1,200.00\"\n\"Smith, John\",(500.00)\n"
                                              "Savings,50\nTotal,700.00\n");
    // importNewAccounts reads the source in the given format, writes its working copy under work
    // and hands each prepared account to accept.
    const ImportResult result =
        importNewAccounts(*scenario, source, ImportFormat::Csv, work, prompter, accept);
    ASSERT_TRUE(result.completed);
    // Only Checking and Smith, John survive: Savings is dropped for its two-character amount, and
    // the Total line never becomes an account.
    ASSERT_EQ(scenario->accountCount(), 2);
    EXPECT_EQ(name(0), "Checking");
    EXPECT_EQ(name(1), "Smith, John");
    EXPECT_FLOAT_EQ(account(1).initialAmount, -500.0f);
    const Account& a = account(0);
    EXPECT_FLOAT_EQ(a.initialAmount, 1200.0f);
    // These values come from the import, not from the file, which supplies only the name and the
    // amount.
    EXPECT_FLOAT_EQ(a.rate, 10.0f);
    EXPECT_EQ(a.accountType, InvestmentSavings);
    EXPECT_FLOAT_EQ(a.randomMinRate, 0.0f);
    EXPECT_FLOAT_EQ(a.randomMaxRate, 20.0f);
    EXPECT_EQ(a.penaltyApplies, 0);
    EXPECT_EQ(fieldText(account(1).accessOrder), "1");
    EXPECT_EQ(scenario->extras.rmdTableCode[0], 0) << "RMD settings are reset";
    EXPECT_EQ(scenario->extras.rmdStartAge(3), 70);
    // Description indexes are zero-based, so index 1 holds the text for table 2.
    EXPECT_EQ(fieldText(scenario->extras.rmdTableDescription[1]), "IRA 2");
    // "50" passes the conversion but has fewer than 3 characters for a new account.
    EXPECT_NE(std::find(result.actions.begin(), result.actions.end(),
                        "Skipped Savings: amount shorter than 3 characters"),
              result.actions.end());
    // A successful import posts no message; skipped lines are reported only in result.actions.
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(AccountImportTest, DeclinedAccountsAreLeftOutAndTheLimitStopsTheImport) {
    DeclineAll decline;
    const auto source = dir.write("bank.qvi", "Checking\t100.00\nSavings\t200.00\n");
    // DeclineAll leaves both lines out and posts nothing, since only one message exists after the
    // later import.
    importNewAccounts(*scenario, source, ImportFormat::Tab, work, prompter, decline);
    EXPECT_EQ(scenario->accountCount(), 0);

    // Fills the table to kMaxAccounts through the fixture helper, so no room is left for even one
    // imported account.
    for (int i = 0; i < kMaxAccounts; ++i)
        addAccount(("Account " + std::to_string(i)).c_str(), 1);
    const ImportResult full =
        importNewAccounts(*scenario, source, ImportFormat::Tab, work, prompter, accept);
    // completed false and an unchanged count show that the limit stops the import before any
    // record is added, with a single "Account Error" message.
    EXPECT_FALSE(full.completed);
    EXPECT_EQ(scenario->accountCount(), kMaxAccounts);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, "Number of accounts exceed limit.");
    EXPECT_EQ(prompter.messages()[0].caption, "Account Error");
}

TEST_F(AccountImportTest, AnUnreadableOrEmptySourceIsReportedAndChangesNothing) {
    // One ImportResult is shared by all three calls; the test looks only at the returned flag and
    // the messages.
    ImportResult result;
    // A missing file fails at the open step with "File Open Error".
    EXPECT_FALSE(
        checkImportSource(dir.file("missing.csv"), ImportFormat::Csv, work, prompter, result));
    // A file holding only a heading and a total converts to nothing, which is reported as a
    // possibly wrong file type.
    EXPECT_FALSE(checkImportSource(dir.write("heads.csv", "Account,Balance\nTotal,0.00\n"),
                                   ImportFormat::Csv, work, prompter, result));
    ASSERT_EQ(prompter.messages().size(), 2u);
    EXPECT_EQ(prompter.messages()[0].caption, "File Open Error");
    EXPECT_EQ(prompter.messages()[1].caption, "Possible incorrect file type.");
    // One convertible line is enough to pass.
    EXPECT_TRUE(checkImportSource(dir.write("good.csv", "Checking,100.00\n"), ImportFormat::Csv,
                                  work, prompter, result));
}

TEST_F(AccountImportTest, UpdateAsksThenSetsMatchingAccountsOnly) {
    addAccount("Checking", 1);
    addAccount("Savings", 2);
    addAccount("House", 3);
    // Cleared so that the final check proves updateAccounts itself set the flag.
    scenario->changed = false;
    // The single Yes answers the "Updating … Do you wish to continue?" question.
    prompter.script({Answer::Yes});
    // Names match regardless of case, and "checking\t\t100.00" has an empty middle field because
    // the amount is taken after the last tab; both Savings lines match the same account.
    const auto source = dir.write("update.qvi", "checking\t\t100.00\nSAVINGS\t200.00\n"
                                                "Savings\t250.00\n");
    const ImportResult result = updateAccounts(*scenario, source, ImportFormat::Tab, work, prompter,
                                               accept, AccountOrder{});
    ASSERT_TRUE(result.completed);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text,
              "Updating 3 out of 3 accounts.\nDo you wish to continue?");
    ASSERT_EQ(scenario->accountCount(), 3);
    // The table ends in name order, so House now sits at position 1 and Savings at 2.
    EXPECT_EQ(name(0), "Checking");
    EXPECT_FLOAT_EQ(account(0).initialAmount, 100.0f);
    EXPECT_EQ(name(1), "House");
    EXPECT_FLOAT_EQ(account(1).initialAmount, 3.0f) << "an account not in the file is untouched";
    EXPECT_FLOAT_EQ(account(2).initialAmount, 250.0f) << "the later line wins";
    EXPECT_TRUE(scenario->changed);
}

TEST_F(AccountImportTest, UpdateWithoutMatchesOrWithNoChangesNothing) {
    addAccount("Checking", 1);
    scenario->changed = false;
    // A full copy lets the byte comparison below prove that nothing in the table moved.
    const AccountTable saved = scenario->accountTable;
    const auto other = dir.write("other.csv", "Brokerage,100.00\n");
    // A file with no matching name stops with one "Found 0 accounts" message naming the file.
    updateAccounts(*scenario, other, ImportFormat::Csv, work, prompter, accept, AccountOrder{});
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, "Found 0 accounts in the file " + other.string() +
                                               ".\nPlease make sure this is the correct "
                                               "delimited file type.");
    const auto matching = dir.write("match.csv", "Checking,100.00\n");
    // Here a name does match, but no answer is scripted for the confirmation, and the test expects
    // the table to be byte for byte as saved and changed to stay false.
    updateAccounts(*scenario, matching, ImportFormat::Csv, work, prompter, accept, AccountOrder{});
    EXPECT_EQ(std::memcmp(&scenario->accountTable, &saved, sizeof saved), 0);
    EXPECT_FALSE(scenario->changed);
}

TEST_F(AccountImportTest, UpdateOffersUnknownNamesAsNewAccounts) {
    addAccount("Checking", 1);
    // In order: continue with the update, add Brokerage, refuse Pension.
    prompter.script({Answer::Yes, Answer::Yes, Answer::No});
    const auto source = dir.write("u.csv", "Checking,5.00\nBrokerage,700.00\nPension,9.00\n");
    updateAccounts(*scenario, source, ImportFormat::Csv, work, prompter, accept, AccountOrder{});
    // The first message is the update confirmation, followed by one "New Account Found" question
    // for each unknown name.
    ASSERT_EQ(prompter.messages().size(), 3u);
    EXPECT_EQ(prompter.messages()[1].text,
              "Account Brokerage is not an existing account.\nDo you wish to add it?");
    EXPECT_EQ(prompter.messages()[1].caption, "New Account Found");
    // Pension was refused, so only Brokerage joins, and the name order puts it first.
    ASSERT_EQ(scenario->accountCount(), 2);
    EXPECT_EQ(name(0), "Brokerage");
    EXPECT_FLOAT_EQ(account(0).initialAmount, 700.0f);
    EXPECT_EQ(name(1), "Checking");
}

TEST_F(AccountImportTest, SameNamedNeighboursMergeKeepingEventsAndOptions) {
    // Adjacent records whose names differ only in case; the later one, holding keptId, is the one
    // expected to survive.
    const int first = addAccount("IRA", 1);
    const int second = addAccount("ira", 2);
    const int firstId = account(first).accountId;
    const int keptId = account(second).accountId;
    // Per-slot options are set on the first record's slot to show that they are carried over to
    // the survivor's slot.
    scenario->extras.rmdTableCode[account(first).slot] = 20;
    scenario->extras.aaMember[account(first).slot] = 1;
    // A withdrawal event and a budget both point at the first record's identifier, so the test can
    // check that each is redirected to keptId.
    Event& withdrawal = scenario->events[0];
    clearEvent(withdrawal);
    withdrawal.type = Withdrawal;
    withdrawal.accountId = static_cast<std::int16_t>(firstId);
    withdrawal.accountSet = kAccountSetMarker;
    // Counts the event as in use, so the merge looks at it.
    scenario->eventsInUse = 1;
    scenario->budgetTable.budgets[2].withdrawAccountId = firstId;

    // The returned list names each record merged away, here "IRA".
    const std::vector<std::string> merged = mergeSameNamedNeighbours(*scenario);
    ASSERT_EQ(merged, std::vector<std::string>{"IRA"});
    ASSERT_EQ(scenario->accountCount(), 1);
    EXPECT_EQ(name(0), "ira");
    EXPECT_EQ(scenario->events[0].accountId, keptId);
    EXPECT_EQ(scenario->budgetTable.budgets[2].withdrawAccountId, keptId);
    EXPECT_EQ(scenario->extras.rmdTableCode[account(0).slot], 20);
    EXPECT_EQ(scenario->extras.aaMember[account(0).slot], 1);
}

} // namespace
} // namespace azodiva
