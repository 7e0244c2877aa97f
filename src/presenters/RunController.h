#pragma once

#include "engine/RandomGenerator.h"
#include "engine/ResultList.h"
#include "engine/SimulationRun.h"
#include "model/ScenarioDocument.h"
#include "presenters/PlannerServices.h"
#include "presenters/RememberingFileChooser.h"
#include "reports/ResultsExport.h"

#include <memory>
#include <optional>
#include <string>

namespace azodiva {

/// The runs the window starts: screen runs that fill the Results folder's list, the Results
/// folder's buttons, and the runs behind saving and exporting results. It keeps the switches
/// from run to run and the program's one random generator.
class RunController {
public:
    RunController(ScenarioDocument& document, PlannerServices services, WorkingDirectory workDir);
    // The run refers to the document and to this controller's generator.
    RunController(const RunController&) = delete;
    RunController& operator=(const RunController&) = delete;

    /// The list screen runs fill; null leaves the results text off.
    void setResultsList(ResultList* list) { m_resultsList = list; }
    /// Switches that last from run to run ("Show detailed results", "Show accounts", the
    /// yearly summary).
    RunSwitches& switches() { return m_switches; }

    /// A screen run. True when it completed: the results are then current.
    bool runScreen();
    /// "Run Again": the print copy's header and event lines, then a screen run.
    bool runAgain();
    /// One screen run with each account's, or each group's, random rates.
    bool runWithRandomAccountRates();
    bool runWithRandomGroupRates();
    /// "Save": the results text on screen to a file the user chooses (the same switches and, after
    /// a random run, the same draws), then the print copy's header. The tables the Summary and
    /// the graphs draw are left as the screen run made them, saved or cancelled.
    bool saveResults();
    /// Where the last "Save" that succeeded wrote the results.
    const std::filesystem::path& savedResultsFile() const { return m_savedResultsFile; }
    /// The results export: asks for the file, writes its heading and a screen run's yearly
    /// account values. True when the run completed.
    bool exportResults(ExportMode mode);

    /// "Print Results Report": the print copy of the results ("ptmpsch.dat"). True when the
    /// run completed.
    bool runPrintCopy();
    /// The print copy's header and event lines, as the Results folder keeps it between prints.
    void runPrintHeader() { runPrintHeader(m_switches); }

    /// The tables of the last run: first lines of each age, row tags, year records.
    const ResultTables& tables();

private:
    /// The run with these switches and outputs, the plan's file name added.
    SimulationRun& prepared(const RunSwitches& switches, RunOutputs outputs);
    /// The run with the lasting switches and the screen's outputs.
    SimulationRun& screenRun();
    RunOutcome runOnce(RunMode mode, const RunSwitches& switches, RunOutputs outputs);
    RunOutputs screenOutputs() const;
    bool runWith(RunSwitches switches);
    /// A screen run, remembered so that "Save" can write it again.
    bool runOnScreen(const RunSwitches& switches);

    /// How the run on screen started: its switches and the generator before its first draw.
    struct ScreenRunStart {
        RunSwitches switches;
        RandomGenerator random;
    };
    ScreenRunStart screenRunStart() const;
    void runPrintHeader(RunSwitches switches);

    ScenarioDocument& m_document;
    PlannerServices m_services;
    RememberingFileChooser m_chooser;
    std::filesystem::path m_savedResultsFile;
    WorkingDirectory m_workDir;
    RandomGenerator m_random;
    RunSwitches m_switches;
    std::optional<ScreenRunStart> m_onScreen;
    ResultList* m_resultsList = nullptr;
    // On the heap: its tables are large.
    std::unique_ptr<SimulationRun> m_run;
};

} // namespace azodiva
