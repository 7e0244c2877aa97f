#pragma once

#include "model/Scenario.h"

namespace azodiva {

/// A group rate below -50 or above 100 (or not a number) becomes 0; then a minimum above the
/// maximum clears both.
void repairGroupRates(GroupTable& groups);

/// Brings every count and index that selects a record back into its table, so that no value
/// read from a file makes the program reach past a record: the account count (with
/// `nextAccountId`), each account's group and each budget's item count.
void repairLoadedScenario(Scenario& scenario);

} // namespace azodiva
