#pragma once

#include "reports/ReportKind.h"
#include "reports/ResultsExport.h"

#include <optional>

namespace azodiva {

/// The report a Reports menu command shows (the print-graph accelerator among them shows none).
std::optional<ReportKind> reportOfCommand(int command);

/// The form of the results export a command writes.
std::optional<ExportMode> exportModeOfCommand(int command);

} // namespace azodiva
