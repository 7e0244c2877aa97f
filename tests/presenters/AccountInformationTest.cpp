/*
 * Tests the AccountInformation presenter and deleteAccount on a blank Scenario. A dialog opens in
 * New or Edit mode, writes the type and penalty choices into the account record at once, and on
 * accept checks the AccountFields text in order. On success it stores the fields into the record
 * and the per-slot extras; otherwise it returns the first refusal with caption, text and field.
 * deleteAccount reports through a ScriptedPrompter, which keeps each message for the checks. The
 * fixture adds accounts through the dialog, as a user would, and events straight into the
 * scenario.
 */
#include "presenters/AccountInformation.h"

#include "model/AccountDeletion.h"
#include "model/FixedText.h"
#include "platform/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <memory>

namespace azodiva {
namespace {

// The same bounds apply to the rate, both random rates and the penalty rate.
constexpr const char* kRateBounds =
    "This amount must be greater than -200.00 and less than 200.00.";

// Every value passes the checks, so each test changes only the field it examines.
AccountFields validFields(const char* name) {
    AccountFields fields;
    fields.name = name;
    fields.initialAmount = "1000";
    fields.rate = "5";
    fields.randomMinRate = "-2";
    fields.randomMaxRate = "8";
    fields.accessOrder = "2";
    fields.penaltyRate = "10";
    fields.penaltyAge = "59.5";
    return fields;
}

class AccountInformationTest : public ::testing::Test {
protected:
    AccountInformationTest() { newScenario(s); }

    /// Adds an account through the dialog, as the user would.
    int add(const char* name, AccountType type) {
        auto dialog = AccountInformation::open(s, AccountDialogMode::New);
        EXPECT_TRUE(dialog);
        dialog->chooseType(type);
        AccountFields fields = validFields(name);
        // An empty result from accept means the fields were stored.
        EXPECT_FALSE(dialog->accept(fields));
        return dialog->position();
    }

    Event& addEvent(EventType type, int accountId, const char* description) {
        // Takes the next unused event slot and clears it, so that no earlier content stays in the
        // event.
        Event& event = s.events[s.eventsInUse++];
        clearEvent(event);
        event.type = type;
        event.accountId = static_cast<std::int16_t>(accountId);
        setFieldText(event.description, description);
        return event;
    }

    const Account& at(int position) const { return s.accountTable.accounts[position]; }

    std::unique_ptr<Scenario> owned = std::make_unique<Scenario>();
    // Members are built in declaration order, so owned exists before this reference binds to it.
    Scenario& s = *owned;
};

TEST_F(AccountInformationTest, NewAccountIsStoredWithItsSlotData) {
    setFieldText(s.groups.groupName[3], "Stocks");
    setFieldText(s.groups.groupName[1], "bonds");
    setFieldText(s.groups.groupName[2], "X");
    auto dialog = AccountInformation::open(s, AccountDialogMode::New);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->accountType(), Asset);
    EXPECT_FALSE(dialog->penaltyBoxEnabled());
    EXPECT_FALSE(dialog->optionBoxesEnabled());
    // Only groups 1 and 3 are listed, in group-number order; group 2, named "X", is left out.
    ASSERT_EQ(dialog->groups().size(), 2u);
    EXPECT_EQ(dialog->groups()[0].name, "bonds");
    EXPECT_EQ(dialog->groups()[1].group, 3);

    dialog->chooseType(RetirementSavings);
    EXPECT_TRUE(dialog->penaltyBoxEnabled());
    dialog->setPenalty(true);
    EXPECT_TRUE(dialog->penaltyFieldsEnabled());
    // Entry 1 of the list is group 3, which is why groupIndex is 3 below.
    dialog->chooseGroup(1);
    AccountFields fields = validFields("IRA");
    fields.rmdTable = 2;
    EXPECT_FALSE(dialog->accept(fields));

    ASSERT_EQ(s.accountCount(), 1);
    const Account& ira = at(0);
    EXPECT_EQ(fieldText(ira.name), "IRA");
    EXPECT_EQ(ira.accountType, RetirementSavings);
    EXPECT_EQ(ira.penaltyApplies, 1);
    EXPECT_EQ(ira.groupIndex, 3);
    EXPECT_EQ(ira.initialAmount, 1000);
    // The current amount and rate start as copies of the initial amount and the rate.
    EXPECT_EQ(ira.currentAmount, 1000);
    EXPECT_EQ(ira.currentRate, 5);
    EXPECT_EQ(ira.randomMinRate, -2);
    EXPECT_EQ(fieldText(ira.accessOrder), "2");
    // The text "59.5" is stored as 59 and reopens below as "59.00 ".
    EXPECT_EQ(s.extras.penaltyAge[ira.slot], 59);
    EXPECT_EQ(s.extras.penaltyRate[ira.slot], 10);
    // RMD table choice 2 is stored as code 20.
    EXPECT_EQ(s.extras.rmdTableCode[ira.slot], 20);
    EXPECT_TRUE(s.changed);
    EXPECT_TRUE(s.resultsStale);

    auto edit = AccountInformation::open(s, AccountDialogMode::Edit, 0);
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->optionBoxesEnabled());
    EXPECT_TRUE(edit->penaltyChecked());
    EXPECT_EQ(edit->selectedGroupEntry(), 1);
    // Reopened fields are fixed-width text: the amount has two decimals in 13 columns, the rate
    // three decimals in 8, and the age two decimals in 6.
    EXPECT_EQ(edit->openingFields().initialAmount, "1000.00      ");
    EXPECT_EQ(edit->openingFields().rate, "5.000   ");
    EXPECT_EQ(edit->openingFields().penaltyAge, "59.00 ");
    EXPECT_EQ(edit->openingFields().rmdTable, 2);
}

struct RefusalCase {
    const char* label;
    // Pointer to the AccountFields string that the case sets out of range.
    std::string AccountFields::*field;
    const char* value;
    const char* caption;
    const char* text;
};

class AccountRefusalTest : public AccountInformationTest,
                           public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AccountRefusalTest, FirstRefusalKeepsTheFieldsBeforeIt) {
    const RefusalCase& c = GetParam();
    const int position = add("Savings", InvestmentSavings);
    auto dialog = AccountInformation::open(s, AccountDialogMode::Edit, position);
    ASSERT_TRUE(dialog);
    AccountFields fields = validFields("Renamed");
    fields.initialAmount = "2000";
    fields.*c.field = c.value;
    // Cleared so that the check below shows a refusal does not mark the scenario changed.
    s.changed = false;
    const auto error = dialog->accept(fields);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->caption, c.caption);
    EXPECT_EQ(error->text, c.text);
    EXPECT_FALSE(s.changed);
    // The name comes first: it is written before any number is refused.
    EXPECT_EQ(fieldText(at(position).name), "Renamed");
    // The amount is checked before the rates and the penalty fields, so it holds 2000 unless the
    // amount itself was refused.
    EXPECT_EQ(at(position).initialAmount,
              c.field == &AccountFields::initialAmount ? 1000.0f : 2000.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, AccountRefusalTest,
    ::testing::Values(
        RefusalCase{"Amount", &AccountFields::initialAmount, "200000000", "AMOUNT ERROR",
                    "This amount must be greater than -100000000.00 and less than 100000000.00."},
        RefusalCase{"Rate", &AccountFields::rate, "200.01", "RATE ERROR", kRateBounds},
        RefusalCase{"MinRate", &AccountFields::randomMinRate, "-201", "RATE ERROR", kRateBounds},
        RefusalCase{"MaxRate", &AccountFields::randomMaxRate, "201", "RATE ERROR", kRateBounds},
        RefusalCase{"PenaltyRate", &AccountFields::penaltyRate, "-250", "RATE ERROR", kRateBounds},
        RefusalCase{"PenaltyAge", &AccountFields::penaltyAge, "121", "PENALTY AGE ERROR",
                    "This amount must be greater than 0.00 and less than 120.00."}),
    [](const auto& param) { return std::string(param.param.label); });

TEST_F(AccountInformationTest, BoundsAreAccepted) {
    const int position = add("Savings", InvestmentSavings);
    auto dialog = AccountInformation::open(s, AccountDialogMode::Edit, position);
    AccountFields fields = validFields("Savings");
    // The limits named in the messages are themselves accepted: -100000000, 200, -200 and 120.
    fields.initialAmount = "-100000000";
    fields.rate = "200";
    fields.randomMinRate = "-200";
    fields.penaltyAge = "120";
    EXPECT_FALSE(dialog->accept(fields));
    EXPECT_EQ(at(position).initialAmount, -100000000.0f);
    EXPECT_EQ(s.extras.penaltyAge[at(position).slot], 120);
}

TEST_F(AccountInformationTest, EmptyAndDuplicateNamesAreRefused) {
    add("Savings", InvestmentSavings);
    const int house = add("House", Asset);
    auto dialog = AccountInformation::open(s, AccountDialogMode::Edit, house);
    // Empty, blank, and a copy of another account's name with different case and padding are all
    // refused.
    for (const char* name : {"", "   ", " SAVINGS "}) {
        AccountFields fields = validFields(name);
        const auto error = dialog->accept(fields);
        ASSERT_TRUE(error) << name;
        EXPECT_EQ(error->caption, "ACCOUNT NAME ERROR");
        EXPECT_EQ(error->field, AccountInformation::Name);
        EXPECT_EQ(fieldText(at(house).name), "House");
    }
    AccountFields fields = validFields("house");
    EXPECT_FALSE(dialog->accept(fields)) << "its own name, in other letters, is no duplicate";

    auto fresh = AccountInformation::open(s, AccountDialogMode::New);
    AccountFields copy = validFields("Savings");
    EXPECT_EQ(fresh->accept(copy)->text,
              "Another account is already named Savings. Please choose a different name.");
    // The refused new account is not added.
    EXPECT_EQ(s.accountCount(), 2);
}

TEST_F(AccountInformationTest, RenameKeepsEventsThatReferToTheAccount) {
    const int position = add("Savings", InvestmentSavings);
    const int id = at(position).accountId;
    addEvent(Deposit, id, "Bonus");
    auto dialog = AccountInformation::open(s, AccountDialogMode::Edit, position);
    AccountFields fields = validFields("Brokerage");
    EXPECT_FALSE(dialog->accept(fields));
    // Events hold the account id, not its name, so findAccountById still finds the renamed
    // account.
    EXPECT_EQ(at(findAccountById(s, s.events[0].accountId)).name, std::string("Brokerage"));
}

TEST_F(AccountInformationTest, TypeChangeClearsThePenaltyAtOnce) {
    const int position = add("IRA", RetirementSavings);
    auto dialog = AccountInformation::open(s, AccountDialogMode::Edit, position);
    dialog->setPenalty(true);
    // setPenalty writes to the record before any accept.
    EXPECT_EQ(at(position).penaltyApplies, 1);
    dialog->chooseType(Asset);
    // Cancel reads nothing more: the choice is already in the record.
    EXPECT_EQ(at(position).penaltyApplies, 0);
    EXPECT_EQ(at(position).accountType, Asset);
    EXPECT_FALSE(dialog->penaltyBoxEnabled());
    dialog->setPenalty(true);
    // Once the type is Asset, the disabled penalty box ignores setPenalty.
    EXPECT_EQ(at(position).penaltyApplies, 0);
}

TEST_F(AccountInformationTest, AssetAllocationRefusedForAWithdrawalAccount) {
    const int position = add("Savings", InvestmentSavings);
    const int id = at(position).accountId;
    // A withdrawal with the account-set marker on this account blocks asset allocation.
    addEvent(Withdrawal, id, "Living").accountSet = kAccountSetMarker;
    auto dialog = AccountInformation::open(s, AccountDialogMode::Edit, position);
    AccountFields fields = validFields("Savings");
    fields.assetAllocation = true;
    const auto error = dialog->accept(fields);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->caption, "Asset Allocation Problem");
    // The refusal also clears the box in the caller's fields, and the slot stays outside asset
    // allocation.
    EXPECT_FALSE(fields.assetAllocation);
    EXPECT_EQ(s.extras.aaMember[at(position).slot], 0);
    EXPECT_FALSE(dialog->accept(fields)) << "the cleared box is accepted";

    // Without the marker the withdrawal no longer blocks, and the account joins asset allocation.
    s.events[0].accountSet = 0;
    fields.assetAllocation = true;
    EXPECT_FALSE(dialog->accept(fields));
    EXPECT_EQ(s.extras.aaMember[at(position).slot], 1);
}

TEST_F(AccountInformationTest, FiftyAccountsAreTheLimit) {
    for (int i = 0; i < kMaxAccounts; ++i)
        add(("Account " + std::to_string(i)).c_str(), Asset);
    EXPECT_EQ(s.accountCount(), kMaxAccounts);
    const auto refusal = AccountInformation::canAddAccount(s);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "Maximum number of accounts reached!");
    EXPECT_EQ(refusal->caption, "Account Warning");
    EXPECT_EQ(refusal->icon, MessageIcon::Warning);
    EXPECT_FALSE(AccountInformation::open(s, AccountDialogMode::New));
    // Position kMaxAccounts is one past the last account.
    EXPECT_FALSE(AccountInformation::open(s, AccountDialogMode::Edit, kMaxAccounts));
}

TEST_F(AccountInformationTest, DeletionRefusedWhileEventsNeedTheAccount) {
    const int savings = add("Savings", InvestmentSavings);
    const int cash = add("Cash", InvestmentSavings);
    const int savingsId = at(savings).accountId;
    addEvent(Loan, savingsId, "Car loan");
    addEvent(Transfer, at(cash).accountId, "Move").fromAccountId =
        static_cast<std::int16_t>(savingsId);
    ScriptedPrompter prompter;
    // A loan on the account and a transfer from it both hold the account: one message is shown per
    // event, then a final warning, and the account stays.
    EXPECT_FALSE(deleteAccount(s, savings, prompter));
    ASSERT_EQ(prompter.messages().size(), 3u);
    EXPECT_EQ(prompter.messages()[0].text, "This account is required by the Car loan event.");
    EXPECT_EQ(prompter.messages()[0].caption, "Account Deletion Problem!");
    EXPECT_EQ(prompter.messages()[1].text, "This account is required by the Move event.");
    EXPECT_EQ(prompter.messages()[2].caption, "Cannot delete this account!");
    EXPECT_EQ(prompter.messages()[2].icon, MessageIcon::Warning);
    EXPECT_EQ(s.accountCount(), 2);
}

TEST_F(AccountInformationTest, DeletedAccountLeavesACleanSlot) {
    const int ira = add("IRA", RetirementSavings);
    add("Cash", InvestmentSavings);
    const int iraSlot = at(ira).slot;
    s.extras.aaMember[iraSlot] = 1;
    s.extras.rmdTableCode[iraSlot] = 10;
    // A withdrawal from it does not hold the account.
    addEvent(Withdrawal, at(ira).accountId, "Living").accountSet = kAccountSetMarker;
    ScriptedPrompter prompter;
    s.resultsStale = false;

    // Deletion asks nothing and marks the results stale.
    EXPECT_TRUE(deleteAccount(s, ira, prompter));
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_TRUE(s.resultsStale);
    ASSERT_EQ(s.accountCount(), 1);
    // Cash moves up to position 0.
    EXPECT_EQ(fieldText(at(0).name), "Cash");
    EXPECT_EQ(s.extras.aaMember[iraSlot], 0);
    // The deleted account's slot extras are cleared.
    EXPECT_EQ(s.extras.rmdTableCode[iraSlot], 0);

    const int added = add("Bonds", InvestmentSavings);
    EXPECT_EQ(at(added).slot, iraSlot) << "the freed record keeps its slot";
    EXPECT_NE(at(0).slot, at(added).slot);
    EXPECT_EQ(s.extras.aaMember[iraSlot], 0);
    EXPECT_EQ(s.extras.rmdTableCode[iraSlot], 0);
    EXPECT_EQ(at(added).penaltyApplies, 0);
}

} // namespace
} // namespace azodiva
