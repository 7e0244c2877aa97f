#include "cli/CommandList.h"

#include <CLI/CLI.hpp>

namespace azodiva {

void addScenarioCommands(CLI::App& app, CommandContext& context) {
    (void)app;
    (void)context;
}

} // namespace azodiva
