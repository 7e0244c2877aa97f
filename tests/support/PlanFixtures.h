/*
 * Builds small plan files for tests by filling an in-memory Scenario and encoding it with
 * scenarioFileBytes; writeSmallPlan then stores those bytes in a TempDir. The Scenario starts from
 * newScenario, so every field not set here keeps that function's contents, and only the ages,
 * rates, leading accounts and leading events are overwritten.
 */
#pragma once

#include "model/FixedText.h"
#include "model/ScenarioFile.h"
#include "support/TempDir.h"

#include <memory>
#include <string>

namespace azodiva::test {

/// A small plan: ages 60 to 70, two accounts and `events` yearly deposits, as file bytes.
inline std::string smallPlanBytes(int events, int accounts = 2) {
    auto s = std::make_unique<Scenario>();
    newScenario(*s);
    s->initial.startAge = 60;
    s->initial.endAge = 70;
    s->initial.taxRate = 15;
    s->initial.inflationRate = 3;
    // accounts indexes accounts[] directly, so it must not exceed that array's size. Account i
    // gets name "Account i+1", access order i+1 and 1000*(i+1) to start, so account 2 holds 2000.
    for (int i = 0; i < accounts; ++i) {
        Account& account = s->accountTable.accounts[i];
        setFieldText(account.name, "Account " + std::to_string(i + 1));
        setFieldText(account.accessOrder, std::to_string(i + 1));
        account.accountType = InvestmentSavings;
        account.initialAmount = 1000.0f * static_cast<float>(i + 1);
        account.rate = 5;
        assignAccountId(*s, i);
    }
    for (int i = 0; i < events; ++i) {
        Event& event = s->events[i];
        clearEvent(event);
        event.type = Deposit;
        // Deposits start a year apart against a shared end age of 65: event 0 starts at 61, event
        // 3 at 64, and event 4 at 65, the end age itself.
        event.startAge = 61.0f + static_cast<float>(i);
        event.endAge = 65;
        event.amount = 500;
        event.accountId = 0;
        setFieldText(event.description, "Deposit " + std::to_string(i + 1));
    }
    // Records how many leading event slots were filled, matching the loop above.
    s->eventsInUse = events;
    return scenarioFileBytes(*s);
}

/// Writes a small plan into the folder and returns its path.
inline std::string writeSmallPlan(const TempDir& dir, const std::string& name, int events = 1,
                                  int accounts = 2) {
    // Replaces any file of the same name in the folder and returns the full path as a string.
    return dir.write(name, smallPlanBytes(events, accounts)).string();
}

} // namespace azodiva::test
