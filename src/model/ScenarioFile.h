#pragma once

#include "model/Scenario.h"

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

/// The complete file image of a scenario, with `eventsInUse` event records.
std::string scenarioFileBytes(const Scenario& scenario);

/// The file a new plan starts as: its head, no event, and its accounts, the least that loads.
std::string startingFileBytes(const Scenario& scenario);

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

/// The name a budget without one is given in the budget menu.
std::string defaultBudgetName(int budget);

} // namespace azodiva
