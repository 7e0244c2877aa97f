#pragma once

#include "model/Scenario.h"
#include "platform/Prompter.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace azodiva {

/// The export file of a run: created new, or truncated after the user agrees to overwrite it.
/// Null when the user declines or the file cannot be opened (reported).
std::unique_ptr<std::ofstream> openExportFile(const std::filesystem::path& path,
                                              Prompter& prompter);

/// The heading line of an export file: "Age", each account name in the run's order, "Equity",
/// "Total". The tab form ends "Total\n", the comma form "Total,\n".
std::string exportHeading(const Scenario& scenario, char separator);

/// Copies the plot information file `plotInfo` to `target` as a saved plot file, as far as its
/// year count says; a file named like the plot information file is never overwritten. 1 when
/// the copy was made (or its problem reported after copying began), 0 when nothing was written.
int saveGraphs(const std::filesystem::path& target, const std::filesystem::path& plotInfo,
               Prompter& prompter);

} // namespace azodiva
