/*
 * Holds the planner's one open scenario and coordinates the file flows, settings files, folder
 * switching and result runs around it. The document lives on the heap, and the DocumentController
 * and RunController are built over it, using the members declared before them. Opening, saving,
 * creating and reading accounts mark the scenario changed or its results stale, then call
 * selectFolder or refreshResults. selectFolder runs the plan only when a folder showing results
 * would otherwise show stale ones, while refreshResults always runs it. m_resultsFolderCurrent
 * records whether the last screen or export run completed.
 */
#include "presenters/PlannerSession.h"

#include "calculators/TradeOffFile.h"
#include "engine/EventDescriptions.h"
#include "engine/EventSort.h"
#include "engine/PlotFile.h"
#include "engine/Rmd.h"
#include "model/AccountSort.h"
#include "model/AccountsFile.h"
#include "presenters/FileDialogs.h"
#include "presenters/FolderModel.h"
#include "presenters/RecentFiles.h"
#include "presenters/ScenarioChecks.h"
#include "text/ProgramName.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace azodiva {

namespace {

// Opening for reading and writing without creating: Save must be able to write it later.
bool canOpenForReadingAndWriting(const std::string& path) {
    // With the error_code overload, a missing or unreachable path gives false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    // Opening with in|out but without trunc or app works only on an existing file and never
    // creates one. The check therefore also requires permission to write.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    return file.is_open();
}

} // namespace

PlannerSession::PlannerSession(PlannerServices services, WorkingDirectory workDir)
    : m_services(services), m_workDir(std::move(workDir)),
      m_document(std::make_unique<ScenarioDocument>()),
      m_controller(*m_document, m_live, services.prompter, services.printer, m_workDir),
      m_runs(*m_document, services, m_workDir) {
    // The session starts with a fresh scenario in its document before startUp loads any file.
    newScenario(m_document->scenario);
}

void PlannerSession::setScenarioOpen(bool open) {
    if (open)
        m_enabling.enableScenarioCommands();
    else
        m_enabling.disableScenarioCommands();
}

void PlannerSession::setStartupSwitches(bool darkerSummaryText, bool summaryInResults) {
    m_darkerSummaryText = darkerSummaryText;
    // The results switch is kept in the run controller's switches, where runs read it. The
    // darker-text switch stays in the session.
    m_runs.switches().summaryInResults = summaryInResults;
}

void PlannerSession::toggleSummaryInResults() {
    m_runs.switches().summaryInResults = !m_runs.switches().summaryInResults;
    // The yearly blocks change what every results folder shows.
    scenario().resultsStale = true;
}

void PlannerSession::showFallbackCaption() {
    // The file name and the current path both point at the fallback file in the working directory,
    // so the title names it.
    m_document->fileName = m_workDir.file(kFallbackScenarioName).string();
    m_document->currentPath = m_document->fileName;
    m_controller.updateTitle();
}

bool PlannerSession::loadNamedScenario(const std::string& path) {
    m_document->fileName = path;
    // loadScenario reads the file named by fileName, which was set just above. If it fails, the
    // caption falls back.
    if (!m_controller.loadScenario()) {
        showFallbackCaption();
        return false;
    }
    m_controller.updateTitle();
    // Out-of-range values are warned about only after a successful load, together with the count
    // of repaired accounts.
    warnOfValuesOutsideRanges(*m_document, m_controller.accountCountRepaired(),
                              m_services.prompter);
    return true;
}

bool PlannerSession::startUp(const std::string& commandLineFile) {
    readPreferences(scenario(), m_live, m_workDir);
    m_calculators.tradeOff = TradeOffAnalysis(loadTradeOffInputs(m_workDir));
    // readSettings returns 1 when settings were read. Any other result means the remembered
    // scenario name is not used.
    const bool hadSettings = readSettings(m_settings, m_workDir) == 1;
    bool opened = false;
    // A command-line file takes precedence over the remembered scenario. Only the remembered one
    // is run here, because openScenario already runs the plan through refreshResults.
    if (!commandLineFile.empty()) {
        opened = openScenario(commandLineFile);
    } else if (hadSettings && !m_settings.scenarioName.empty()) {
        opened = loadNamedScenario(m_settings.scenarioName);
        if (opened)
            runResults();
    }
    if (!opened)
        showFallbackCaption();
    // Without an open plan Save would only fail: the scenario commands wait for New or Open.
    setScenarioOpen(opened);
    return opened;
}

Answer PlannerSession::askToSave() {
    return m_controller.askToSave();
}

bool PlannerSession::openScenario(const std::string& path) {
    // The path being replaced is saved before loading can change it, so that it can enter the
    // recent files.
    const std::string previousPath = m_document->currentPath;
    bool loaded = false;
    // A file that does not exist or cannot be opened for writing is refused before any load is
    // attempted.
    if (!canOpenForReadingAndWriting(path)) {
        m_services.prompter.error("Cannot open " + path + "!", "FILE OPEN ERROR");
        m_document->caption = std::string(kProgramTitle);
    } else {
        loaded = loadNamedScenario(path);
    }
    if (loaded) {
        setScenarioOpen(true);
        m_resultsFolderCurrent = false;
        // A plan with events opens on the Scenario folder with its results marked stale. A plan
        // without events opens on the Summary folder.
        if (scenario().eventsInUse > 0) {
            scenario().resultsStale = true;
            selectFolder(ScenarioTab);
        } else {
            selectFolder(SummaryTab);
        }
        rememberRecentFile(previousPath);
    } else {
        selectFolder(SummaryTab);
    }
    // Whether or not the load succeeded, the plan is marked unchanged and run again.
    scenario().changed = false;
    refreshResults();
    return loaded;
}

bool PlannerSession::openRecentFile(int entry) {
    // Out-of-range indices and empty entries are refused before anything changes.
    if (entry < 0 || entry >= kRecentFiles || m_settings.recentFiles[entry].empty())
        return false;
    // The list changes during the open; the path must not.
    const std::string path = m_settings.recentFiles[entry];
    if (openScenario(path))
        return true;
    // Its message was shown; an entry that cannot be opened only gets in the way.
    dropRecentFile(m_settings.recentFiles, path);
    return false;
}

void PlannerSession::rememberRecentFile(const std::string& path) {
    // A path that isWorkingScenarioFile accepts never enters the list.
    if (!isWorkingScenarioFile(m_workDir, path))
        pushRecentFile(m_settings.recentFiles, path);
}

void PlannerSession::refreshResults() {
    runResults();
    // Only the Scenario folder shows described events, so only that folder is described again.
    if (m_currentFolder == ScenarioTab)
        describeEventList();
}

bool PlannerSession::runResults() {
    const bool completed = m_runs.runScreen();
    // A failed run leaves the flag false, so the next selectFolder of a results folder runs the
    // plan again.
    m_resultsFolderCurrent = completed;
    return completed;
}

bool PlannerSession::saveScenario() {
    // A plan named by a working file has no place of its own yet. Save then acts as Save As, with
    // a chooser that starts in the documents folder, and returns false if the chooser is
    // cancelled.
    if (!isWorkingScenarioFile(m_workDir, m_document->fileName))
        return m_controller.saveScenario();
    FileDialogRequest request = saveScenarioAsDialog();
    request.startFolder = m_documentsFolder;
    const auto path = m_services.fileChooser.choose(request);
    return path && saveScenarioAs(path->string());
}

bool PlannerSession::saveScenarioAs(const std::string& path) {
    // Both names are kept so that a refused Save As can restore them.
    const std::string previousName = m_document->fileName;
    const std::string previousPath = m_document->currentPath;
    const bool saved = m_controller.saveScenarioAs(path);
    if (saved) {
        scenario().changed = false;
        rememberRecentFile(previousPath);
    } else {
        m_document->fileName = previousName;
        m_document->currentPath = previousPath;
    }
    // The plan is run whether or not the save succeeded.
    refreshResults();
    return saved;
}

bool PlannerSession::newScenarioByHand() {
    // The scenario commands are enabled before the starting file is written, and they stay enabled
    // even if writing it fails.
    setScenarioOpen(true);
    const bool created = m_controller.createStartingFile(m_settings.counter());
    if (created)
        prepareAccountsByHand(scenario());
    // The lists of the folder on show are emptied: they are rebuilt from the empty plan.
    scenario().resultsStale = true;
    // Selecting the current folder again rebuilds its lists from the new plan.
    selectFolder(m_currentFolder);
    return created;
}

bool PlannerSession::saveAccounts(const std::filesystem::path& file) {
    // writeAccountsFile reports success as 1, and any other value counts as a failure.
    if (writeAccountsFile(scenario(), file, m_services.prompter) == 1)
        return true;
    m_services.prompter.error("Cannot write " + file.string() + " accounts file!", "Write Error");
    return false;
}

bool PlannerSession::readAccounts(const std::filesystem::path& file) {
    if (readAccountsFile(scenario(), file, m_services.prompter) != 1) {
        m_services.prompter.error("Cannot read " + file.string() + " accounts file!", "Read Error");
        return false;
    }
    // Replacing the accounts is an edit: it must be saved, and the results must be run again.
    scenario().changed = true;
    scenario().resultsStale = true;
    m_resultsFolderCurrent = false;
    selectFolder(AccountsTab);
    return true;
}

bool PlannerSession::reindexAccounts() {
    // The qualified name calls the free function, not this member.
    if (!azodiva::reindexAccounts(scenario(), m_services.prompter))
        return false;
    // New identifiers are an edit like any other: they must be saved, and runs redone.
    scenario().changed = true;
    scenario().resultsStale = true;
    selectFolder(ScenarioTab);
    return true;
}

bool PlannerSession::exportResults(ExportMode mode) {
    const bool completed = m_runs.exportResults(mode);
    // Only a completed export marks the results current. A failed export leaves the flag
    // unchanged.
    if (completed)
        m_resultsFolderCurrent = true;
    return completed;
}

void PlannerSession::writeExitSettings() {
    // The current file name becomes the scenario that the next startUp reopens.
    m_settings.scenarioName = m_document->fileName;
    writeSettings(m_settings, m_workDir);
}

bool PlannerSession::closeWindow(const WindowPlacement& window) {
    // On Cancel the method returns before anything is written or deleted.
    if (askToSave() == Answer::Cancel)
        return false;
    m_live.window = window;
    writePreferences(scenario(), m_live, m_workDir);
    deleteTemporaryFiles(m_workDir);
    return true;
}

void PlannerSession::describeEventList() {
    Scenario& s = scenario();
    // Start age, then type, then description: two stable sorts, each run twice.
    for (int pass = 0; pass < 2; ++pass) {
        sortEventsByStart(s);
        sortEventsByName(s);
    }
    // The list is reset before describing, so no lines from an earlier call remain.
    m_eventLines = DescriptionList();
    describeEvents(s, m_eventLines);
}

void PlannerSession::removeAssetAllocationEvents() {
    Scenario& s = scenario();
    // Under aaMethod 1 or 2 the asset-allocation withdrawal events are kept. Under any other
    // method they are removed.
    if (s.accountTable.aaMethod == 1 || s.accountTable.aaMethod == 2)
        return;
    int count = s.eventCount();
    // Events are removed in place: later events shift down one, the freed last slot is cleared,
    // and i is not advanced, so the shifted event is checked too. For example, A,W,W,B becomes A,B
    // with two cleared slots and eventsInUse set to 2.
    for (int i = 0; i < count;) {
        if (s.events[i].type != AssetAllocationWithdrawal) {
            ++i;
            continue;
        }
        std::move(s.events + i + 1, s.events + count, s.events + i);
        --count;
        clearEvent(s.events[count]);
    }
    s.eventsInUse = count;
}

void PlannerSession::selectFolder(int index) {
    Scenario& s = scenario();
    const int folders = folderCount(s.accountCount());
    // An index that has no tab falls back to the Summary folder.
    if (index < 0 || index >= folders)
        index = SummaryTab;
    // Stale results always count as not current, whatever the last run reported.
    if (s.resultsStale)
        m_resultsFolderCurrent = false;
    // The Summary and graph folders show results, so they recompute the initial totals and run the
    // plan when needed.
    if (index == SummaryTab || isGraphFolder(index)) {
        recomputeInitialTotals(s);
        if (s.resultsStale || !m_resultsFolderCurrent)
            runResults();
    }
    bool graphShown = false;
    if (index == SummaryTab) {
        // Hiding the information folder dismisses the logo at once. Until the logo is dismissed,
        // Summary shows it after removing asset-allocation events and running again.
        if (m_live.hideInformationFolder)
            m_logoDismissed = true;
        m_summaryMode = m_logoDismissed;
        graphShown = m_logoDismissed;
        if (!m_logoDismissed) {
            removeAssetAllocationEvents();
            runResults();
        }
    } else if (index <= ResultsTab) {
        m_logoDismissed = true;
        m_summaryMode = false;
        if (index == AccountsTab) {
            // Option events are rebuilt before the accounts are sorted or the events described.
            rebuildOptionEvents(s);
            m_accountSort.apply(s);
        } else if (index == ScenarioTab) {
            rebuildOptionEvents(s);
            describeEventList();
        } else {
            recomputeInitialTotals(s);
            if (s.resultsStale || !m_resultsFolderCurrent)
                runResults();
        }
    } else if (index == MonteCarloTab) {
        // Its runs are its own: it needs no run of the Results folder.
        m_logoDismissed = true;
        m_summaryMode = false;
    } else {
        m_summaryMode = false;
        graphShown = true;
        // The graph panes list the accounts in withdrawal order.
        sortAccounts(s, AccountSortKey::AccessOrder);
    }
    m_currentFolder = index;
    m_enabling.setGraphFolderShown(graphShown);
}

void deleteTemporaryFiles(const WorkingDirectory& workDir) {
    // These are the fixed-name working files. The numbered page files are removed by the loops
    // below.
    static constexpr std::string_view kNames[] = {
        ResultsStream::kBigFile,
        PlotFile::kFileName,
        ResultsStream::kOutFile,
        ResultsStream::kInFile,
        "tmpfile.tmp",
        "tabout.tmp",
        "csvout.tmp",
        "trade.tmp",
        "ref.tmp",
        "ppbudout.tmp",
        "budout.tmp",
        "pbudout.tmp",
        "psched.tmp",
        ResultsStream::kPrintCopy,
    };
    // Every remove uses the error_code overload, so a missing or locked file is skipped without
    // throwing.
    std::error_code ignored;
    for (std::string_view name : kNames)
        std::filesystem::remove(workDir.file(name), ignored);
    // page1 to page49, then rpage1 to rpage24 and spage1 to spage24, are removed by number whether
    // or not they exist.
    for (int page = 1; page <= 49; ++page)
        std::filesystem::remove(workDir.file("page" + std::to_string(page)), ignored);
    for (int page = 1; page <= 24; ++page) {
        std::filesystem::remove(workDir.file("rpage" + std::to_string(page)), ignored);
        std::filesystem::remove(workDir.file("spage" + std::to_string(page)), ignored);
    }
}

} // namespace azodiva
