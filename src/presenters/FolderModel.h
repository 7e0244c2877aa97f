#pragma once

#include "graphs/GraphKind.h"

#include <string>
#include <vector>

namespace azodiva {

/// The folder tabs of the main window, by tab index.
enum FolderIndex : int {
    SummaryTab = 0,
    AccountsTab = 1,
    ScenarioTab = 2,
    ResultsTab = 3,
    MonteCarloTab = 4,
    NetWorthTab = 5,
    IncomingOutgoingTab = 6,
    IncomingTab = 7,
    OutgoingTab = 8,
    GroupsTab = 9,
    FirstAccountGraphTab = 10,
};

inline constexpr int kMaxTabs = 15;

/// What a graph folder shows.
struct GraphView {
    GraphKind graphKind = GraphKind::NetWorth;
    std::string title;
    /// Account graph folders: the first account (array position) and how many are shown.
    int firstAccount = 0;
    int accountsShown = 0;
};

/// The number of tabs for `accountCount` accounts: the fixed folders and one account graph
/// folder per ten accounts, the last one possibly partial.
int folderCount(int accountCount);

/// All tab labels, left to right. The first tab is the logo folder until it is dismissed.
std::vector<std::string> folderLabels(int accountCount, bool logoDismissed);

/// True for the folders that show a graph pane (Net Worth and those after it).
bool isGraphFolder(int index);

/// The graph of folder 0 (the summary's first graph) or of a graph folder.
GraphView graphView(int index, int accountCount);

} // namespace azodiva
