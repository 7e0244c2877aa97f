/*
 * Saves, loads and creates scenario files for one ScenarioDocument, and keeps its caption, budget
 * menu and print settings in step. Saving first copies the live window, print and report settings
 * into the scenario's preferences. Loading decodes into a copy and applies the file's preferences
 * back to the live settings. saveScenario writes only over a file that already exists, so
 * saveScenarioAs creates an empty file first when the name is new.
 */
#include "presenters/DocumentController.h"

#include "model/FileIo.h"
#include "model/FixedText.h"
#include "model/ScenarioFile.h"
#include "platform/OverwriteQuestion.h"
#include "text/ProgramName.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace azodiva {

namespace {

// Converts a margin in thousandths of an inch to device dots: 300 dpi with 750 gives 225. The
// 64-bit product cannot overflow, and the clamp keeps the result within int range.
int scaleMargin(int dots, int thousandths) {
    const std::int64_t value = std::int64_t{dots} * thousandths / 1000;
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

std::string windowCaption(std::string_view fileName) {
    return std::string(kProgramTitle) + " - " + std::string(fileName);
}

DocumentController::DocumentController(ScenarioDocument& document, LiveSettings& live,
                                       Prompter& prompter, const PrinterInfo& printer,
                                       WorkingDirectory workDir)
    : m_document(document), m_live(live), m_prompter(prompter), m_printer(printer),
      m_workDir(std::move(workDir)) {}

// Called by saveScenario so the saved preferences match the current live settings.
void DocumentController::refreshPreferences() {
    Preferences& prefs = m_document.scenario.preferences;
    prefs.windowWidth = m_live.window.width;
    std::copy(m_live.print.margins.begin(), m_live.print.margins.end(), prefs.reportMargins);
    prefs.pageOrientation = m_live.print.orientation;
    prefs.reportColumns = m_live.report.columns;
    prefs.reportBoxing = m_live.report.boxing;
    prefs.reportBanding = m_live.report.banding;
}

bool DocumentController::saveScenario() {
    Scenario& scenario = m_document.scenario;
    refreshPreferences();
    // The header's event count is refreshed from the slots before the bytes are built.
    scenario.initial.eventCount = static_cast<std::int16_t>(scenario.eventCount());
    const std::string& name = m_document.fileName;
    std::error_code reason;
    // The file must already exist; a name that no longer exists is reported as an error rather
    // than recreated.
    if (!std::filesystem::exists(name, reason) || !canOpenForWriting(name) ||
        !replaceFile(name, scenarioFileBytes(scenario), LinkTarget::Follow, &reason)) {
        m_prompter.error("Cannot open file! (" + fileFailure(name, failureReason(name, reason)) +
                             ")",
                         "FILE ERROR");
        return false;
    }
    scenario.changed = false;
    updateTitle();
    return true;
}

bool DocumentController::saveScenarioAs(const std::string& fileName) {
    m_document.fileName = fileName;
    bool created = false;
    std::error_code ec;
    // An existing file needs the user's leave to be overwritten; a new one is created empty so
    // that saveScenario finds it.
    if (std::filesystem::exists(fileName, ec)) {
        if (!mayOverwrite(fileName, {"exits", MessageIcon::Error}, m_prompter))
            return false;
        if (!canOpenForWriting(fileName)) {
            m_prompter.error("Cannot open " + fileName + "! (" +
                                 failureReason(fileName, {}).message() + ")",
                             "FILE ERROR");
            return false;
        }
    } else {
        if (!createEmptyFile(fileName)) {
            m_prompter.error("Cannot open file! (" +
                                 fileFailure(fileName, failureReason(fileName, ec)) + ")",
                             "FILE ERROR");
            return false;
        }
        created = true;
    }
    m_document.currentPath = fileName;
    const bool saved = saveScenario();
    // A file created here is removed again when the save fails, so no empty file is left behind.
    if (!saved && created) {
        std::error_code ignored;
        std::filesystem::remove(fileName, ignored);
    }
    return saved;
}

void DocumentController::resetBudgetMenu() {
    for (int b = 0; b < kMaxBudgets; ++b)
        m_document.budgetMenu[b] = {defaultBudgetName(b), false};
}

void DocumentController::rebuildBudgetMenu() {
    for (int b = 0; b < kMaxBudgets; ++b) {
        const Budget& budget = m_document.scenario.budgetTable.budgets[b];
        m_document.budgetMenu[b] = {std::string(fieldText(budget.name)), budget.budgetActive == 1};
    }
}

void DocumentController::applyPrintSettings(bool fromPreferences) {
    const Preferences& prefs = m_document.scenario.preferences;
    PrintSetup& print = m_live.print;
    if (fromPreferences) {
        std::copy(std::begin(prefs.reportMargins), std::end(prefs.reportMargins),
                  print.margins.begin());
        // Only portrait and landscape exist; anything else in a file is taken as portrait.
        print.orientation = prefs.pageOrientation == 2 ? 2 : 1;
        m_live.report = {prefs.reportColumns != 0, prefs.reportBoxing != 0,
                         prefs.reportBanding != 0};
    } else {
        print.margins = PrintSetup::kDefaultMargins;
        print.orientation = 1;
    }
    const DotsPerInch dpi = m_printer.dotsPerInch();
    // The margins alternate horizontal and vertical, so the first and third scale by horizontal
    // dpi and the second and fourth by vertical dpi.
    print.deviceMargins = {
        scaleMargin(dpi.x, print.margins[0]), scaleMargin(dpi.y, print.margins[1]),
        scaleMargin(dpi.x, print.margins[2]), scaleMargin(dpi.y, print.margins[3])};
}

void DocumentController::rejectInvalidFile() {
    m_prompter.error(m_document.fileName + " doesn't seem to be a valid " +
                         std::string(kMakersProgramName) + " file.",
                     "FILE WARNING");
    // The plan is reset to a new one under the fallback name in the working folder.
    m_document.scenario.eventsInUse = 0;
    newScenario(m_document.scenario);
    m_document.fileName = m_workDir.file(kFallbackScenarioName).string();
    m_document.currentPath = m_document.fileName;
}

bool DocumentController::loadScenario() {
    Scenario& scenario = m_document.scenario;
    // Only the first event slot is zeroed here; budgets are reset to default names with no
    // withdrawal account before decoding.
    std::memset(&scenario.events[0], 0, sizeof(Event));
    scenario.extras = AccountExtras{};
    scenario.budgetTable = BudgetTable{};
    for (int b = 0; b < kMaxBudgets; ++b) {
        setFieldText(scenario.budgetTable.budgets[b].name, defaultBudgetName(b));
        scenario.budgetTable.budgets[b].withdrawAccountId = -1;
    }
    resetBudgetMenu();

    const auto bytes = readFilePrefix(m_document.fileName, kMaxScenarioFileBytes);
    // A file that cannot be read returns false without replacing the plan.
    if (!bytes)
        return false;
    // Decoding into a copy keeps the partial bytes of a damaged file out of the plan.
    auto loaded = std::make_unique<Scenario>(scenario);
    const DecodedScenario decoded = decodeScenario(*bytes, *loaded);
    if (!decoded.valid) {
        rejectInvalidFile();
        return false;
    }
    scenario = *loaded;
    m_accountCountRepaired = decoded.accountCountRepaired;
    applyPrintSettings(decoded.preferencesComplete);
    // The budget menu takes the file's names only when the file held budgets; otherwise the
    // defaults set above stay.
    if (decoded.budgetsRead)
        rebuildBudgetMenu();
    m_live.folderBanding = true;
    m_document.currentPath = m_document.fileName;
    return true;
}

bool DocumentController::createStartingFile(float counter) {
    Scenario& scenario = m_document.scenario;
    scenario.changed = false;
    scenario.eventsInUse = 0;
    newScenario(scenario);
    resetBudgetMenu();

    // Counters from 0 up to but not including 10 are truncated to one digit, and anything else
    // uses 0: a counter of 3.7 gives temp31.ret, and 12 gives temp01.ret.
    const int number = counter >= 0 && counter < 10 ? static_cast<int>(counter) : 0;
    const std::string name = m_workDir.file("temp" + std::to_string(number) + "1.ret").string();
    std::error_code ec;
    if (std::filesystem::exists(name, ec)) {
        if (!canOpenForWriting(name)) {
            m_prompter.error("Cannot open " + name + "!", "FILE ERROR");
            return false;
        }
    } else if (!createEmptyFile(name)) {
        m_prompter.error("Cannot open temporary file!", "FILE ERROR");
        return false;
    }
    m_document.fileName = name;
    m_document.currentPath = name;
    scenario.initial.eventCount = 0;
    if (!replaceFile(name, startingFileBytes(scenario))) {
        m_prompter.error("Cannot open temporary file!", "FILE ERROR");
        return false;
    }
    updateTitle();
    return true;
}

Answer DocumentController::askToSave() {
    // An unchanged plan needs no question and counts as No.
    if (!m_document.scenario.changed)
        return Answer::No;
    const Answer answer = m_prompter.ask(
        {"Do you wish to save the file " + m_document.currentPath + "?",
         std::string(kMakersProgramTitle), MessageIcon::Question, MessageButtons::YesNoCancel});
    // The answer is returned whatever the outcome of the save; the callers act only on Cancel.
    if (answer == Answer::Yes)
        saveScenario();
    return answer;
}

void DocumentController::updateTitle() {
    // The fallback file lives in the working folder, but the caption names it alone.
    const bool fallback = m_document.fileName == m_workDir.file(kFallbackScenarioName).string();
    m_document.caption = windowCaption(fallback ? kFallbackScenarioName : m_document.fileName);
}

} // namespace azodiva
