#pragma once

#include "engine/RunContext.h"

namespace azodiva {

/// Starts a budget's withdrawal: each item's working amount takes the item's yearly amount, and
/// carries the item's inflated amount from year to year during the run.
void startBudgetItems(Scenario& scenario, const Event& event);

/// Applies a Fundamentals event whole, in its start year: the running tax and inflation rates
/// and the named account's rate change from here on. The event is finished.
void applyFundamentals(RunContext& run, Event& event, int eventIndex);

/// The yearly steps of the active cash-flow events. Each first decides whether the event ends
/// this year and whether it acts in it: a recurring event acts from its start age to its end
/// age, both included; a one-time event once, in its start year.
///
/// A deposit credits its account (after the tax of a taxed deposit) from the Scenario's start
/// age on.
void depositYear(RunContext& run, Event& event, int eventIndex);
/// A withdrawal (a budget's too) takes its amount, cut by a smart withdrawal when random rates
/// fell short, from its named account and then from the accounts in order.
void withdrawalYear(RunContext& run, Event& event, int eventIndex);
/// A transfer moves its amount, or the whole balance with "transfer all", through
/// `transferFunds`.
void transferYear(RunContext& run, Event& event, int eventIndex);

/// Moves `amount` from the transfer's from account to its to account, at most what the from
/// account holds; the rest is reported as not transferred and raises the red flag. A transfer
/// out of a Retirement Savings account into another kind adds the withdrawal tax. Nothing moves
/// before the Scenario's start age, nor when the event names an account not in the plan.
void transferFunds(RunContext& run, float age, int eventIndex, float amount);

} // namespace azodiva
