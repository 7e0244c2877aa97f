/*
 * Both launchers go through one helper. It starts the named program on the plot file of the
 * working directory and shows any start error through the prompter, and its result is true only
 * when no error came back.
 */
#include "reports/CompanionPrograms.h"

#include "engine/PlotFile.h"
#include "platform/CompanionProgram.h"

namespace azodiva {

namespace {

bool launchOnPlotFile(Launcher& launcher, Prompter& prompter, const WorkingDirectory& dir,
                      std::string_view program, std::string_view whatItIs) {
    const auto error =
        startCompanionProgram(launcher, program, whatItIs, dir.file(PlotFile::kFileName));
    if (error)
        showFieldError(prompter, *error);
    return !error;
}

} // namespace

bool launchPlotProgram(Launcher& launcher, Prompter& prompter, const WorkingDirectory& dir) {
    return launchOnPlotFile(launcher, prompter, dir, "qvplot3.exe", "graph viewer");
}

bool launchCompareProgram(Launcher& launcher, Prompter& prompter, const WorkingDirectory& dir) {
    return launchOnPlotFile(launcher, prompter, dir, "qvcomp.exe", "scenario comparer");
}

} // namespace azodiva
