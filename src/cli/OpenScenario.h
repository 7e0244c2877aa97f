#pragma once

#include "model/ScenarioDocument.h"
#include "platform/Prompter.h"

#include <memory>
#include <string>

namespace azodiva {

/// Loads a scenario file as the planner's Open command does. A file that cannot be opened, or
/// is not a scenario, is reported through the prompter ("CAPTION: text" on the command line)
/// and gives nothing.
std::unique_ptr<ScenarioDocument> openScenario(const std::string& path, Prompter& prompter);

} // namespace azodiva
