/*
 * Checks the folder tab model: the labels for an account count and logo state, the tab count
 * capped at kMaxTabs, and the graph kind, title and account range of each graph folder.
 */
#include "presenters/FolderModel.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

TEST(FolderModelTest, TheFirstTabIsTheLogoUntilDismissed) {
    EXPECT_EQ(folderLabels(0, false).front(), "Brightwater Software");
    EXPECT_EQ(folderLabels(0, true),
              (std::vector<std::string>{"Summary", "Accounts", "Scenario", "Results", "Monte Carlo",
                                        "Net Worth", "Incoming/Outgoing", "Incoming", "Outgoing",
                                        "Groups"}));
}

TEST(FolderModelTest, AccountGraphTabsFollowTheFixedOnes) {
    // 23 accounts: three account graph tabs, the last one partial.
    const auto labels = folderLabels(23, true);
    // Ten fixed tabs plus account graph tabs of up to ten accounts each, so 23 accounts give 10 +
    // 3 = 13 labels (1-10, 11-20, 21-23).
    ASSERT_EQ(labels.size(), 13u);
    EXPECT_EQ(folderCount(23), 13);
    EXPECT_EQ(labels[FirstAccountGraphTab], "Accounts 1-10");
    EXPECT_EQ(labels[FirstAccountGraphTab + 2], "Accounts 21-23");
    // With 21 accounts the last tab holds one account and is labelled in the singular.
    EXPECT_EQ(folderLabels(21, true).back(), "Account 21");
    EXPECT_EQ(folderCount(99), kMaxTabs);
}

TEST(FolderModelTest, GraphFoldersKnowTheirKindTitleAndAccounts) {
    EXPECT_EQ(graphView(SummaryTab, 0).title, "NET WORTH");
    EXPECT_EQ(graphView(NetWorthTab, 0).graphKind, GraphKind::NetWorth);
    EXPECT_EQ(graphView(IncomingOutgoingTab, 0).title, "INCOMING / OUTGOING");
    EXPECT_EQ(graphView(GroupsTab, 0).graphKind, GraphKind::Groups);
    const GraphView third = graphView(FirstAccountGraphTab + 2, 23);
    EXPECT_EQ(third.graphKind, GraphKind::Accounts);
    EXPECT_EQ(third.title, "ACCOUNTS");
    // The third account graph tab starts at zero-based account 20 and shows the remaining three of
    // 23.
    EXPECT_EQ(third.firstAccount, 20);
    EXPECT_EQ(third.accountsShown, 3);
    EXPECT_TRUE(isGraphFolder(kMaxTabs - 1));
    EXPECT_FALSE(isGraphFolder(ResultsTab));
    EXPECT_FALSE(isGraphFolder(MonteCarloTab));
}

} // namespace
} // namespace azodiva
