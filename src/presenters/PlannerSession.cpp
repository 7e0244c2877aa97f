#include "presenters/PlannerSession.h"

#include "model/AccountsFile.h"
#include "presenters/RecentFiles.h"

#include <fstream>
#include <system_error>

namespace azodiva {

namespace {

// Opening for reading and writing without creating: Save must be able to write it later.
bool canOpenForReadingAndWriting(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    return file.is_open();
}

} // namespace

PlannerSession::PlannerSession(Prompter& prompter, const PrinterInfo& printer,
                               WorkingDirectory workDir)
    : m_prompter(prompter), m_workDir(std::move(workDir)),
      m_document(std::make_unique<ScenarioDocument>()),
      m_file(*m_document, m_live, prompter, printer, m_workDir) {
    newScenario(m_document->scenario);
}

void PlannerSession::setScenarioOpen(bool open) {
    if (open)
        m_enabling.enableScenarioCommands();
    else
        m_enabling.disableScenarioCommands();
}

void PlannerSession::showFallbackCaption() {
    m_document->fileName = m_workDir.file(kFallbackScenarioName).string();
    m_document->currentPath = m_document->fileName;
    m_file.updateTitle();
}

bool PlannerSession::loadNamedScenario(const std::string& path) {
    m_document->fileName = path;
    if (!m_file.loadScenario()) {
        showFallbackCaption();
        return false;
    }
    m_file.updateTitle();
    return true;
}

bool PlannerSession::startUp(const std::string& commandLineFile) {
    readPreferences(scenario(), m_live, m_workDir);
    const bool hadSettings = readSettings(m_settings, m_workDir) == 1;
    bool opened = false;
    if (!commandLineFile.empty())
        opened = openScenario(commandLineFile);
    else if (hadSettings && !m_settings.scenarioName.empty())
        opened = loadNamedScenario(m_settings.scenarioName);
    if (!opened)
        showFallbackCaption();
    // Without an open plan Save would only fail: the scenario commands wait for New or Open.
    setScenarioOpen(opened);
    return opened;
}

Answer PlannerSession::askToSave() {
    return m_file.askToSave();
}

bool PlannerSession::openScenario(const std::string& path) {
    const std::string previousPath = m_document->currentPath;
    if (!canOpenForReadingAndWriting(path)) {
        m_prompter.error("Cannot open " + path + "!", "FILE OPEN ERROR");
        m_document->caption = std::string(kProgramTitle);
        return false;
    }
    const bool loaded = loadNamedScenario(path);
    scenario().changed = false;
    if (!loaded)
        return false;
    setScenarioOpen(true);
    pushRecentFile(m_settings.recentFiles, previousPath);
    return true;
}

bool PlannerSession::openRecentFile(int entry) {
    if (entry < 0 || entry >= kRecentFiles || m_settings.recentFiles[entry].empty())
        return false;
    // The list changes during the open; the path must not.
    const std::string path = m_settings.recentFiles[entry];
    return openScenario(path);
}

bool PlannerSession::saveScenario() {
    return m_file.saveScenario();
}

bool PlannerSession::saveScenarioAs(const std::string& path) {
    const std::string previousName = m_document->fileName;
    const std::string previousPath = m_document->currentPath;
    if (!m_file.saveScenarioAs(path)) {
        m_document->fileName = previousName;
        m_document->currentPath = previousPath;
        return false;
    }
    scenario().changed = false;
    pushRecentFile(m_settings.recentFiles, previousPath);
    return true;
}

bool PlannerSession::newScenarioByHand() {
    setScenarioOpen(true);
    if (!m_file.createStartingFile(m_settings.counter()))
        return false;
    prepareAccountsByHand(scenario());
    return true;
}

bool PlannerSession::saveAccounts(const std::filesystem::path& file) {
    if (writeAccountsFile(scenario(), file, m_prompter) == 1)
        return true;
    m_prompter.error("Cannot write " + file.string() + " accounts file!", "Write Error");
    return false;
}

bool PlannerSession::readAccounts(const std::filesystem::path& file) {
    if (readAccountsFile(scenario(), file, m_prompter) != 1) {
        m_prompter.error("Cannot read " + file.string() + " accounts file!", "Read Error");
        return false;
    }
    scenario().changed = true;
    scenario().resultsStale = true;
    return true;
}

bool PlannerSession::reindexAccounts() {
    if (!azodiva::reindexAccounts(scenario(), m_prompter))
        return false;
    // New identifiers are an edit like any other: they must be saved, and runs redone.
    scenario().changed = true;
    scenario().resultsStale = true;
    return true;
}

void PlannerSession::writeExitSettings() {
    m_settings.scenarioName = m_document->fileName;
    writeSettings(m_settings, m_workDir);
}

bool PlannerSession::closeWindow(const WindowPlacement& window) {
    if (askToSave() == Answer::Cancel)
        return false;
    m_live.window = window;
    writePreferences(scenario(), m_live, m_workDir);
    deleteTemporaryFiles(m_workDir);
    return true;
}

void deleteTemporaryFiles(const WorkingDirectory& workDir) {
    static constexpr const char* kNames[] = {
        "bigfile.tmp", "plotinf01.tmp", "outfile.tmp", "infile.tmp",  "tmpfile.tmp",
        "tabout.tmp",  "csvout.tmp",    "trade.tmp",   "ref.tmp",     "ppbudout.tmp",
        "budout.tmp",  "pbudout.tmp",   "psched.tmp",  "ptmpsch.dat",
    };
    std::error_code ignored;
    for (const char* name : kNames)
        std::filesystem::remove(workDir.file(name), ignored);
    for (int page = 1; page <= 49; ++page)
        std::filesystem::remove(workDir.file("page" + std::to_string(page)), ignored);
    for (int page = 1; page <= 24; ++page) {
        std::filesystem::remove(workDir.file("rpage" + std::to_string(page)), ignored);
        std::filesystem::remove(workDir.file("spage" + std::to_string(page)), ignored);
    }
}

} // namespace azodiva
