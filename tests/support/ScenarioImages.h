#pragma once

#include "model/FixedText.h"
#include "model/ScenarioFile.h"

#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace azodiva::test {

/// A scenario whose every byte, reserved areas included, is noise, except where a loaded file
/// is repaired or normalised: so that a load followed by a save must give back the same bytes.
inline std::unique_ptr<Scenario> noisyScenario(int eventCount, unsigned seed = 7) {
    auto s = std::make_unique<Scenario>();
    std::mt19937 noise(seed);
    auto* bytes = reinterpret_cast<unsigned char*>(s.get());
    const std::size_t blocks = offsetof(Scenario, budgetTable) + sizeof(BudgetTable);
    for (std::size_t i = 0; i < blocks; ++i)
        bytes[i] = static_cast<unsigned char>(noise());

    s->eventsInUse = eventCount;
    s->initial.eventCount = static_cast<std::int16_t>(eventCount);
    AccountTable& table = s->accountTable;
    table.accountCount = 3;
    for (int i = 0; i < kMaxAccounts; ++i) {
        table.accounts[i].slot = static_cast<std::int16_t>(i);
        table.accounts[i].groupIndex = static_cast<std::int16_t>(i % kMaxGroups);
    }
    for (int g = 0; g < kMaxGroups; ++g) {
        s->groups.groupMinRate[g] = static_cast<float>(g) - 5;
        s->groups.groupMaxRate[g] = static_cast<float>(g) + 5;
    }
    Preferences& prefs = s->preferences;
    prefs.folderBanding = 1;
    prefs.pageOrientation = 2;
    prefs.reportColumns = 1;
    prefs.reportBoxing = 0;
    prefs.reportBanding = 1;
    prefs.reportMargins[0] = 750;
    for (int b = 0; b < kMaxBudgets; ++b) {
        s->budgetTable.budgets[b].itemCount = static_cast<std::int16_t>(b * 7);
        s->budgetTable.budgets[b].name[0] = 'B';
    }
    return s;
}

} // namespace azodiva::test
