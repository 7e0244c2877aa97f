#pragma once

#include "engine/DescriptionList.h"
#include "model/LiveSettings.h"
#include "model/ScenarioDocument.h"
#include "model/SettingsFile.h"
#include "model/WorkingDirectory.h"
#include "presenters/AccountSortState.h"
#include "presenters/CommandEnabling.h"
#include "presenters/DocumentController.h"
#include "presenters/PlannerServices.h"
#include "presenters/RunController.h"
#include "presenters/dialogs/CalculatorMemory.h"

#include <filesystem>
#include <memory>
#include <string>

namespace azodiva {

/// The planner's one open plan and the state the main window keeps around it: the file flows
/// of the File menu, the settings files, which folder is shown and what it shows, the runs
/// that keep the results current, and which commands are enabled. The window shows this state;
/// it keeps no copy of its own. Every message goes through the Prompter.
class PlannerSession {
public:
    PlannerSession(PlannerServices services, WorkingDirectory workDir);
    // Its parts refer to its document and to each other.
    PlannerSession(const PlannerSession&) = delete;
    PlannerSession& operator=(const PlannerSession&) = delete;

    ScenarioDocument& document() { return *m_document; }
    const ScenarioDocument& document() const { return *m_document; }
    Scenario& scenario() { return m_document->scenario; }
    const Scenario& scenario() const { return m_document->scenario; }
    LiveSettings& live() { return m_live; }
    const Settings& settings() const { return m_settings; }
    const CommandEnabling& enabling() const { return m_enabling; }
    const WorkingDirectory& workDir() const { return m_workDir; }
    RunController& runs() { return m_runs; }
    AccountSortState& accountSort() { return m_accountSort; }
    /// The calculators' remembered inputs; the Trade-Off Analysis's come from "tradeinf.dat".
    CalculatorMemory& calculators() { return m_calculators; }

    /// Start-up: reads "prefinf.dat", "tradeinf.dat" and "ridazav.dat" (which is rewritten at
    /// once), then opens `commandLineFile` when one is given, else the last scenario the
    /// settings name, and runs it. Without a scenario the caption names the fallback file and
    /// the scenario commands are grayed. True when a scenario was opened.
    bool startUp(const std::string& commandLineFile);

    /// Asks whether to save unsaved changes (Yes saves); No without asking when nothing
    /// changed. Callers give up their action on Cancel.
    Answer askToSave();

    /// The open flow on a chosen file: on success the Scenario folder (or the first folder for
    /// a plan without events) is shown and the path it replaces enters the recent files; a file
    /// that cannot be opened is reported and leaves the open plan and its name as they were.
    /// The plan is run either way. True when the scenario was loaded.
    bool openScenario(const std::string& path);
    /// Opens recent-file entry 0..5 as openScenario does. False when the entry is empty.
    bool openRecentFile(int entry);
    /// What the open flow does when its file dialog was cancelled: the plan is run again.
    void refreshResults();
    /// Saves under the current file name; a plan still named by a working file
    /// (`isWorkingScenarioFile`) asks for a place first, as Save As does, in the documents folder.
    bool saveScenario();
    /// Where that question starts: the user's documents folder.
    void setDocumentsFolder(std::filesystem::path folder) { m_documentsFolder = std::move(folder); }
    /// Saves under a new name and runs the plan. On success the path it replaces enters the
    /// recent files; on failure the file name stays what it was, so a later Save never writes
    /// to a refused file.
    bool saveScenarioAs(const std::string& path);
    /// A new scenario whose accounts are entered by hand: the starting file, then the RMD
    /// tables' defaults. False when the starting file could not be written.
    bool newScenarioByHand();

    /// Writes the accounts file; a failure is reported.
    bool saveAccounts(const std::filesystem::path& file);
    /// Replaces the accounts with the file's and shows the Accounts folder; a failure is
    /// reported.
    bool readAccounts(const std::filesystem::path& file);
    /// After asking, renumbers the accounts in name order and shows the Scenario folder.
    bool reindexAccounts();
    /// The results export of commands 446 and 447: the file dialog, the heading and a run.
    /// False when the dialog was cancelled, the file refused or the run failed.
    bool exportResults(ExportMode mode);

    /// The Exit command's part: writes "ridazav.dat" with the current file and recent files.
    void writeExitSettings();
    /// Closing the window: asks to save; unless the answer is Cancel writes "prefinf.dat" with
    /// the window's placement and deletes the working files runs leave behind. False on Cancel.
    bool closeWindow(const WindowPlacement& window);

    /// Switches folders: runs the plan first when a folder that shows results would show stale
    /// ones, dismisses the logo once another folder is chosen, sorts the accounts as the folder
    /// lists them and rebuilds the event list. An index without a tab selects folder 0.
    void selectFolder(int index);
    int currentFolder() const { return m_currentFolder; }
    bool logoDismissed() const { return m_logoDismissed; }
    bool summaryMode() const { return m_summaryMode; }
    /// The Monte Carlo folder and the year graphs show amounts in dollars of the start year.
    bool todaysDollars() const { return m_todaysDollars; }
    void setTodaysDollars(bool on) { m_todaysDollars = on; }
    bool resultsFolderCurrent() const { return m_resultsFolderCurrent; }
    /// The Scenario folder's rows, as the last selectFolder(2) described the events.
    const std::vector<std::string>& eventLines() const { return m_eventLines.lines(); }

    /// A screen run for the Results folder; its results are current afterwards.
    bool runResults();

    /// Shift+F12 and Shift+F11.
    void toggleDarkerSummaryText() { m_darkerSummaryText = !m_darkerSummaryText; }
    void toggleSummaryInResults();
    bool darkerSummaryText() const { return m_darkerSummaryText; }
    void setStartupSwitches(bool darkerSummaryText, bool summaryInResults);

    /// Makes the scenario commands available (a plan is open) or grays them.
    void setScenarioOpen(bool open);

private:
    bool loadNamedScenario(const std::string& path);
    /// Puts the path a plan replaced at the head of the recent files, unless it is a working file.
    void rememberRecentFile(const std::string& path);
    void showFallbackCaption();
    void describeEventList();
    void removeAssetAllocationEvents();

    PlannerServices m_services;
    WorkingDirectory m_workDir;
    // The Scenario is large; it lives on the heap so the session can sit on any stack.
    std::unique_ptr<ScenarioDocument> m_document;
    LiveSettings m_live;
    Settings m_settings;
    DocumentController m_controller;
    CommandEnabling m_enabling;
    RunController m_runs;
    AccountSortState m_accountSort;
    CalculatorMemory m_calculators;
    DescriptionList m_eventLines;
    int m_currentFolder = 0;
    bool m_logoDismissed = false;
    bool m_summaryMode = false;
    bool m_todaysDollars = false;
    bool m_resultsFolderCurrent = false;
    bool m_darkerSummaryText = false;
    std::filesystem::path m_documentsFolder;
};

/// Deletes, ignoring failures, the working files that runs, reports, printing, budgets,
/// calculators and imports leave in the working directory.
void deleteTemporaryFiles(const WorkingDirectory& workDir);

} // namespace azodiva
