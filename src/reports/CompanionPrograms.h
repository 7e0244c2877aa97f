#pragma once

#include "model/WorkingDirectory.h"
#include "platform/Launcher.h"
#include "platform/Prompter.h"

namespace azodiva {

/// "Create Graph Window" and the Scenario folder's graph button: starts the graph viewer
/// "qvplot3.exe" on the plot information file, without waiting for it. A viewer that is missing
/// or cannot be started is reported by name; false then.
bool launchPlotProgram(Launcher& launcher, Prompter& prompter, const WorkingDirectory& dir);

/// "Compare Scenarios": the scenario comparer "qvcomp.exe" on the same file, reported likewise.
bool launchCompareProgram(Launcher& launcher, Prompter& prompter, const WorkingDirectory& dir);

} // namespace azodiva
