#pragma once

#include "model/LiveSettings.h"
#include "model/ScenarioDocument.h"
#include "model/ScenarioFile.h"
#include "model/SettingsFile.h"
#include "model/WorkingDirectory.h"
#include "platform/PrinterInfo.h"
#include "platform/Prompter.h"
#include "presenters/CommandEnabling.h"

#include <filesystem>
#include <memory>
#include <string>

namespace azodiva {

/// The planner's one open plan and the state the main window keeps around it: the file flows
/// of the File menu, the settings files, and which commands are enabled. The window shows this
/// state; it does not keep its own copy. Every message goes through the Prompter.
class PlannerSession {
public:
    PlannerSession(Prompter& prompter, const PrinterInfo& printer, WorkingDirectory workDir);

    ScenarioDocument& document() { return *m_document; }
    const ScenarioDocument& document() const { return *m_document; }
    Scenario& scenario() { return m_document->scenario; }
    const Scenario& scenario() const { return m_document->scenario; }
    LiveSettings& live() { return m_live; }
    const Settings& settings() const { return m_settings; }
    const CommandEnabling& enabling() const { return m_enabling; }
    const WorkingDirectory& workDir() const { return m_workDir; }

    /// Start-up: reads "prefinf.dat" and "ridazav.dat" (which is rewritten at once), then opens
    /// `commandLineFile` when one is given, else the last scenario the settings name. Without a
    /// scenario the caption names the fallback file and the scenario commands are grayed.
    /// True when a scenario was opened.
    bool startUp(const std::string& commandLineFile);

    /// Asks whether to save unsaved changes (Yes saves); No without asking when nothing
    /// changed. Callers give up their action on Cancel.
    Answer askToSave();

    /// Opens a scenario file chosen by the user. On success the path it replaces enters the
    /// recent files. A file that cannot be opened is reported and leaves the open plan and its
    /// file name as they were. True when the scenario was loaded.
    bool openScenario(const std::string& path);
    /// Opens recent-file entry 0..5 as openScenario does. False when the entry is empty.
    bool openRecentFile(int entry);
    /// Saves under the current file name.
    bool saveScenario();
    /// Saves under a new name. On success the path it replaces enters the recent files; on
    /// failure the file name stays what it was, so a later Save never writes to a refused file.
    bool saveScenarioAs(const std::string& path);
    /// A new scenario whose accounts are entered by hand: the starting file, then the RMD
    /// tables' defaults. False when the starting file could not be written.
    bool newScenarioByHand();

    /// Writes the accounts file; a failure is reported.
    bool saveAccounts(const std::filesystem::path& file);
    /// Replaces the accounts with the file's; a failure is reported. On success the plan is
    /// changed and its results are stale.
    bool readAccounts(const std::filesystem::path& file);
    /// After asking, renumbers the accounts in name order. True when they were renumbered.
    bool reindexAccounts();

    /// The Exit command's part: writes "ridazav.dat" with the current file and recent files.
    void writeExitSettings();
    /// Closing the window: asks to save; unless the answer is Cancel writes "prefinf.dat" with
    /// the window's placement and deletes the working files runs leave behind. False on Cancel.
    bool closeWindow(const WindowPlacement& window);

    /// Makes the scenario commands available (a plan is open) or grays them.
    void setScenarioOpen(bool open);
    void setGraphFolderShown(bool shown) { m_enabling.setGraphFolderShown(shown); }

private:
    bool loadNamedScenario(const std::string& path);
    void showFallbackCaption();

    Prompter& m_prompter;
    WorkingDirectory m_workDir;
    // The Scenario is large; it lives on the heap so the session can sit on any stack.
    std::unique_ptr<ScenarioDocument> m_document;
    LiveSettings m_live;
    Settings m_settings;
    ScenarioFile m_file;
    CommandEnabling m_enabling;
};

/// Deletes, ignoring failures, the working files that runs, reports, printing, budgets,
/// calculators and imports leave in the working directory.
void deleteTemporaryFiles(const WorkingDirectory& workDir);

} // namespace azodiva
