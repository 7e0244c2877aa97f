#include "cli/CommandList.h"
#include "cli/OpenScenario.h"
#include "cli/StreamPrompter.h"
#include "engine/EventDescriptions.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

namespace azodiva {

namespace {

/// The description lines in file form: one per line, no list rows.
class StreamDescriptionSink : public DescriptionSink {
public:
    explicit StreamDescriptionSink(std::ostream& out) : m_out(out) {}
    int addDescriptionLine(std::string_view text) override {
        m_out << text << '\n';
        return 0;
    }

private:
    std::ostream& m_out;
};

int listEvents(const std::string& path, CommandContext& context) {
    StreamPrompter prompter(context.err);
    const auto document = openScenario(path, prompter);
    if (!document)
        return 1;
    StreamDescriptionSink sink(context.out);
    describeEvents(document->scenario, sink);
    return 0;
}

} // namespace

void addEventCommands(CLI::App& app, CommandContext& context) {
    auto* events = app.add_subcommand("events", "Print the event description lines");
    auto path = std::make_shared<std::string>();
    events->add_option("SCENARIO", *path, "Scenario file (.ret)")->required();
    events->callback([&context, path] { context.status = listEvents(*path, context); });
}

} // namespace azodiva
