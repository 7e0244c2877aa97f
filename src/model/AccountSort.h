#pragma once

#include "model/Scenario.h"

namespace azodiva {

/// Keys of the account table, in the order of its columns.
enum class AccountSortKey {
    Name,
    Group,
    Penalty,
    RmdTable,
    AssetAllocation,
    Type,
    Rate,
    Amount,
    AccessOrder,
};

/// Reorders the accounts in use by the key, as a stable exchange sort over whole records: the
/// `slot` moves with its record, so per-slot data stays attached. Texts compare ignoring case.
void sortAccounts(Scenario& scenario, AccountSortKey key, bool ascending = true);

} // namespace azodiva
