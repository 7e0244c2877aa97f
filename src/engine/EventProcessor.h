#pragma once

#include "engine/RunContext.h"

namespace azodiva {

/// One simulated year of the event at `eventIndex`: starts it when its start age has come (a
/// Fundamentals event changes the running rates then and is finished; a loan or mortgage takes
/// its start actions), then applies its yearly step by type: deposits, withdrawals, transfers,
/// debts and RMD distributions. An event that starts in a year gets its first step that year.
void processEventYear(RunContext& run, int eventIndex);

/// Whether an event of `type` takes a yearly step in `processEventYear`. Budget summaries, the
/// asset-allocation option and Fundamentals act only as they start, if at all: the year loop
/// visits them no further.
bool actsYearly(int type);

/// The yearly revaluation of one started event's own value (bought property and assets); the
/// year end calls it for every started event after the accounts have grown.
void revalueEvent(RunContext& run, Event& event);

} // namespace azodiva
