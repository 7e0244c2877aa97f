#pragma once

#include "engine/DescriptionSink.h"
#include "model/Scenario.h"

namespace azodiva {

/// Writes the description lines of every event in use, after sorting them by start age: first
/// the "Initial Rates" line when any event exists. Sets every record's `listLine` to the row of
/// its first line (kNotListed for records that are not listed).
void describeEvents(Scenario& scenario, DescriptionSink& sink);

} // namespace azodiva
