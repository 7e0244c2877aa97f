#include "model/ScenarioFile.h"

#include "model/FileIo.h"
#include "model/FixedText.h"
#include "model/ScenarioRepair.h"
#include "platform/OverwriteQuestion.h"
#include "text/ProgramName.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace azodiva {

namespace {

/// Reads the blocks of a file image one after the other; a short read takes what is left.
class BlockReader {
public:
    explicit BlockReader(std::string_view bytes) : m_bytes(bytes) {}

    template <typename Block> std::size_t readUpTo(Block& block) {
        const std::size_t count = std::min(sizeof(Block), m_bytes.size() - m_position);
        std::memcpy(&block, m_bytes.data() + m_position, count);
        m_position += count;
        return count;
    }

    template <typename Block> bool readWhole(Block& block) {
        return readUpTo(block) == sizeof(Block);
    }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
};

template <typename Block> void append(std::string& out, const Block& block) {
    out.append(reinterpret_cast<const char*>(&block), sizeof(Block));
}

void clearTitles(ReportTitles& titles) {
    for (int i = 0; i < 3; ++i) {
        titles.useTitle[i] = 0;
        setFieldText(titles.title[i], "");
    }
}

std::string defaultBudgetName(int budget) {
    return "Budget " + std::to_string(budget + 1);
}

int scaleMargin(int dots, int thousandths) {
    const std::int64_t value = std::int64_t{dots} * thousandths / 1000;
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

std::string scenarioFileBytes(const Scenario& scenario) {
    const int events = scenario.eventCount();
    InitialValues initial = scenario.initial;
    initial.eventCount = static_cast<std::int16_t>(events);
    std::string out;
    out.reserve(kMaxScenarioFileBytes);
    append(out, initial);
    for (int i = 0; i < events; ++i)
        append(out, scenario.events[i]);
    append(out, scenario.accountTable);
    append(out, scenario.groups);
    append(out, scenario.titles);
    append(out, scenario.extras);
    append(out, scenario.reportFont);
    append(out, scenario.valueFont);
    append(out, scenario.folderFont);
    append(out, scenario.preferences);
    append(out, scenario.budgetTable);
    return out;
}

DecodedScenario decodeScenario(std::string_view bytes, Scenario& scenario) {
    DecodedScenario result;
    BlockReader reader(bytes);
    newScenario(scenario);

    if (!reader.readWhole(scenario.initial))
        return result;
    const int eventCount = scenario.initial.eventCount;
    if (eventCount < 0 || eventCount > kEventSlots)
        return result;
    for (int i = 0; i < eventCount; ++i)
        if (!reader.readWhole(scenario.events[i]))
            return result;
    if (!reader.readWhole(scenario.accountTable))
        return result;

    // Blocks the file lacks start empty rather than keeping the previous plan's bytes.
    scenario.groups = GroupTable{};
    reader.readUpTo(scenario.groups);
    const bool titlesComplete = reader.readWhole(scenario.titles);
    if (!titlesComplete)
        clearTitles(scenario.titles);
    const bool extrasComplete = reader.readWhole(scenario.extras);
    if (!titlesComplete || !extrasComplete)
        applySlotDefaults(scenario, scenario.initial.defaultPenaltyRate,
                          scenario.initial.defaultPenaltyAge);
    repairSlots(scenario);

    scenario.reportFont = scenario.valueFont = scenario.folderFont = LogFont{};
    reader.readUpTo(scenario.reportFont);
    reader.readUpTo(scenario.valueFont);
    reader.readUpTo(scenario.folderFont);
    result.preferencesComplete = reader.readWhole(scenario.preferences);
    result.budgetsRead = reader.readUpTo(scenario.budgetTable) >= sizeof(Budget);
    if (result.budgetsRead) {
        for (int b = 0; b < kMaxBudgets; ++b) {
            Budget& budget = scenario.budgetTable.budgets[b];
            if (fieldText(budget.name).empty())
                setFieldText(budget.name, defaultBudgetName(b));
        }
    }
    scenario.preferences.folderBanding = 1;

    repairGroupRates(scenario.groups);
    const std::int16_t accountCount = scenario.accountTable.accountCount;
    result.accountCountRepaired = accountCount < 0 || accountCount > kMaxAccounts;
    repairLoadedScenario(scenario);
    scenario.eventsInUse = eventCount;
    scenario.resultsStale = true;
    result.valid = true;
    return result;
}

std::string windowCaption(std::string_view fileName) {
    return std::string(kProgramTitle) + " - " + std::string(fileName);
}

ScenarioFile::ScenarioFile(ScenarioDocument& document, LiveSettings& live, Prompter& prompter,
                           const PrinterInfo& printer, WorkingDirectory workDir)
    : m_document(document), m_live(live), m_prompter(prompter), m_printer(printer),
      m_workDir(std::move(workDir)) {}

void ScenarioFile::refreshPreferences() {
    Preferences& prefs = m_document.scenario.preferences;
    prefs.windowWidth = m_live.window.width;
    std::copy(m_live.print.margins.begin(), m_live.print.margins.end(), prefs.reportMargins);
    prefs.pageOrientation = m_live.print.orientation;
    prefs.reportColumns = m_live.report.columns;
    prefs.reportBoxing = m_live.report.boxing;
    prefs.reportBanding = m_live.report.banding;
}

bool ScenarioFile::saveScenario() {
    Scenario& scenario = m_document.scenario;
    refreshPreferences();
    scenario.initial.eventCount = static_cast<std::int16_t>(scenario.eventCount());
    const std::string& name = m_document.fileName;
    std::error_code reason;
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

bool ScenarioFile::saveScenarioAs(const std::string& fileName) {
    m_document.fileName = fileName;
    bool created = false;
    std::error_code ec;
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
    if (!saved && created) {
        std::error_code ignored;
        std::filesystem::remove(fileName, ignored);
    }
    return saved;
}

void ScenarioFile::resetBudgetMenu() {
    for (int b = 0; b < kMaxBudgets; ++b)
        m_document.budgetMenu[b] = {defaultBudgetName(b), false};
}

void ScenarioFile::rebuildBudgetMenu() {
    for (int b = 0; b < kMaxBudgets; ++b) {
        const Budget& budget = m_document.scenario.budgetTable.budgets[b];
        m_document.budgetMenu[b] = {std::string(fieldText(budget.name)), budget.budgetActive == 1};
    }
}

void ScenarioFile::applyPrintSettings(bool fromPreferences) {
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
    print.deviceMargins = {
        scaleMargin(dpi.x, print.margins[0]), scaleMargin(dpi.y, print.margins[1]),
        scaleMargin(dpi.x, print.margins[2]), scaleMargin(dpi.y, print.margins[3])};
}

void ScenarioFile::rejectInvalidFile() {
    m_prompter.error(m_document.fileName + " doesn't seem to be a valid " +
                         std::string(kMakersProgramName) + " file.",
                     "FILE WARNING");
    m_document.scenario.eventsInUse = 0;
    newScenario(m_document.scenario);
    m_document.fileName = m_workDir.file(kFallbackScenarioName).string();
    m_document.currentPath = m_document.fileName;
}

bool ScenarioFile::loadScenario() {
    Scenario& scenario = m_document.scenario;
    std::memset(&scenario.events[0], 0, sizeof(Event));
    scenario.extras = AccountExtras{};
    scenario.budgetTable = BudgetTable{};
    for (int b = 0; b < kMaxBudgets; ++b) {
        setFieldText(scenario.budgetTable.budgets[b].name, defaultBudgetName(b));
        scenario.budgetTable.budgets[b].withdrawAccountId = -1;
    }
    resetBudgetMenu();

    const auto bytes = readFilePrefix(m_document.fileName, kMaxScenarioFileBytes);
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
    if (decoded.budgetsRead)
        rebuildBudgetMenu();
    m_live.folderBanding = true;
    m_document.currentPath = m_document.fileName;
    return true;
}

bool ScenarioFile::createStartingFile(float counter) {
    Scenario& scenario = m_document.scenario;
    scenario.changed = false;
    scenario.eventsInUse = 0;
    newScenario(scenario);
    resetBudgetMenu();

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
    std::string bytes;
    append(bytes, scenario.initial);
    append(bytes, scenario.accountTable);
    if (!replaceFile(name, bytes)) {
        m_prompter.error("Cannot open temporary file!", "FILE ERROR");
        return false;
    }
    updateTitle();
    return true;
}

Answer ScenarioFile::askToSave() {
    if (!m_document.scenario.changed)
        return Answer::No;
    const Answer answer = m_prompter.ask(
        {"Do you wish to save the file " + m_document.currentPath + "?",
         std::string(kMakersProgramTitle), MessageIcon::Question, MessageButtons::YesNoCancel});
    if (answer == Answer::Yes)
        saveScenario();
    return answer;
}

void ScenarioFile::updateTitle() {
    // The fallback file lives in the working folder, but the caption names it alone.
    const bool fallback = m_document.fileName == m_workDir.file(kFallbackScenarioName).string();
    m_document.caption = windowCaption(fallback ? kFallbackScenarioName : m_document.fileName);
}

void prepareAccountsByHand(Scenario& scenario) {
    AccountExtras& extras = scenario.extras;
    std::fill(std::begin(extras.aaMember), std::end(extras.aaMember), 0);
    std::fill(std::begin(extras.firstWithdrawalAge), std::end(extras.firstWithdrawalAge), 0);
    std::fill(std::begin(extras.rmdTableCode), std::end(extras.rmdTableCode), 0);
    for (auto& reserved : extras.reservedSlots)
        std::fill(std::begin(reserved), std::end(reserved), 0);
    for (int table = 1; table <= kRmdTables; ++table) {
        extras.setRmdStartAge(table, 70);
        setFieldText(extras.rmdTableDescription[table - 1], "IRA " + std::to_string(table));
    }
}

} // namespace azodiva
