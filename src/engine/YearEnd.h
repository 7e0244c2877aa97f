#pragma once

#include "engine/RunContext.h"

namespace azodiva {

/// The end of a simulated year: the groups' random rates, every account's growth by its rate
/// for the part of the year simulated (with the tax on taxable interest), the smart-withdrawal
/// state, the revaluation of events, the payment of the year's taxes and penalties, the
/// "Summary:" and "End Of Year Account Summary:" blocks and the year's totals.
void applyYearEnd(RunContext& run);

} // namespace azodiva
