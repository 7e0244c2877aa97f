#pragma once

#include "graphs/PlottedRun.h"
#include "platform/Prompter.h"

#include <memory>
#include <string>

namespace azodiva {

/// Whether a path names a plot file rather than a plan: a saved ".qvp" or the working
/// "plotinf01.tmp" (any ".tmp"), in any case.
bool isPlotFilePath(const std::string& path);

/// The plot file at `path` as a run to draw; null after the reason was reported.
std::unique_ptr<PlottedRun> loadPlottedRun(const std::string& path, Prompter& prompter);

} // namespace azodiva
