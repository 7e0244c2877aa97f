#include "presenters/FolderModel.h"

#include <algorithm>
#include <array>

namespace azodiva {

namespace {

std::string accountGraphLabel(int first, int last) {
    if (first == last)
        return "Account " + std::to_string(first);
    return "Accounts " + std::to_string(first) + "-" + std::to_string(last);
}

struct FixedGraph {
    int kind;
    const char* title;
};

// Folders 4..8, then the account folders' common kind and title.
constexpr std::array<FixedGraph, 6> kGraphs{{
    {1, "NET WORTH"},
    {2, "INCOMING / OUTGOING"},
    {3, "INCOMING"},
    {4, "OUTGOING"},
    {7, "GROUPS"},
    {5, "ACCOUNTS"},
}};

} // namespace

int accountGraphFolderCount(int accountCount) {
    const int count = std::clamp(accountCount, 0, 50);
    return (count + kAccountsPerGraphFolder - 1) / kAccountsPerGraphFolder;
}

std::vector<std::string> folderLabels(int accountCount, bool logoDismissed) {
    std::vector<std::string> labels{logoDismissed ? "Summary" : "Brightwater Software",
                                    "Accounts",
                                    "Scenario",
                                    "Results",
                                    "Net Worth",
                                    "Incoming/Outgoing",
                                    "Incoming",
                                    "Outgoing",
                                    "Groups"};
    const int count = std::clamp(accountCount, 0, 50);
    for (int k = 0; k < accountGraphFolderCount(count); ++k) {
        const int first = k * kAccountsPerGraphFolder + 1;
        labels.push_back(accountGraphLabel(first, std::min(count, first + 9)));
    }
    return labels;
}

bool isGraphFolder(int index) {
    return index >= NetWorthTab && index < kMaxTabs;
}

bool showsResults(int index) {
    return index == SummaryTab || index == ResultsTab || isGraphFolder(index);
}

GraphView graphView(int index, int accountCount) {
    // The summary's first graph is the net worth graph.
    if (index == SummaryTab)
        index = NetWorthTab;
    if (index >= NetWorthTab && index < FirstAccountGraphTab) {
        const FixedGraph& graph = kGraphs[static_cast<std::size_t>(index - NetWorthTab)];
        return {graph.kind, graph.title, 0, 0};
    }
    if (index >= FirstAccountGraphTab && index < kMaxTabs) {
        const int first = (index - FirstAccountGraphTab) * kAccountsPerGraphFolder;
        const int shown = std::clamp(std::clamp(accountCount, 0, 50) - first, 0, 10);
        return {kGraphs[5].kind, kGraphs[5].title, first, shown};
    }
    return {};
}

} // namespace azodiva
