#pragma once

#include "engine/RunContext.h"

namespace azodiva {

/// The start actions of a loan or mortgage, in its start year (a credit card has none): the
/// level monthly payment, the loan's deposit, the down payment and the closing costs. Every
/// amount paid goes through the event's payment account first, then the accounts in order.
void startDebt(RunContext& run, Event& event, int eventIndex);

/// The yearly step of an active loan, credit card or mortgage: the year's payments while the
/// payoff age has not come, the property taxes of an unsold property, the payoff of the rest at
/// the payoff age, and the sale of the asset or property at its sell age (which finishes the
/// event and deposits the proceeds).
void debtYear(RunContext& run, Event& event, int eventIndex);

/// The yearly revaluation of what a debt bought: a mortgaged property grows by its appreciation
/// rate for the part of the year simulated, an asset or equity bought with a loan by the whole
/// year's rate of the account it went into. A credit card's balance is a debt, never revalued.
void revalueDebt(RunContext& run, Event& event);

} // namespace azodiva
