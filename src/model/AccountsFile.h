#pragma once

#include "model/Scenario.h"
#include "platform/Prompter.h"

#include <cstddef>
#include <filesystem>

namespace azodiva {

// An accounts file is the AccountTable (4124 bytes), optionally followed by the AccountExtras
// (1938 bytes); no header. Any other length is not an accounts file.
inline constexpr std::size_t kAccountsOnlyFileBytes = sizeof(AccountTable);
inline constexpr std::size_t kAccountsFileBytes = sizeof(AccountTable) + sizeof(AccountExtras);

/// Writes the accounts, asking before an existing file is replaced. 1 on success or when the
/// user declines to overwrite, 0 when the file cannot be written.
int writeAccountsFile(const Scenario& scenario, const std::filesystem::path& file,
                      Prompter& prompter);

/// Replaces the accounts (and the asset-allocation and RMD options) with the file's. A file of
/// the wrong length is reported and changes nothing. 1 on success, 0 on failure.
int readAccountsFile(Scenario& scenario, const std::filesystem::path& file, Prompter& prompter);

/// The same on a file image already in memory; shows nothing.
bool decodeAccountsFile(std::string_view bytes, Scenario& scenario);

/// After asking, sorts the accounts by name and numbers their identifiers 0, 1, 2, ...
/// True when the accounts were re-indexed.
bool reindexAccounts(Scenario& scenario, Prompter& prompter);

} // namespace azodiva
