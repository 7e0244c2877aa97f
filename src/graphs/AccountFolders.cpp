/*
 * Splits the accounts, clamped to 0 through kMaxAccounts, into folders of kAccountsPerFolder for
 * the account graph, giving the folder count and one label per folder.
 */
#include "graphs/AccountFolders.h"

#include "model/ScenarioBlocks.h"

#include <algorithm>

namespace azodiva {

int accountFolderCount(int accountCount) {
    const int count = std::clamp(accountCount, 0, kMaxAccounts);
    // Rounds up: 23 accounts give (23 + 9) / 10 = 3 folders, and 0 accounts give 0.
    return (count + kAccountsPerFolder - 1) / kAccountsPerFolder;
}

std::vector<std::string> accountFolderLabels(int accountCount) {
    const int count = std::clamp(accountCount, 0, kMaxAccounts);
    std::vector<std::string> labels;
    for (int first = 1; first <= count; first += kAccountsPerFolder) {
        const int last = std::min(first + kAccountsPerFolder - 1, count);
        // A folder holding a single account, such as 21 of 21, gets the singular label.
        labels.push_back(first == last
                             ? "Account " + std::to_string(first)
                             : "Accounts " + std::to_string(first) + "-" + std::to_string(last));
    }
    return labels;
}

} // namespace azodiva
