/*
 * Registers "events", which prints every event description line of a scenario, and "event copy"
 * and "event delete", which change one event and rewrite the scenario file. Each opens the file
 * through openScenario and reports problems through a StreamPrompter on the error stream. The
 * editing path maps the one-based place to a slot, checks the event limit for a copy, applies the
 * change and then saves. The status is 1 after any reported failure and 0 otherwise.
 */
#include "cli/CommandList.h"
#include "cli/OpenScenario.h"
#include "cli/StreamPrompter.h"
#include "engine/EventDescriptions.h"
#include "presenters/ScenarioEditing.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <ostream>

namespace azodiva {

namespace {

/// The description lines in file form: one per line, no list rows.
class StreamDescriptionSink : public DescriptionSink {
public:
    explicit StreamDescriptionSink(std::ostream& out) : m_out(out) {}
    // Each line goes out as plain text with a newline; the returned value is always 0.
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

/// `event copy` and `event delete`: the Scenario folder's Copy (without its dialog) and Delete on
/// the event at place N, saved into the plan's file.
int editEventList(const std::string& path, int place, bool copy, CommandContext& context) {
    StreamPrompter prompter(context.err);
    const auto document = openScenario(path, prompter);
    if (!document)
        return 1;
    Scenario& scenario = document->scenario;
    // A negative slot means no event sits at that place in the Scenario folder.
    const int slot = slotOfPlace(scenario, place);
    if (slot < 0) {
        prompter.error("The scenario has no event " + std::to_string(place) + ".", "EVENT ERROR");
        return 1;
    }
    // The limit is checked before copying, so the refusal carries its own message rather than the
    // general copy error.
    if (copy && eventLimitReached(scenario)) {
        showFieldError(prompter, eventLimitRefusal());
        return 1;
    }
    const bool done = copy ? appendCopy(scenario, slot) : deleteEvent(*document, slot);
    if (!done) {
        prompter.error(copy ? "This event cannot be copied." : "This event cannot be deleted.",
                       "EVENT ERROR");
        return 1;
    }
    // The file is rewritten only after the copy or delete succeeded; a failed save gives status 1.
    return saveEditedScenario(*document, prompter) ? 0 : 1;
}

} // namespace

void addEventCommands(CLI::App& app, CommandContext& context) {
    auto* events = app.add_subcommand("events", "Print the event description lines");
    auto path = std::make_shared<std::string>();
    events->add_option("SCENARIO", *path, "Scenario file (.ret)")->required();
    events->callback([&context, path] { context.status = listEvents(*path, context); });

    auto* event = app.add_subcommand("event", "Copy or delete one event of a scenario");
    event->require_subcommand(1);
    // One loop builds both subcommands. Each gets its own shared plan and place, so its callback,
    // which runs after parsing, reads the values CLI11 filled in.
    for (const bool copy : {true, false}) {
        auto* action = event->add_subcommand(
            copy ? "copy" : "delete",
            copy ? "Append a copy of event N (1 = the Scenario folder's first event)"
                 : "Delete event N (1 = the Scenario folder's first event)");
        auto plan = std::make_shared<std::string>();
        auto place = std::make_shared<int>(0);
        action->add_option("SCENARIO", *plan, "Scenario file (.ret), rewritten")->required();
        action->add_option("N", *place, "The event's place in the Scenario folder")->required();
        action->callback([&context, plan, place, copy] {
            context.status = editEventList(*plan, *place, copy, context);
        });
    }
}

} // namespace azodiva
