/*
 * Maps the main window's tab indexes to labels and graph contents: the fixed folders come first,
 * then account graph folders whose number depends on the account count. folderCount and
 * folderLabels size the tab strip, isGraphFolder says whether a tab has a graph pane, and
 * graphView says which graph and which slice of accounts that pane draws.
 */
#include "presenters/FolderModel.h"

#include "graphs/AccountFolders.h"
#include "model/ScenarioBlocks.h"

#include <algorithm>
#include <array>

namespace azodiva {

namespace {

// The graphs of the folders from Net Worth to Groups.
constexpr std::array kFixedGraphs{GraphKind::NetWorth, GraphKind::IncomingOutgoing,
                                  GraphKind::Incoming, GraphKind::Outgoing, GraphKind::Groups};

// A view with the kind's own title and no account range; only account folders set the range
// afterwards.
GraphView viewOf(GraphKind kind) {
    return {kind, std::string(graphTitle(kind)), 0, 0};
}

} // namespace

int folderCount(int accountCount) {
    return FirstAccountGraphTab + accountFolderCount(accountCount);
}

std::vector<std::string> folderLabels(int accountCount, bool logoDismissed) {
    // Only the first label changes, between the logo's text and "Summary"; the account folder
    // labels are appended after the ten fixed ones.
    std::vector<std::string> labels{logoDismissed ? "Summary" : "Brightwater Software",
                                    "Accounts",
                                    "Scenario",
                                    "Results",
                                    "Monte Carlo",
                                    "Net Worth",
                                    "Incoming/Outgoing",
                                    "Incoming",
                                    "Outgoing",
                                    "Groups"};
    for (std::string& label : accountFolderLabels(accountCount))
        labels.push_back(std::move(label));
    return labels;
}

bool isGraphFolder(int index) {
    return index >= NetWorthTab && index < kMaxTabs;
}

GraphView graphView(int index, int accountCount) {
    // The summary's first graph is the net worth graph.
    if (index == SummaryTab)
        return viewOf(GraphKind::NetWorth);
    // Indexes 5 to 9 pick kFixedGraphs by offset, so its order must follow the FolderIndex values.
    if (index >= NetWorthTab && index < FirstAccountGraphTab)
        return viewOf(kFixedGraphs[static_cast<std::size_t>(index - NetWorthTab)]);
    if (index >= FirstAccountGraphTab && index < kMaxTabs) {
        GraphView view = viewOf(GraphKind::Accounts);
        // If kAccountsPerFolder is 10, index 12 with 23 accounts gives firstAccount 20 and
        // accountsShown 3; the inner clamp caps the count at kMaxAccounts and the outer one gives
        // 0 for a folder past the last account.
        view.firstAccount = (index - FirstAccountGraphTab) * kAccountsPerFolder;
        view.accountsShown = std::clamp(
            std::clamp(accountCount, 0, kMaxAccounts) - view.firstAccount, 0, kAccountsPerFolder);
        return view;
    }
    // Indexes in no range, including 1 to 4, get a default net worth view with an empty title.
    return {};
}

} // namespace azodiva
