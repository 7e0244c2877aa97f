#pragma once

#include "model/LiveSettings.h"
#include "model/ScenarioDocument.h"
#include "model/WorkingDirectory.h"
#include "platform/PrinterInfo.h"
#include "platform/Prompter.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace azodiva {

// The scenario file is the Scenario's eleven blocks back to back, with no header:
//   InitialValues 80 | eventCount x Event 160 | AccountTable 4124 | GroupTable 740 |
//   ReportTitles 246 | AccountExtras 1938 | 3 x LogFont 60 | Preferences 152 | BudgetTable 6990
// The first three blocks must be there in full; the file may end anywhere after them.
inline constexpr std::size_t kScenarioTailBytes =
    sizeof(AccountTable) + sizeof(GroupTable) + sizeof(ReportTitles) + sizeof(AccountExtras) +
    3 * sizeof(LogFont) + sizeof(Preferences) + sizeof(BudgetTable);
static_assert(kScenarioTailBytes == 14370);
inline constexpr std::size_t kMaxScenarioFileBytes =
    sizeof(InitialValues) + kEventSlots * sizeof(Event) + kScenarioTailBytes;

inline constexpr std::string_view kFallbackScenarioName = "tmp01.ret";

/// The complete file image of a scenario, with `eventsInUse` event records.
std::string scenarioFileBytes(const Scenario& scenario);

/// What decodeScenario found besides the blocks themselves.
struct DecodedScenario {
    bool valid = false;
    /// The Preferences block arrived whole, so its print settings count.
    bool preferencesComplete = false;
    /// At least one whole budget arrived, so the budget menu is rebuilt from the names.
    bool budgetsRead = false;
    /// The file's account count lay outside 0-50; the plan holds no account then.
    bool accountCountRepaired = false;
};

/// Replaces `scenario` with the blocks in `bytes`, giving missing blocks their defaults and
/// repairing what would let a damaged file reach past a record. Shows nothing.
DecodedScenario decodeScenario(std::string_view bytes, Scenario& scenario);

/// The caption of the main window for a scenario file name.
std::string windowCaption(std::string_view fileName);

/// Saving, loading and starting scenario files for one open document. Every message goes
/// through the Prompter.
class ScenarioFile {
public:
    ScenarioFile(ScenarioDocument& document, LiveSettings& live, Prompter& prompter,
                 const PrinterInfo& printer, WorkingDirectory workDir);
    // It works on its owner's document, settings and prompter.
    ScenarioFile(const ScenarioFile&) = delete;
    ScenarioFile& operator=(const ScenarioFile&) = delete;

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

/// The "Create New Accounts By Hand" start of a new scenario: clears the per-slot arrays and
/// gives the three RMD tables their starting ages and descriptions.
void prepareAccountsByHand(Scenario& scenario);

} // namespace azodiva
