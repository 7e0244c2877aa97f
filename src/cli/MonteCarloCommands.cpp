/*
 * Adds the "montecarlo" and "safe-spending" subcommands to the CLI11 app. Each has its own options
 * struct, which the parser fills and the subcommand's callback reads afterwards. A callback opens
 * the scenario and turns the options into MonteCarloSettings. It then runs the many-run simulation
 * or the search for a safe withdrawal amount and writes the outcome to the context's output
 * stream. Problems are shown on the error stream through a StreamPrompter, and the exit status is
 * left in context.status: 0 on success, 1 on any reported failure.
 */
#include "cli/CommandList.h"
#include "cli/MonteCarloTable.h"
#include "cli/OpenScenario.h"
#include "cli/OutputFile.h"
#include "cli/StreamPrompter.h"
#include "montecarlo/MonteCarlo.h"
#include "montecarlo/SafeSpending.h"
#include "platform/Clock.h"
#include "text/MoneyText.h"

#ifdef AZODIVA_GRAPH_COMMAND
#include "cli/FanChartFile.h"
#include "cli/PictureFile.h"
#endif

#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace azodiva {

namespace {

// The defaults here are the ones CLI11 shows as captured defaults. `event` stays 0 until --event
// is given and counts from 1. `target` is a percentage.
struct MonteCarloOptions {
    std::string scenario;
    int runs = 1000;
    std::string mode = "accounts";
    std::optional<std::uint32_t> seed;
    int threads = 0;
    std::string csv;
    std::string fan;
    int event = 0;
    double target = 90;
};

// Any mode other than "groups" gives account rates, and the option check admits only the two
// names. Without --seed, the clock's seconds truncated to 32 bits seed the runs, so unseeded runs
// started within the same second repeat each other. A `threads` of 0 is passed on when --threads
// is absent.
MonteCarloSettings settingsOf(const MonteCarloOptions& options, const Clock& clock) {
    MonteCarloSettings settings;
    settings.runs = options.runs;
    settings.rates = options.mode == "groups" ? RandomRates::Groups : RandomRates::Accounts;
    settings.seed = options.seed.value_or(static_cast<std::uint32_t>(clock.secondsSinceEpoch()));
    settings.threads = options.threads;
    return settings;
}

// The comma-separated table is built in memory and then handed whole to OutputFile::write, which
// replaces the file.
bool writeCsv(const std::string& path, const MonteCarloResult& result, Prompter& prompter) {
    std::ostringstream table;
    writePercentileTable(table, result, ',');
    return OutputFile::write(path, table.str(), prompter);
}

// The success line and the tab-separated table reach standard output before the CSV is written, so
// they are printed even when the CSV write fails and the status is 1.
int runMonteCarloCommand(const MonteCarloOptions& options, CommandContext& context) {
    StreamPrompter prompter(context.err);
    const auto document = openScenario(options.scenario, prompter);
    if (!document)
        return 1;
    SystemClock clock;
    const MonteCarloResult result =
        runMonteCarlo(document->scenario, settingsOf(options, clock), clock);

    context.out << successRateLine(result) << '\n';
    writePercentileTable(context.out, result, '\t');
    if (!options.csv.empty() && !writeCsv(options.csv, result, prompter))
        return 1;
#ifdef AZODIVA_GRAPH_COMMAND
    // The chart's second title line reads, for 1000 runs in groups mode, "<success line> over 1000
    // runs with random group rates". The chart is built even when no --fan path was given.
    const FanChart chart{result.percentiles,
                         {"File: " + document->fileName,
                          successRateLine(result) + " over " + std::to_string(result.runs) +
                              " runs with random " +
                              (options.mode == "groups" ? "group" : "account") + " rates"}};
    if (!options.fan.empty() && !writeFanChartFile(options.fan, chart, prompter))
        return 1;
#endif
    return 0;
}

int runSafeSpendingCommand(const MonteCarloOptions& options, CommandContext& context) {
    StreamPrompter prompter(context.err);
    const auto document = openScenario(options.scenario, prompter);
    if (!document)
        return 1;
    // --event counts from 1, so --event 3 selects the event at index 2. The refusal check rejects
    // an unsuitable event before any runs are made.
    const int eventIndex = options.event - 1;
    if (const auto refusal = safeSpendingRefusal(document->scenario, eventIndex)) {
        prompter.error(*refusal, "EVENT ERROR");
        return 1;
    }
    SystemClock clock;
    const SafeSpendingResult safe = findSafeSpending(document->scenario, eventIndex, options.target,
                                                     settingsOf(options, clock), clock);
    const MonteCarloResult& at = safe.atAmount;
    // Without a safe amount, the shortfall message is drawn from the runs at the last amount tried
    // and from the target.
    if (!safe.found) {
        prompter.error(safeSpendingShortfall(at, options.target), "SAFE SPENDING");
        return 1;
    }
    context.out << "Safe yearly amount: " << money(static_cast<float>(safe.amount)) << ' '
                << successOverRuns(at) << '\n';
    return 0;
}

// The options that every command of many runs shares.
void addMonteCarloOptions(CLI::App& command, MonteCarloOptions& options) {
    // --runs admits 1 to 10,000,000, and --threads admits 1 to 256. --seed may be left out, which
    // keeps the optional empty so settingsOf takes the clock.
    command.add_option("SCENARIO", options.scenario, "Scenario file (.ret)")->required();
    command.add_option("--runs", options.runs, "Number of runs")
        ->capture_default_str()
        ->check(CLI::Range(1, 10'000'000));
    command.add_option("--mode", options.mode, "Random account rates or random group rates")
        ->capture_default_str()
        ->check(CLI::IsMember({"accounts", "groups"}));
    command.add_option("--seed", options.seed, "Seed of the runs (default: clock)");
    command.add_option("--threads", options.threads, "Threads (default: every core)")
        ->check(CLI::Range(1, 256));
}

} // namespace

void addMonteCarloCommands(CLI::App& app, CommandContext& context) {
    auto* command = app.add_subcommand("montecarlo", "Run a scenario many times with random rates");
    // The options are held by shared_ptr so that the callback lambda keeps them alive after this
    // function returns. The callback runs only after CLI11 has parsed the command line into them.
    auto options = std::make_shared<MonteCarloOptions>();
    addMonteCarloOptions(*command, *options);
    command->add_option("--csv", options->csv, "Also write the table, comma-separated, here");
#ifdef AZODIVA_GRAPH_COMMAND
    command->add_option("--fan", options->fan, "Paint the fan chart of net worth here")
        ->check(pictureFileValidator());
#endif
    // The context is captured by reference and must outlive the parse that fires this callback.
    command->callback(
        [&context, options] { context.status = runMonteCarloCommand(*options, context); });

    auto* safe = app.add_subcommand(
        "safe-spending",
        "Find the largest yearly amount of a withdrawal that meets a success rate");
    // Safe-spending gets its own struct, so values parsed for one subcommand never reach the
    // other.
    auto safeOptions = std::make_shared<MonteCarloOptions>();
    addMonteCarloOptions(*safe, *safeOptions);
    safe->add_option("--event", safeOptions->event, "Number of the withdrawal event (from 1)")
        ->required();
    safe->add_option("--target", safeOptions->target, "Success rate to reach, in %")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 100.0));
    safe->callback([&context, safeOptions] {
        context.status = runSafeSpendingCommand(*safeOptions, context);
    });
}

} // namespace azodiva
