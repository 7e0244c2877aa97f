#pragma once

#include "cli/Commands.h"

namespace azodiva {

// Each group of commands installs its subcommands from its own file.
void addScenarioCommands(CLI::App& app, CommandContext& context);   // dump, build
void addEventCommands(CLI::App& app, CommandContext& context);      // events
void addRunCommands(CLI::App& app, CommandContext& context);        // run
void addCalcCommands(CLI::App& app, CommandContext& context);       // calc
void addReportCommands(CLI::App& app, CommandContext& context);     // report, export
void addGraphCommands(CLI::App& app, CommandContext& context);      // graph
void addCompareCommands(CLI::App& app, CommandContext& context);    // compare
void addMonteCarloCommands(CLI::App& app, CommandContext& context); // montecarlo, safe-spending
void addDialogCommands(CLI::App& app, CommandContext& context);     // dialog
void addPrintCommands(CLI::App& app, CommandContext& context);      // print
void addAccountCommands(CLI::App& app, CommandContext& context);    // account delete
void addImportCommands(CLI::App& app, CommandContext& context);     // import new, import update

inline void addAllCommands(CLI::App& app, CommandContext& context) {
    addScenarioCommands(app, context);
    addEventCommands(app, context);
    addAccountCommands(app, context);
    addImportCommands(app, context);
    addRunCommands(app, context);
    addCalcCommands(app, context);
    addReportCommands(app, context);
    addDialogCommands(app, context);
    addMonteCarloCommands(app, context);
#ifdef AZODIVA_GRAPH_COMMAND
    addGraphCommands(app, context);
    addCompareCommands(app, context);
    addPrintCommands(app, context);
#endif
}

} // namespace azodiva
