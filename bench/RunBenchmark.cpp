// Runs of the largest plan the model allows (50 accounts, 120 events of every kind, 99 years)
// and of the bundled example plan.
#include "BenchmarkPlans.h"
#include "engine/SimulationRun.h"
#include "platform/Clock.h"
#include "platform/FixedClock.h"
#include "platform/ScriptedFileChooser.h"
#include "platform/ScriptedPrompter.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace azodiva {
namespace {

struct Bench {
    explicit Bench(PlanMaker makePlan)
        : plan(makePlan()), dir(std::filesystem::temp_directory_path() / "azodiva-run-benchmark") {
        std::filesystem::create_directories(dir);
    }
    ~Bench() { std::filesystem::remove_all(dir); }

    std::unique_ptr<Scenario> plan;
    std::filesystem::path dir;
    ScriptedPrompter prompter;
    ScriptedFileChooser chooser;
    FixedClock clock{LocalDateTime{2024, 3, 5, 15, 7, 9}, 0};
    RandomGenerator random{1};
};

// Every output on: the results file, the line files, the plot file and the export file, with
// detailed results, the account blocks, the summaries and random account rates.
void BM_FullRunWritingEveryFile(benchmark::State& state, PlanMaker makePlan) {
    Bench bench(makePlan);
    std::ofstream exportFile(bench.dir / "export.qve");
    SimulationRun run(
        *bench.plan, bench.random,
        RunEnvironment{bench.prompter, bench.chooser, bench.clock, WorkingDirectory(bench.dir)});
    run.outputs().scenarioFileName = "largest.ret";
    RunSwitches& switches = run.switches();
    switches.detailedResults = true;
    switches.showAccounts = true;
    switches.summaryInResults = true;
    switches.accountRandomRates = true;
    run.outputs().exportStream = &exportFile;
    for (auto _ : state) {
        bench.chooser.script(bench.dir / "results.sch");
        benchmark::DoNotOptimize(run.runSimulation(RunMode::Save));
    }
}
BENCHMARK_CAPTURE(BM_FullRunWritingEveryFile, largest, largestPlan)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullRunWritingEveryFile, example, examplePlan)->Unit(benchmark::kMillisecond);

// Every output off: the run of batch and Monte Carlo work.
void BM_SilentRun(benchmark::State& state, PlanMaker makePlan) {
    Bench bench(makePlan);
    SimulationRun run(
        *bench.plan, bench.random,
        RunEnvironment{bench.prompter, bench.chooser, bench.clock, WorkingDirectory(bench.dir)});
    run.outputs().workingFiles = false;
    run.switches().accountRandomRates = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(run.runSimulation(RunMode::Screen));
}
BENCHMARK_CAPTURE(BM_SilentRun, largest, largestPlan)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SilentRun, example, examplePlan)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace azodiva
