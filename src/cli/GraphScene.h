#pragma once

#include "cli/Commands.h"
#include "platform/Prompter.h"
#include "render/PaintContext.h"
#include "render/PaneView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace azodiva {

/// The graph a command paints: its kind ("net-worth", ..., "summary"), chart style and pie.
struct GraphChoice {
    std::string kind;
    std::string style = "bars";
    std::optional<int> pieAge;
};

/// What a command does with the graph; false when it failed (reported).
using GraphUse = std::function<bool(const GraphSource& source, PaneView& view, Prompter& prompter)>;

/// Runs the scenario, sets the chosen graph up and hands it to `use` with a GUI application
/// in place. Returns the exit status.
int withGraph(const GraphChoice& choice, const std::string& scenario, CommandContext& context,
              const GraphUse& use);

std::vector<std::string> graphKindNames();

/// The options "--style" and "--pie" of a graph command.
void addGraphChoiceOptions(CLI::App& command, GraphChoice& choice);

} // namespace azodiva
