/*
 * Registers the "dump" and "build" subcommands. dump opens a scenario file and prints its fields
 * as JSON indented by two spaces. build refuses an existing OUT without --force and reads a JSON
 * file of at most 4 MiB. It turns the file into a scenario and rejects any value that a dialog
 * would have refused. It then saves the result through the same document controller that an
 * interactive "Save As" uses. Each callback stores 0 or 1 in the context's status.
 */
#include "cli/CommandList.h"
#include "cli/OpenScenario.h"
#include "cli/OutputFile.h"
#include "cli/ScenarioJson.h"
#include "cli/StreamPrompter.h"
#include "model/FileIo.h"
#include "model/LiveSettings.h"
#include "presenters/DocumentController.h"
#include "presenters/ScenarioChecks.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <ostream>

namespace azodiva {

namespace {

// Far above the largest scenario's JSON; a bigger file is not one of ours.
constexpr std::size_t kMaxJsonBytes = 4 << 20;

/// Answers Yes to the overwrite question that --force has settled in advance; every other
/// message goes on as usual.
class ForcedOverwrite : public Prompter {
public:
    explicit ForcedOverwrite(Prompter& messages) : m_messages(messages) {}
    Answer ask(const Message& message) override {
        // A message whose buttons are Ok alone is passed on to the wrapped prompter; any other,
        // such as a question with a choice, is answered Yes without asking.
        return message.buttons == MessageButtons::Ok ? m_messages.ask(message) : Answer::Yes;
    }

private:
    Prompter& m_messages;
};

int dumpScenario(const std::string& path, CommandContext& context) {
    StreamPrompter prompter(context.err);
    const auto document = openScenario(path, prompter);
    if (!document)
        return 1;
    // Only the scenario is printed; the file name openScenario also returns plays no part in the
    // JSON.
    context.out << scenarioToJson(document->scenario).dump(2) << '\n';
    return 0;
}

struct BuildOptions {
    std::string json;
    std::string out;
    bool force = false;
};

int buildScenario(const BuildOptions& options, CommandContext& context) {
    StreamPrompter messages(context.err);
    if (!OutputFile::mayWrite(options.out, options.force, {options.json}, messages))
        return 1;
    std::error_code reason;
    // One byte more than the limit is asked for, so an oversized file shows up as text longer than
    // kMaxJsonBytes without being read whole.
    const auto text = readFilePrefix(options.json, kMaxJsonBytes + 1, &reason);
    if (!text) {
        messages.error("Cannot open " + options.json + " (" + reason.message() + ")",
                       "FILE OPEN ERROR");
        return 1;
    }
    if (text->size() > kMaxJsonBytes) {
        messages.error(options.json + " is larger than 4 MiB", "JSON ERROR");
        return 1;
    }
    auto document = std::make_unique<ScenarioDocument>();
    // scenarioFromJson resets the scenario itself, so fields the JSON leaves out take the values
    // of a new scenario.
    if (const auto error = scenarioFromJson(*text, document->scenario)) {
        messages.error(error->message, "JSON ERROR");
        return 1;
    }
    // No plan the dialogs could not have made: each value meets its dialog's check.
    if (const auto refusal = firstRefusedValue(document->scenario)) {
        messages.error(refusal->field + ": " + refusal->error.text, refusal->error.caption);
        return 1;
    }
    // The live settings are taken from the scenario's own preferences, which the JSON has just
    // filled, not from the program's defaults.
    LiveSettings live = settingsFrom(document->scenario.preferences);
    NoPrinter printer;
    ForcedOverwrite forced(messages);
    // With --force the wrapper answers the save's overwrite question Yes; without it the plain
    // stream prompter gets every message.
    Prompter& prompter = options.force ? static_cast<Prompter&>(forced) : messages;
    DocumentController file(*document, live, prompter, printer, WorkingDirectory("."));
    return file.saveScenarioAs(options.out) ? 0 : 1;
}

} // namespace

void addScenarioCommands(CLI::App& app, CommandContext& context) {
    auto* dump = app.add_subcommand("dump", "Print the scenario's fields as JSON");
    // A shared_ptr keeps the path alive for the callback, which runs after this function has
    // returned.
    auto path = std::make_shared<std::string>();
    dump->add_option("SCENARIO", *path, "Scenario file (.ret)")->required();
    dump->callback([&context, path] { context.status = dumpScenario(*path, context); });

    auto* build = app.add_subcommand(
        "build", "Write a scenario file from JSON; fields left out keep their new-scenario values");
    auto options = std::make_shared<BuildOptions>();
    build->add_option("JSON", options->json, "JSON file in the form that dump prints")->required();
    build->add_option("OUT", options->out, "Scenario file to write (.ret)")->required();
    build->add_flag("--force", options->force, "Overwrite OUT when it exists");
    build->callback([&context, options] { context.status = buildScenario(*options, context); });
}

} // namespace azodiva
