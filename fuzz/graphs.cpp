// Any bytes the scenario reader accepts, run, and each of its graphs painted into an image:
// the painting reads only what the run's tables hold.
#include "FuzzPlan.h"
#include "graphs/InformationLines.h"
#include "graphs/ZoomWindow.h"
#include "render/GraphPainter.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace azodiva;

constexpr GraphKind kKinds[] = {GraphKind::NetWorth, GraphKind::IncomingOutgoing,
                                GraphKind::Incoming, GraphKind::Outgoing,
                                GraphKind::Accounts, GraphKind::Groups};

void paintEveryGraph(const GraphSource& source, std::size_t seed) {
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QImage image(320, 240, QImage::Format_RGB32);
    for (int overview = 0; overview < 2; ++overview) {
        for (const GraphKind kind : kKinds) {
            PaneView view;
            view.overview = overview == 1;
            view.state.graphKind = kind;
            setChartStyle(view.state, static_cast<ChartStyle>(seed % 3));
            showAllYears(view.state, source.tables);
            image.fill(Qt::white);
            QPainter painter(&image);
            GraphPainter(painter, source, font, PaintTarget::Screen).paint(image.rect(), view);
            // The pie of a year picked by the input, which may lie outside the run.
            view.state.pieSource = static_cast<int>(kind);
            view.state.graphKind = GraphKind::Pie;
            view.state.selectedYear = static_cast<int>(seed % 130) - 5;
            GraphPainter(painter, source, font, PaintTarget::Print).paint(image.rect(), view);
            if (view.overview)
                break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto scenario = fuzz::decodedPlan(data, size);
    if (!scenario)
        return 0;
    // A screen run without working files writes nothing, so no folder is needed.
    fuzz::FuzzRun fuzzRun(*scenario, static_cast<std::uint32_t>(size),
                          WorkingDirectory("/nonexistent"));
    fuzzRun.run.outputs().workingFiles = false;
    fuzzRun.run.runSimulation(RunMode::Screen);
    const GraphSource source{fuzzRun.run.results().tables(), *scenario,
                             informationLines(*scenario, "fuzz.ret", fuzzRun.clock.now())};
    paintEveryGraph(source, size);
    return 0;
}
