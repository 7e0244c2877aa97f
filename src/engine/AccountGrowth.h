#pragma once

#include "engine/RunContext.h"

namespace azodiva {

/// Grows every account with money in it by its rate of the year (its group's random rate, its
/// own random draw, or its current rate) for the part of the year simulated, with the tax on
/// taxable interest; writes the rate lines, keeps the statistics of the draws and updates the
/// smart-withdrawal state. The groups' rates of the year must have been drawn.
void growAccounts(RunContext& run);

} // namespace azodiva
