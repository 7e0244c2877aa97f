/*
 * Checks the folder model's pure functions without a window. folderLabels builds the tab captions
 * from an account count and whether the logo is dismissed. graphView maps a tab index and an
 * account count to a graph kind, a title and a slice of accounts. isGraphFolder and showsResults
 * sort tabs by what they display.
 */
#include "presenters/FolderModel.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

// Drops the fixed tabs before FirstAccountGraphTab, so each case compares only the account graph
// tabs. The true argument asks for the labels with the logo dismissed.
std::vector<std::string> accountLabels(int accounts) {
    const auto labels = folderLabels(accounts, true);
    return {labels.begin() + FirstAccountGraphTab, labels.end()};
}

// Each account tab covers up to ten accounts, and a tab with one account uses the singular
// caption. For example, 23 accounts split as 10, 10 and 3, and 21 accounts leave "Account 21"
// alone on the third tab.
TEST(FolderModelTest, AccountGraphTabsFollowTheAccountCount) {
    const struct {
        int accounts;
        std::vector<std::string> labels;
    } cases[] = {
        {0, {}},
        {1, {"Account 1"}},
        {7, {"Accounts 1-7"}},
        {10, {"Accounts 1-10"}},
        {21, {"Accounts 1-10", "Accounts 11-20", "Account 21"}},
        {23, {"Accounts 1-10", "Accounts 11-20", "Accounts 21-23"}},
        {50,
         {"Accounts 1-10", "Accounts 11-20", "Accounts 21-30", "Accounts 31-40", "Accounts 41-50"}},
        // A damaged count never asks for more tabs than there are folders.
        {99,
         {"Accounts 1-10", "Accounts 11-20", "Accounts 21-30", "Accounts 31-40", "Accounts 41-50"}},
    };
    // Streaming the count names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(accountLabels(c.accounts), c.labels) << c.accounts;
}

TEST(FolderModelTest, TheFirstTabIsTheLogoUntilDismissed) {
    EXPECT_EQ(folderLabels(0, false).front(), "Brightwater Software");
    const auto labels = folderLabels(0, true);
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Summary", "Accounts", "Scenario", "Results", "Net Worth",
                                        "Incoming/Outgoing", "Incoming", "Outgoing", "Groups"}));
}

TEST(FolderModelTest, GraphFoldersKnowTheirKindTitleAndAccounts) {
    EXPECT_EQ(graphView(SummaryTab, 0).title, "NET WORTH");
    EXPECT_EQ(graphView(NetWorthTab, 0).graphKind, 1);
    EXPECT_EQ(graphView(IncomingOutgoingTab, 0).title, "INCOMING / OUTGOING");
    EXPECT_EQ(graphView(GroupsTab, 0).graphKind, 7);
    // The third account tab for 23 accounts starts at zero-based account 20 and shows 3: accounts
    // 21-23 of the label cases above.
    const GraphView third = graphView(FirstAccountGraphTab + 2, 23);
    EXPECT_EQ(third.graphKind, 5);
    EXPECT_EQ(third.title, "ACCOUNTS");
    EXPECT_EQ(third.firstAccount, 20);
    EXPECT_EQ(third.accountsShown, 3);
    // With the nine fixed labels above, 13 is FirstAccountGraphTab + 4, an account graph tab.
    // isGraphFolder takes no account count.
    EXPECT_TRUE(isGraphFolder(13));
    EXPECT_FALSE(isGraphFolder(ResultsTab));
    EXPECT_TRUE(showsResults(SummaryTab));
    EXPECT_FALSE(showsResults(ScenarioTab));
}

} // namespace
} // namespace azodiva
