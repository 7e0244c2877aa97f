// A repaint of the graph pane for the largest plan the model allows: 50 accounts in ten
// groups over 100 years, painted into an image as the window paints its pane.
#include "engine/SimulationRun.h"
#include "graphs/InformationLines.h"
#include "graphs/ZoomWindow.h"
#include "model/FixedText.h"
#include "platform/FixedClock.h"
#include "platform/ScriptedFileChooser.h"
#include "platform/ScriptedPrompter.h"
#include "render/GraphPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace azodiva {
namespace {

/// Every account of every type and group, and a deposit into each, so that every series and
/// every flow has values in every year.
std::unique_ptr<Scenario> largestGraphPlan() {
    // Each account slot i is paired with event slot i, which holds a deposit into that account
    // every year from 21 to 120.
    auto s = std::make_unique<Scenario>();
    newScenario(*s);
    s->initial.startAge = 21;
    s->initial.endAge = 120;
    for (int g = 0; g < kMaxGroups; ++g)
        setFieldText(s->groups.groupName[g], "Group " + std::to_string(g + 1));
    for (int i = 0; i < kMaxAccounts; ++i) {
        Account& account = s->accountTable.accounts[i];
        setFieldText(account.name, "Account " + std::to_string(i + 1));
        setFieldText(account.accessOrder, std::to_string(i + 1));
        account.accountType = static_cast<std::int16_t>(i % kAccountTypeCount);
        account.groupIndex = static_cast<std::int16_t>(i % kMaxGroups);
        // Account i holds 2000 * (i + 1), so account 50 starts with 100000. Rates cycle from 0 to
        // 5, and access orders run from 1 to 50 without repeats.
        account.initialAmount = 2000.0f * static_cast<float>(i + 1);
        account.rate = static_cast<float>(i % 6);
        assignAccountId(*s, i);
        Event& deposit = s->events[i];
        clearEvent(deposit);
        deposit.type = Deposit;
        deposit.startAge = 21;
        deposit.endAge = 120;
        deposit.amount = 100.0f * static_cast<float>(i + 1);
        deposit.accountId = s->accountTable.accounts[i].accountId;
    }
    // Only the first 50 event slots hold deposits, one for each account.
    s->eventsInUse = kMaxAccounts;
    recomputeInitialTotals(*s);
    return s;
}

// Members are initialised in declaration order before the constructor body runs, so the plan, the
// clock and the seed are ready when the simulation starts. The run happens once per benchmark,
// outside the timed loop.
struct PaintBench {
    PaintBench() {
        SimulationRun run(*plan, random,
                          RunEnvironment{prompter, chooser, clock, WorkingDirectory()});
        // With working files off, the run writes nothing to disk, so the default working directory
        // is enough.
        run.outputs().workingFiles = false;
        if (run.runSimulation(RunMode::Screen) != RunOutcome::Completed)
            throw std::runtime_error("the largest plan did not run");
        // The run is local to the constructor, so the tables are built into an object that
        // outlives it.
        tables = std::make_unique<ResultTables>(run.results().tables());
        // Sets the view's year range from the tables; it must follow the run, which fills them.
        showAllYears(view.state, *tables);
    }

    /// One repaint of the pane, as large as a maximised window on a common screen.
    void paint() {
        QPainter painter(&image);
        // The information lines are rebuilt on every paint, so their cost is part of each timing.
        // The fixed clock keeps them the same from one repaint to the next.
        const GraphSource source{*tables, *plan,
                                 informationLines(*plan, "largest.ret", clock.now())};
        benchmark::DoNotOptimize(
            GraphPainter(painter, source, QFont("DejaVu Sans", 9), PaintTarget::Screen)
                .paint(image.rect(), view));
    }

    std::unique_ptr<Scenario> plan = largestGraphPlan();
    ScriptedPrompter prompter;
    ScriptedFileChooser chooser;
    FixedClock clock{LocalDateTime{2024, 3, 5, 15, 7, 9}, 0};
    RandomGenerator random{1};
    std::unique_ptr<ResultTables> tables;
    PaneView view;
    QImage image{1600, 1000, QImage::Format_RGB32};
};

// Each variant builds its own PaintBench, so the graph kind and chart style are set before any
// timed repaint.
void BM_RepaintYearGraph(benchmark::State& state, GraphKind kind, ChartStyle style) {
    PaintBench bench;
    bench.view.state.graphKind = kind;
    setChartStyle(bench.view.state, style);
    for (auto _ : state)
        bench.paint();
}
BENCHMARK_CAPTURE(BM_RepaintYearGraph, netWorthBars, GraphKind::NetWorth, ChartStyle::Bars)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepaintYearGraph, accounts3d, GraphKind::Accounts,
                  ChartStyle::ThreeDimensionalBars)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RepaintYearGraph, groupsLines, GraphKind::Groups, ChartStyle::Lines)
    ->Unit(benchmark::kMillisecond);

void BM_RepaintSummary(benchmark::State& state) {
    PaintBench bench;
    bench.view.overview = true;
    for (auto _ : state)
        bench.paint();
}
BENCHMARK(BM_RepaintSummary)->Unit(benchmark::kMillisecond);

void BM_RepaintPie(benchmark::State& state) {
    PaintBench bench;
    bench.view.state.graphKind = GraphKind::Pie;
    // A pie of the accounts for year index 50, which falls inside the 100-year run.
    bench.view.state.pieSource = static_cast<int>(GraphKind::Accounts);
    bench.view.state.selectedYear = 50;
    for (auto _ : state)
        bench.paint();
}
BENCHMARK(BM_RepaintPie)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace azodiva

// Uses the offscreen platform unless one is already set. The QGuiApplication must exist before the
// benchmarks run, because fonts and painting onto a QImage need it.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
