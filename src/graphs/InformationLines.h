#pragma once

#include "model/Scenario.h"
#include "platform/Clock.h"

#include <array>
#include <string>
#include <string_view>

namespace azodiva {

/// The three information lines under a graph, as the run heads the plot file with them:
/// "File: " with the scenario's file name, "Date: " and "Time: " with the moment of the run.
/// Each is replaced by the matching report title when that title is in use.
std::array<std::string, 3> informationLines(const Scenario& scenario,
                                            std::string_view scenarioFileName,
                                            const LocalDateTime& runTime);

} // namespace azodiva
