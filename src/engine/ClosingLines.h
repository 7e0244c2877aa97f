#pragma once

#include "engine/ResultsStream.h"
#include "engine/SimulationState.h"
#include "model/Scenario.h"

namespace azodiva {

/// "Rate Statistics:" and the average, count and range of the random rates drawn for each
/// account and group in the run.
void writeRateStatistics(ResultsStream& out, const Scenario& scenario, const GroupRates& groups);

/// Raises the red flag of a funded retirement account that saw no withdrawal by age 72, after
/// the last year of a run that reached that age. Only the accounts whose first withdrawal is
/// tracked (those with an early-withdrawal penalty) and that no RMD table already draws from
/// are examined.
void checkRetirementWithdrawals(const Scenario& scenario, SimulationState& state);

/// "Red flags at age(s):" and one line for each flag raised in the run.
void writeRedFlags(ResultsStream& out, const RedFlags& flags);

} // namespace azodiva
