#pragma once

#include "graphs/GraphState.h"

namespace azodiva {

/// The value axis for values from `min` to `max`: a top rounded up from the largest value with
/// head room above it, a bottom of 0 or, for negative values, one lowered so that 0 falls on a
/// tick, and ten ticks between. Computed in single-precision floats; values that are not finite
/// count as 0 or as the largest float.
AxisScale scaleAxis(float min, float max);

} // namespace azodiva
