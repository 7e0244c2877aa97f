/*
 * Turns a Scenario into its file image and back. The two writers append the fixed-size blocks in
 * file order. decodeScenario resets the scenario with newScenario, then reads the blocks in the
 * same order through BlockReader. It returns with valid false if the head, the events or the
 * account table come up short. Later blocks may stop anywhere; each is cleared or defaulted around
 * its read, and repairs bring counts and indexes back into range before the result is marked
 * valid.
 */
#include "model/ScenarioFile.h"

#include "model/FixedText.h"
#include "model/ScenarioRepair.h"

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
        // m_position never passes the size, so the subtraction cannot wrap. With 30 bytes left for
        // an 80-byte block, only 30 are copied and the rest of the block keeps what it held.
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

} // namespace

std::string defaultBudgetName(int budget) {
    return "Budget " + std::to_string(budget + 1);
}

std::string scenarioFileBytes(const Scenario& scenario) {
    const int events = scenario.eventCount();
    InitialValues initial = scenario.initial;
    // The written count always matches the event records that follow, whatever the stored head
    // said.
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

std::string startingFileBytes(const Scenario& scenario) {
    InitialValues initial = scenario.initial;
    // With a zero count, decodeScenario goes from the head straight to the account table, so these
    // two blocks are the least it accepts.
    initial.eventCount = 0;
    std::string out;
    append(out, initial);
    append(out, scenario.accountTable);
    return out;
}

DecodedScenario decodeScenario(std::string_view bytes, Scenario& scenario) {
    DecodedScenario result;
    BlockReader reader(bytes);
    newScenario(scenario);

    if (!reader.readWhole(scenario.initial))
        return result;
    const int eventCount = scenario.initial.eventCount;
    // A count outside 0..kEventSlots would make the loop write past scenario.events, so the file
    // is refused.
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
    // The head's penalty rate and age fill the slots when either the titles or the extras were cut
    // short.
    if (!titlesComplete || !extrasComplete)
        applySlotDefaults(scenario, scenario.initial.defaultPenaltyRate,
                          scenario.initial.defaultPenaltyAge);
    repairSlots(scenario);

    scenario.reportFont = scenario.valueFont = scenario.folderFont = LogFont{};
    reader.readUpTo(scenario.reportFont);
    reader.readUpTo(scenario.valueFont);
    reader.readUpTo(scenario.folderFont);
    result.preferencesComplete = reader.readWhole(scenario.preferences);
    // One whole Budget is enough; then every budget with an empty name, read or not, becomes
    // "Budget n", with n counting from 1.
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
    // Taken before repairLoadedScenario pulls the count back into range, so the caller can still
    // tell that a repair happened.
    result.accountCountRepaired = accountCount < 0 || accountCount > kMaxAccounts;
    repairLoadedScenario(scenario);
    // The count comes from the checked head value.
    scenario.eventsInUse = eventCount;
    scenario.resultsStale = true;
    result.valid = true;
    return result;
}

} // namespace azodiva
