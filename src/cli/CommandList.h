#pragma once

#include "cli/Commands.h"

namespace azodiva {

// Each group of commands installs its subcommands from its own file.
void addScenarioCommands(CLI::App& app, CommandContext& context); // dump, build
void addEventCommands(CLI::App& app, CommandContext& context);    // events
void addAccountCommands(CLI::App& app, CommandContext& context);  // account delete
void addRunCommands(CLI::App& app, CommandContext& context);      // run
void addCalcCommands(CLI::App& app, CommandContext& context);     // calc
void addReportCommands(CLI::App& app, CommandContext& context);   // report, export
void addGraphCommands(CLI::App& app, CommandContext& context);    // graph

inline void addAllCommands(CLI::App& app, CommandContext& context) {
    addScenarioCommands(app, context);
    addEventCommands(app, context);
    addAccountCommands(app, context);
    addRunCommands(app, context);
    addCalcCommands(app, context);
    addReportCommands(app, context);
#ifdef AZODIVA_GRAPH_COMMAND
    addGraphCommands(app, context);
#endif
}

} // namespace azodiva
