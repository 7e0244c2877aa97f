#pragma once

#include <string>
#include <vector>

namespace azodiva {

inline constexpr int kAccountsPerFolder = 10;
inline constexpr int kMaxAccountFolders = 5;

/// The account graph folders for `accountCount` accounts (0 to 50): one per full ten and one
/// for the rest.
int accountFolderCount(int accountCount);

/// The labels of the account graph folders: "Account 1", "Accounts 1-7", "Accounts 1-10",
/// "Account 11", "Accounts 11-20", ...
std::vector<std::string> accountFolderLabels(int accountCount);

} // namespace azodiva
