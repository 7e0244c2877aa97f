/*
 * Loads scenario files for the command line and saves edited ones. It drives a DocumentController,
 * as the planner does, but with a NoPrinter, the current folder as working directory and the given
 * prompter in place of dialogs. Loading reports why a file fails, and after a load it warns about
 * values outside their ranges.
 */
#include "cli/OpenScenario.h"

#include "model/FileIo.h"
#include "model/LiveSettings.h"
#include "presenters/DocumentController.h"
#include "presenters/ScenarioChecks.h"

#include <algorithm>

namespace azodiva {

std::unique_ptr<ScenarioDocument> openScenario(const std::string& path, Prompter& prompter) {
    // The planner's Open makes sure the file can be opened before loading it, and the load
    // itself stays silent about that case.
    std::error_code reason;
    // Reading zero bytes only tests that the file opens, which yields the system's reason when it
    // does not.
    if (!readFilePrefix(path, 0, &reason)) {
        prompter.error("Cannot open " + path + " (" + reason.message() + ")", "FILE OPEN ERROR");
        return nullptr;
    }
    auto document = std::make_unique<ScenarioDocument>();
    // Starting from a new scenario means that fields the load leaves untouched hold their new-plan
    // values.
    newScenario(document->scenario);
    document->fileName = path;
    LiveSettings live;
    NoPrinter printer;
    DocumentController file(*document, live, prompter, printer, WorkingDirectory("."));
    if (!file.loadScenario())
        return nullptr;
    // The controller's count of repaired accounts is passed on so the warnings can include it.
    warnOfValuesOutsideRanges(*document, file.accountCountRepaired(), prompter);
    return document;
}

// Copies the preferences block into live settings. Margins are copied element by element into the
// print margins, and each nonzero report flag becomes true.
LiveSettings settingsFrom(const Preferences& preferences) {
    LiveSettings live;
    live.window.width = preferences.windowWidth;
    std::copy(std::begin(preferences.reportMargins), std::end(preferences.reportMargins),
              live.print.margins.begin());
    live.print.orientation = preferences.pageOrientation;
    live.report = {preferences.reportColumns != 0, preferences.reportBoxing != 0,
                   preferences.reportBanding != 0};
    return live;
}

bool saveEditedScenario(ScenarioDocument& document, Prompter& prompter) {
    // Settings are taken from the plan's own preferences, so the save writes back what the file
    // held.
    LiveSettings live = settingsFrom(document.scenario.preferences);
    NoPrinter printer;
    DocumentController file(document, live, prompter, printer, WorkingDirectory("."));
    return file.saveScenario();
}

} // namespace azodiva
