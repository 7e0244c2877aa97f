/*
 * Starts every run the window asks for through one SimulationRun that is built once and reused:
 * each call overwrites its switches and outputs, then runs it in Screen, Print or Save mode. The
 * run holds references to this controller's generator, file chooser and working directory, so it
 * must be built after them. A screen run records its switches and a copy of the generator before
 * its first draw. "Save" and exports use that record to replay the same run, then restore the
 * generator and the tables the screen shows.
 */
#include "presenters/RunController.h"

#include <cstdint>

namespace azodiva {

RunController::RunController(ScenarioDocument& document, PlannerServices services,
                             WorkingDirectory workDir)
    : m_document(document), m_services(services), m_chooser(services.fileChooser),
      m_workDir(std::move(workDir)),
      m_run(std::make_unique<SimulationRun>(
          m_document.scenario, m_random,
          RunEnvironment{m_services.prompter, m_chooser, m_services.clock, m_workDir})) {
    // The clock's seconds are truncated to 32 bits for the seed. Seeding here, after the run was
    // built, works because the run refers to the generator and does not hold a copy of it.
    m_random.seed(static_cast<std::uint32_t>(m_services.clock.secondsSinceEpoch()));
}

const ResultTables& RunController::tables() {
    // These are the tables of whichever run went last, of any mode, since every mode uses the one
    // run object.
    return m_run->results().tables();
}

SimulationRun& RunController::prepared(const RunSwitches& switches, RunOutputs outputs) {
    // The outputs are taken by value, so the caller's copy never gets the file name.
    outputs.scenarioFileName = m_document.fileName;
    m_run->switches() = switches;
    m_run->outputs() = std::move(outputs);
    return *m_run;
}

RunOutcome RunController::runOnce(RunMode mode, const RunSwitches& switches, RunOutputs outputs) {
    return prepared(switches, std::move(outputs)).runSimulation(mode);
}

RunOutputs RunController::screenOutputs() const {
    RunOutputs outputs;
    outputs.resultsList = m_resultsList;
    return outputs;
}

bool RunController::runOnScreen(const RunSwitches& switches) {
    // The start is recorded before the run draws anything, and whether or not the run completes,
    // so a later "Save" replays this run.
    m_onScreen = ScreenRunStart{switches, m_random};
    const bool completed =
        runOnce(RunMode::Screen, switches, screenOutputs()) == RunOutcome::Completed;
    if (completed)
        m_document.scenario.resultsStale = false;
    return completed;
}

void RunController::runPrintHeader(RunSwitches switches) {
    // The switches are a copy, so the lasting switches keep their own eventsOnly.
    switches.eventsOnly = true;
    runOnce(RunMode::Print, switches, {});
}

bool RunController::runPrintCopy() {
    return runOnce(RunMode::Print, m_switches, {}) == RunOutcome::Completed;
}

RunController::ScreenRunStart RunController::screenRunStart() const {
    // Before any screen run there is no record, so the lasting switches and the generator as it
    // stands now are used instead.
    return m_onScreen ? *m_onScreen : ScreenRunStart{m_switches, m_random};
}

bool RunController::runScreen() {
    return runOnScreen(m_switches);
}

bool RunController::runWith(RunSwitches switches) {
    RunSwitches header = switches;
    header.eventsOnly = true;
    // The header's outcome is ignored. The screen start is recorded only after this run, so a
    // replay begins from the generator as the header run left it.
    runOnce(RunMode::Print, header, {});
    return runOnScreen(switches);
}

bool RunController::runAgain() {
    // This changes the lasting switches, so the graph kind stays 1 for later runs.
    m_switches.graphKind = 1;
    return runWith(m_switches);
}

bool RunController::runWithRandomAccountRates() {
    // A copy, so the random-rate switch holds for this one run only.
    RunSwitches once = m_switches;
    once.accountRandomRates = true;
    return runWith(once);
}

bool RunController::runWithRandomGroupRates() {
    RunSwitches once = m_switches;
    once.groupRandomRates = true;
    return runWith(once);
}

bool RunController::saveResults() {
    const ScreenRunStart onScreen = screenRunStart();
    const RandomGenerator afterScreenRun = m_random;
    RunSwitches save = onScreen.switches;
    save.noSectionMarker = true;
    // Rewinding to the screen run's start generator makes a random run's saved text use the same
    // draws as the text on screen.
    m_random = onScreen.random;
    const bool saved = runOnce(RunMode::Save, save, {}) == RunOutcome::Completed;
    RunSwitches header = onScreen.switches;
    header.eventsOnly = true;
    runOnce(RunMode::Print, header, {});
    // Both runs began by emptying the run's tables: the screen run made again, without touching
    // the list, fills them as they were.
    m_random = onScreen.random;
    runOnce(RunMode::Screen, onScreen.switches, {});
    // The generator goes back to where the screen run left it, so later runs draw as though the
    // save had never happened.
    m_random = afterScreenRun;
    if (saved && m_chooser.lastChoice())
        m_savedResultsFile = *m_chooser.lastChoice();
    return saved;
}

SimulationRun& RunController::screenRun() {
    return prepared(m_switches, screenOutputs());
}

bool RunController::exportResults(ExportMode mode) {
    // The start is captured before the export's run draws, but it is recorded only if the export
    // completes.
    const ScreenRunStart start{m_switches, m_random};
    const bool completed = azodiva::exportResults(mode, m_document.scenario, screenRun(),
                                                  m_services.fileChooser, m_services.prompter);
    if (completed) {
        m_onScreen = start;
        m_document.scenario.resultsStale = false;
    }
    return completed;
}

} // namespace azodiva
