#pragma once

#include "cli/Commands.h"

namespace azodiva {

// Each group of commands installs its subcommands from its own file.
void addScenarioCommands(CLI::App& app, CommandContext& context); // dump, build

inline void addAllCommands(CLI::App& app, CommandContext& context) {
    addScenarioCommands(app, context);
}

} // namespace azodiva
