#pragma once

#include "model/Event.h"
#include "model/ScenarioBlocks.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace azodiva {

/// The one financial plan held open: the eleven blocks of the scenario file, in file order, and
/// the working state kept beside them.
struct Scenario {
    InitialValues initial{};
    Event events[kEventSlots]{};
    AccountTable accountTable{};
    GroupTable groups{};
    ReportTitles titles{};
    AccountExtras extras{};
    LogFont reportFont{};
    LogFont valueFont{};
    LogFont folderFont{};
    Preferences preferences{};
    BudgetTable budgetTable{};

    /// Events in use while editing; `initial.eventCount` is refreshed from it when saving.
    int eventsInUse = 0;
    /// Set by every confirmed edit, cleared by a save; decides the save question.
    bool changed = false;
    /// Set by every confirmed edit and by a load: a run is due before results are shown.
    bool resultsStale = false;

    /// The account count, clamped to the table so that a damaged count never reaches past it.
    /// Inline, as the other small lookups of the run's year loop.
    int accountCount() const { return std::clamp<int>(accountTable.accountCount, 0, kMaxAccounts); }
    /// The events in use, clamped to the slots in the same way.
    int eventCount() const { return std::clamp(eventsInUse, 0, kEventSlots); }
};

/// Resets every block to the state of a new scenario (the RMD options are left alone).
void newScenario(Scenario& scenario);

/// The early-withdrawal penalty of a new plan (percent) and the age it ends at.
inline constexpr float kStandardPenaltyRate = 10;
inline constexpr float kStandardPenaltyAge = 59;

/// Gives every account slot what a file without per-slot data implies: the record keeps its own
/// slot, the penalty given, and stays out of the asset-allocation withdrawal.
void applySlotDefaults(Scenario& scenario, float penaltyRate, float penaltyAge);

/// The "Create New Accounts By Hand" start of a new scenario: clears the per-slot arrays and
/// gives the three RMD tables their starting ages and descriptions.
void prepareAccountsByHand(Scenario& scenario);

/// Derives the InitialValues totals and average rates from the accounts, and sets every
/// account's working balance and rate from its initial amount and rate.
void recomputeInitialTotals(Scenario& scenario);

/// The part of a year since the last birthday, in [0, 364/365], with fixed month lengths.
float yearFractionSinceBirthday(int day, int month, int birthDay, int birthMonth);

/// Position of the first account in use with that identifier, or -1.
int findAccountById(const Scenario& scenario, int accountId);

/// Position of the account in use, other than `except`, whose name matches `name` as the account
/// lists compare names: as stored (cut to the field's width), without surrounding blanks and
/// ignoring case; -1 when none does or `name` is blank.
int findAccountByName(const Scenario& scenario, std::string_view name, int except = -1);

/// Gives the record at `position` a free identifier, grows the account count by one and
/// advances `nextAccountId`.
void assignAccountId(Scenario& scenario, int position);

/// Makes the `slot` values of the 50 records distinct and within 0..49.
void repairSlots(Scenario& scenario);

/// Treats an account count outside 0..50 as corruption: count and `nextAccountId` become 0.
void repairAccountCount(Scenario& scenario);

/// The name the account dialogs show for an AccountType code ("Investment Savings", ...); empty
/// for a code that is none of the five.
std::string_view accountTypeName(int accountType);

} // namespace azodiva
