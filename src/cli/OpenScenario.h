#pragma once

#include "model/ScenarioDocument.h"
#include "platform/Prompter.h"

#include <memory>
#include <string>

namespace azodiva {

struct LiveSettings;

/// Loads a scenario file as the planner's Open command does. A file that cannot be opened, or
/// is not a scenario, is reported through the prompter ("CAPTION: text" on the command line)
/// and gives nothing.
std::unique_ptr<ScenarioDocument> openScenario(const std::string& path, Prompter& prompter);

/// The settings a save copies into the Preferences block, taken from that block so that the file
/// keeps what it held.
LiveSettings settingsFrom(const Preferences& preferences);

/// Saves an edited plan over the file it was opened from; a failure is reported.
bool saveEditedScenario(ScenarioDocument& document, Prompter& prompter);

} // namespace azodiva
