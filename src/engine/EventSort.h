#pragma once

#include "model/Scenario.h"

namespace azodiva {

/// Reorders the events in use by `startAge`, then `type` (a stable exchange sort over whole
/// records).
void sortEventsByStart(Scenario& scenario);

/// Reorders the events in use by `description`, compared byte by byte (stable).
void sortEventsByName(Scenario& scenario);

/// Reorders the events in use by `type`, then `startAge` (stable): the order a run applies them.
void sortEventsByType(Scenario& scenario);

} // namespace azodiva
