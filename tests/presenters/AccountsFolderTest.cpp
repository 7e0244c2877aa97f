#include "model/FixedText.h"
#include "presenters/AccountSortState.h"
#include "presenters/AccountTableText.h"

#include <gtest/gtest.h>
#include <memory>

namespace azodiva {
namespace {

class AccountsFolderTest : public ::testing::Test {
protected:
    AccountsFolderTest() {
        newScenario(s);
        add("Brokerage", InvestmentSavings, 125000.5f, "3");
        add("ira", RetirementSavings, 250000, "1");
        add("House", Asset, 300000, "20");
    }

    // Writes the next record directly and gives it an id through assignAccountId, after which
    // accountCount() includes it.
    Account& add(const char* name, AccountType type, float amount, const char* order) {
        const int position = s.accountCount();
        Account& account = s.accountTable.accounts[position];
        setFieldText(account.name, name);
        setFieldText(account.accessOrder, order);
        account.accountType = type;
        account.initialAmount = amount;
        account.rate = 6.5f;
        assignAccountId(s, position);
        return account;
    }

    std::string names() const {
        std::string all;
        for (int i = 0; i < s.accountCount(); ++i)
            all += std::string(fieldText(s.accountTable.accounts[i].name)) + " ";
        return all;
    }

    std::unique_ptr<Scenario> owned = std::make_unique<Scenario>();
    Scenario& s = *owned;
};

TEST_F(AccountsFolderTest, CellsUseTheTableFormats) {
    Account& ira = s.accountTable.accounts[1];
    ira.penaltyApplies = 1;
    s.extras.penaltyAge[ira.slot] = 59.5f;
    s.extras.penaltyRate[ira.slot] = 10;
    s.extras.rmdTableCode[ira.slot] = 20;
    s.extras.aaMember[ira.slot] = 1;
    setFieldText(s.groups.groupName[0], "Core");

    // Columns: 0 name, 1 group name, 2 penalty mark, 3 RMD table, 4 asset allocation mark, 5 type,
    // 6 rate, 7 amount, 8 withdrawal order, 9 penalty age, 10 penalty rate.
    EXPECT_EQ(accountCellText(s, 1, 0), "ira");
    EXPECT_EQ(accountCellText(s, 1, 1), "Core");
    EXPECT_EQ(accountCellText(s, 1, 2), "x");
    // RMD code 20 is shown as table 2, the same mapping the dialog uses.
    EXPECT_EQ(accountCellText(s, 1, 3), "2");
    EXPECT_EQ(accountCellText(s, 1, 4), "x");
    EXPECT_EQ(accountCellText(s, 1, 5), "Retirement Savings");
    EXPECT_EQ(accountCellText(s, 0, 5), "Investment Savings");
    // Type names are padded to 18 characters, the length of "Retirement Savings".
    EXPECT_EQ(accountCellText(s, 2, 5), "Asset             ");
    EXPECT_EQ(accountCellText(s, 1, 6), "   6.500");
    EXPECT_EQ(accountCellText(s, 1, 7), "    250000.00");
    EXPECT_EQ(accountCellText(s, 1, 8), "1");
    EXPECT_EQ(accountCellText(s, 1, 9), " 59.50");
    EXPECT_EQ(accountCellText(s, 1, 10), "  10.000");
    // An asset account shows no penalty, whatever its flag says.
    s.accountTable.accounts[2].penaltyApplies = 1;
    EXPECT_EQ(accountCellText(s, 2, 2), " ");
    EXPECT_EQ(accountCellText(s, 2, 9), " ");
    EXPECT_EQ(accountCountText(s), " 3");
    // The total is the sum of the initial amounts: 125,000.50 + 250,000 + 300,000 = 675,000.50.
    EXPECT_EQ(accountTotalText(s), "$675,000.50");
}

TEST_F(AccountsFolderTest, OutOfRangeValuesFromAFileShowBlanks) {
    Account& damaged = s.accountTable.accounts[0];
    damaged.groupIndex = 31000;
    damaged.slot = -4;
    damaged.accountType = 9;
    // A group index, slot or type outside its range gives a blank cell rather than reading past
    // the tables.
    EXPECT_EQ(accountCellText(s, 0, 1), " ");
    EXPECT_EQ(accountCellText(s, 0, 3), " ");
    EXPECT_EQ(accountCellText(s, 0, 4), " ");
    EXPECT_EQ(accountCellText(s, 0, 5), " ");
    // A row past the account count gives empty text.
    EXPECT_EQ(accountCellText(s, 7, 0), "");
}

TEST_F(AccountsFolderTest, HeaderClicksToggleDirectionAndClearWithdrawalOrder) {
    AccountSortState sort;
    sort.setWithdrawalOrder(true);
    sort.apply(s);
    // Withdrawal order compares the order texts "1", "20" and "3" as text, so House (20) comes
    // before Brokerage (3).
    EXPECT_EQ(names(), "ira House Brokerage ");

    // Clicking the amount header turns withdrawal order off and sorts by amount ascending; a
    // second click on it reverses the order.
    sort.clickHeader(7);
    EXPECT_FALSE(sort.withdrawalOrder());
    sort.apply(s);
    EXPECT_EQ(names(), "Brokerage ira House ");
    sort.clickHeader(7);
    sort.apply(s);
    EXPECT_EQ(names(), "House ira Brokerage ");
}

TEST_F(AccountsFolderTest, TheOrderHeaderFlipsTheWithdrawalOrderBox) {
    AccountSortState sort;
    // The order header turns withdrawal order on, ascending.
    sort.clickHeader(8);
    EXPECT_TRUE(sort.withdrawalOrder());
    EXPECT_TRUE(sort.ascending());
    sort.clickHeader(8);
    EXPECT_FALSE(sort.withdrawalOrder());
    sort.apply(s);
    // With withdrawal order off again, the sort falls back to the name key.
    EXPECT_EQ(names(), "Brokerage House ira ");
    sort.setWithdrawalOrder(false);
    sort.apply(s);
    EXPECT_EQ(names(), "Brokerage House ira ");
    EXPECT_EQ(sort.key(), AccountSortKey::Name);
}

TEST_F(AccountsFolderTest, TheAssetAllocationMarkWarnsWhileTheOptionIsOff) {
    EXPECT_TRUE(assetAllocationMarkIsWarning(s));
    // Setting the method to 2 turns the warning off; the new scenario's own value gives a warning.
    s.accountTable.aaMethod = 2;
    EXPECT_FALSE(assetAllocationMarkIsWarning(s));
}

} // namespace
} // namespace azodiva
