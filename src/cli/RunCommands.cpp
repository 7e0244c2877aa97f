/*
 * Registers the "run" subcommand, whose parsed options fill a shared RunOptions that the callback
 * later hands to runScenario. runScenario checks that the results file may be written, opens the
 * scenario and seeds the random generator from --seed or else the clock. It then copies the flags
 * into the run's switches and runs in Save mode. The results text goes to the chosen file, or to
 * standard output without --out. The exit status is left in the context: 0 when the run completes,
 * else 1.
 */
#include "cli/CommandList.h"
#include "cli/OpenScenario.h"
#include "cli/OutputFile.h"
#include "cli/StreamPrompter.h"
#include "engine/SimulationRun.h"
#include "platform/Clock.h"
#include "platform/ScriptedFileChooser.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace azodiva {

namespace {

// Filled by CLI11 while parsing; seed stays empty unless --seed is given, and then the clock seeds
// the run.
struct RunOptions {
    std::string scenario;
    std::string out;
    std::string dir = ".";
    bool detailed = false;
    bool accounts = false;
    bool summary = false;
    bool randomAccounts = false;
    bool randomGroups = false;
    std::optional<std::uint32_t> seed;
    bool force = false;
};

// Runs the plan as the Results folder's "Save" does: the results text to a file (here the one
// given, else standard output), the working files into the working folder.
int runScenario(const RunOptions& options, CommandContext& context) {
    StreamPrompter prompter(context.err);
    // The overwrite check only applies when --out names a file; writing to standard output needs
    // no check.
    if (!options.out.empty() &&
        !OutputFile::mayWrite(options.out, options.force, {options.scenario}, prompter))
        return 1;
    const auto document = openScenario(options.scenario, prompter);
    if (!document)
        return 1;
    // The chooser is scripted only with --out; without it the results text is pointed at
    // context.out further down.
    ScriptedFileChooser chooser;
    if (!options.out.empty())
        chooser.script(options.out);
    SystemClock clock;
    // Without --seed the clock's seconds, cut to 32 bits, become the seed, so two runs started in
    // the same second draw the same numbers.
    RandomGenerator random(
        options.seed.value_or(static_cast<std::uint32_t>(clock.secondsSinceEpoch())));
    SimulationRun run(document->scenario, random,
                      RunEnvironment{prompter, chooser, clock, WorkingDirectory(options.dir)});
    run.outputs().scenarioFileName = document->fileName;
    RunSwitches& switches = run.switches();
    // Each switch is set before runSimulation, which reads them during the run; setting them
    // afterwards would have no effect.
    switches.noSectionMarker = true;
    switches.detailedResults = options.detailed;
    switches.showAccounts = options.accounts;
    switches.summaryInResults = options.summary;
    switches.accountRandomRates = options.randomAccounts;
    switches.groupRandomRates = options.randomGroups;
    if (options.out.empty())
        run.outputs().resultsText = &context.out;
    return run.runSimulation(RunMode::Save) == RunOutcome::Completed ? 0 : 1;
}

} // namespace

void addRunCommands(CLI::App& app, CommandContext& context) {
    auto* command = app.add_subcommand("run", "Run a scenario and write its results");
    // The options live in a shared_ptr copied into the callback, because CLI11 runs the callback
    // after this function has returned.
    auto options = std::make_shared<RunOptions>();
    command->add_option("SCENARIO", options->scenario, "Scenario file (.ret)")->required();
    command->add_option("--out", options->out, "Results file (standard output without it)");
    command->add_flag("--force", options->force, "Replace an existing results file");
    command->add_flag("--detailed", options->detailed, "Show detailed results");
    command->add_flag("--accounts", options->accounts, "Show the accounts at each year's end");
    command->add_flag("--summary", options->summary, "The year's summary in the results");
    auto* randomAccounts =
        command->add_flag("--random-accounts", options->randomAccounts, "Random account rates");
    auto* randomGroups =
        command->add_flag("--random-groups", options->randomGroups, "Random group rates");
    // Random account rates and random group rates cannot both be asked for; CLI11 rejects the pair
    // while parsing.
    randomAccounts->excludes(randomGroups);
    command->add_option("--seed", options->seed, "Seed of the random generator (default: clock)");
    command->add_option("--dir", options->dir, "Folder of the working files")
        ->capture_default_str();
    command->callback([&context, options] { context.status = runScenario(*options, context); });
}

} // namespace azodiva
