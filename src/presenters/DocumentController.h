#pragma once

#include "model/LiveSettings.h"
#include "model/ScenarioDocument.h"
#include "model/WorkingDirectory.h"
#include "platform/PrinterInfo.h"
#include "platform/Prompter.h"

#include <string>
#include <string_view>

namespace azodiva {

/// The plan a window falls back to when no file is open, or one was refused.
inline constexpr std::string_view kFallbackScenarioName = "tmp01.ret";

/// The caption of the main window for a scenario file name.
std::string windowCaption(std::string_view fileName);

/// The document flows of one open plan: saving, loading and starting its scenario file, the save
/// question, the caption, the budget menu and the print settings the file carries. The bytes
/// themselves are model/ScenarioFile's. Every message goes through the Prompter.
class DocumentController {
public:
    DocumentController(ScenarioDocument& document, LiveSettings& live, Prompter& prompter,
                       const PrinterInfo& printer, WorkingDirectory workDir);
    // It works on its owner's document, settings and prompter.
    DocumentController(const DocumentController&) = delete;
    DocumentController& operator=(const DocumentController&) = delete;

    /// Writes the file under the document's file name, which must exist.
    bool saveScenario();
    /// Creates or confirms `fileName`, then saves under it.
    bool saveScenarioAs(const std::string& fileName);
    /// Replaces the Scenario with the file named by the document. A file that is not a
    /// scenario is reported, and leaves a new scenario named after the fallback file.
    bool loadScenario();
    /// Whether the last load found an account count outside 0-50 (and so dropped the accounts).
    bool accountCountRepaired() const { return m_accountCountRepaired; }
    /// Starts a new scenario and writes its first three blocks under a temporary name numbered
    /// by `counter` (the settings file's first number).
    bool createStartingFile(float counter);
    /// Asks whether to save unsaved changes; Yes saves. No without asking when nothing changed.
    Answer askToSave();
    /// Sets the caption from the file name.
    void updateTitle();

private:
    void refreshPreferences();
    void applyPrintSettings(bool fromPreferences);
    void rebuildBudgetMenu();
    void resetBudgetMenu();
    void rejectInvalidFile();

    ScenarioDocument& m_document;
    LiveSettings& m_live;
    Prompter& m_prompter;
    const PrinterInfo& m_printer;
    WorkingDirectory m_workDir;
    bool m_accountCountRepaired = false;
};

} // namespace azodiva
