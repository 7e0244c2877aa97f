#pragma once

#include "engine/SimulationRun.h"
#include "engine/TextFile.h"
#include "model/Scenario.h"
#include "platform/FileChooser.h"
#include "platform/Prompter.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace azodiva {

/// The two forms of the results export: tab-delimited ("*.QVE") or comma-delimited ("*.CSV").
enum class ExportMode { Tab, Comma };

/// The export file, opened to be written beside `path` and renamed over it when closed, so that
/// a failed export leaves an older file as it was; an existing file is replaced only when the
/// user agrees. Null when the user declines or it cannot be opened (reported).
std::unique_ptr<TextFile> openExportFile(const std::filesystem::path& path, Prompter& prompter);

/// The heading line: "Age", each account name in the Scenario's order, "Equity", "Total"; the
/// comma form ends with "Total,". A name that holds the separator (or, in the comma form, a
/// double quote) is written as a quoted field, so that it stays one column.
std::string exportHeading(const Scenario& scenario, ExportMode mode);

/// The Export command: asks for the file with the save dialog, opens it, writes the heading and
/// runs the simulation in its normal mode, which writes one line of account values per year.
/// REQUIRES: `run` runs `scenario`. The run's outputs are as the caller set them (the window's
/// results list, its working files), with the export stream added for this run only. True when
/// the run completed; false when the dialog was cancelled, the file was refused or could not be
/// opened or written (reported), or the run did not start.
bool exportResults(ExportMode mode, Scenario& scenario, SimulationRun& run, FileChooser& chooser,
                   Prompter& prompter);

} // namespace azodiva
