#pragma once

#include "engine/RunContext.h"

namespace azodiva {

/// Why money is drawn, which decides the taxes and penalties it adds.
enum class WithdrawalPurpose {
    Ordinary,      ///< for an event: taxes and penalties apply
    TaxPayment,    ///< the year's taxes: a covered retirement draw is not taxed again
    PenaltyPayment ///< the year's penalties: neither taxes nor penalties apply
};

/// Takes `amount` from the savings account with `accountId` (the account an event names).
/// Returns the part it leaves uncovered (0 when covered), after writing the depletion line.
float withdrawFromChosenAccount(RunContext& run, float amount, int eventIndex, int accountId);

/// Takes `amount` from the savings accounts in array order, spreading it by asset allocation
/// where that applies; what they cannot cover overdraws the first Investment Savings account.
/// Nothing happens before the Scenario's start age.
void withdrawFromAccounts(RunContext& run, float amount, float age, WithdrawalPurpose purpose,
                          int eventIndex);

/// Pays `amount` for an event: first from the account it names (when `named`), then what that
/// account leaves uncovered from the accounts in order. Nothing is paid before the Scenario's
/// start age, nor an amount of 0 or less.
void payForEvent(RunContext& run, float amount, int eventIndex, bool named, int accountId);

/// Spreads `amount` over the asset-allocation member accounts by their shares. Returns the
/// part not covered, or 0 when at most 1.0 is left.
float assetAllocationWithdrawal(RunContext& run, float amount, float age, WithdrawalPurpose purpose,
                                int eventIndex);

} // namespace azodiva
