#pragma once

#include "graphs/GraphState.h"

namespace azodiva {

/// The value axis for values from `min` to `max`: a top rounded up from the largest value with
/// head room above it, a bottom of 0 or, for negative values, one lowered so that 0 falls on a
/// tick, and ten ticks between. Computed in single-precision floats; values that are not finite
/// count as 0 or as the largest float.
AxisScale scaleAxis(float min, float max);

/// The value at tick `tick` (0 at the bottom, 10 at the top), added up in double precision: in
/// floats the sum drifts off round values beyond seven digits ("$183,300,032").
double tickValue(const AxisScale& axis, int tick);

} // namespace azodiva
