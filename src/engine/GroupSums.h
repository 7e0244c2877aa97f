#pragma once

#include "engine/ResultTables.h"
#include "model/Scenario.h"

#include <vector>

namespace azodiva {

/// The groups that reports and graphs show: those whose name has at least two characters, in
/// group order.
std::vector<int> shownGroups(const Scenario& scenario);

/// The sum of the values at the start of year `year` of the run (an index into the tables) of
/// the Scenario's accounts whose group is `group`; 0 for a year the run did not record.
float groupValue(const ResultTables& tables, const Scenario& scenario, int year, int group);

} // namespace azodiva
