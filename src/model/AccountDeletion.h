#pragma once

#include "model/Scenario.h"
#include "platform/Prompter.h"

#include <string>
#include <vector>

namespace azodiva {

/// The descriptions of the events in use that need the account at `position`: Fundamentals,
/// deposits and loans (credit cards included) that name it, and transfers that take money from
/// it. Events that only withdraw from it, pay from it or transfer to it do not hold it.
std::vector<std::string> eventsRequiringAccount(const Scenario& scenario, int position);

/// Deletes the account at `position` unless events require it. A refusal shows one message per
/// such event and then the one that asks for the plan to be changed, and leaves the plan as it
/// was. Otherwise the account's per-slot data (penalty age and rate, asset-allocation
/// membership, RMD table) are cleared, the later accounts move up one place and the results go
/// stale. The deleted record keeps its slot and moves behind the accounts in use, so that every
/// slot stays owned by exactly one record and a later account on it starts clean. False when
/// refused or when `position` names no account.
bool deleteAccount(Scenario& scenario, int position, Prompter& prompter);

/// Removes the account at `position` without asking, as deleteAccount does once nothing
/// refuses it: its per-slot data cleared, its record kept behind the accounts in use.
void removeAccountRecord(Scenario& scenario, int position);

} // namespace azodiva
