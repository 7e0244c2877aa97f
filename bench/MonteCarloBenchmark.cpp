// Monte Carlo of 10,000 runs and a safe-spending search, on the example plan and the largest
// plan the model allows, statistics included. Times are wall clock with the CPU time of the
// whole process beside them; "peak_MB" is the process's peak resident memory so far.
#include "BenchmarkPlans.h"
#include "montecarlo/SafeSpending.h"
#include "platform/FixedClock.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace azodiva {
namespace {

const FixedClock kClock{LocalDateTime{2024, 3, 5, 15, 7, 9}, 0};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void BM_MonteCarlo(benchmark::State& state, PlanMaker makePlan) {
    const auto plan = makePlan();
    MonteCarloSettings settings;
    settings.runs = static_cast<int>(state.range(0));
    settings.threads = 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(runMonteCarlo(*plan, settings, kClock).successes);
    state.counters["peak_MB"] = peakMegabytes();
}
// The largest plan first, so that its peak is not the example's.
BENCHMARK_CAPTURE(BM_MonteCarlo, largest, largestPlan)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_MonteCarlo, example, examplePlan)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// "Retirement Living", the example's smart withdrawal, with 1,000 runs per step.
void BM_SafeSpending(benchmark::State& state) {
    const auto plan = examplePlan();
    MonteCarloSettings settings;
    settings.runs = 1000;
    settings.threads = 2;
    for (auto _ : state)
        benchmark::DoNotOptimize(findSafeSpending(*plan, 9, 90, settings, kClock).amount);
}
BENCHMARK(BM_SafeSpending)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
} // namespace azodiva

BENCHMARK_MAIN();
