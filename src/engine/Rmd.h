#pragma once

#include "engine/RunContext.h"

#include <array>

namespace azodiva {

/// Brings the option events in line with the options: removes every RMD distribution event,
/// every event of type 0 and, while the asset-allocation option is off, its event; then appends
/// one RMD distribution event for each life-expectancy table that an account is assigned to,
/// starting at the table's start age. Also clears the record just past the last event, where
/// the dialogs build a new one. Run whenever the Accounts or the Scenario folder is shown.
void rebuildOptionEvents(Scenario& scenario);

/// The total balance of a table's accounts (their positions, as the run keeps them) that hold
/// money, and each one's share of the distribution in `shares` (by account position): its part
/// of the total under the proportional method, an equal part under the equal method, none under
/// account order.
float rmdBalance(const Scenario& scenario, const PositionList<kMaxAccounts>& tableAccounts,
                 std::array<float, kMaxAccounts>& shares);

/// The required minimum distribution of `table` (1-3) in the year of the whole age `age`: the
/// table's balance divided by the life expectancy of that age, moved from the table's accounts
/// to the receiving account and taxed. A table whose start age has not come, or that has no
/// usable divisor for the age, writes its warning line and moves nothing; beyond the table's
/// thirty ages the last divisor is used. Empty accounts raise the RMD red flag. Lines carry the
/// event index as their tag.
void distributeRmd(RunContext& run, int age, int eventIndex, int table);

} // namespace azodiva
