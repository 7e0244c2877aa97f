// The planner's start-up on the example plan, up to the first paint of its window: the settings
// files, opening and running the plan, building menus, toolbar and folders, and painting.
#include "platform/ScriptedFileChooser.h"
#include "platform/ScriptedPrompter.h"
#include "presenters/PlannerSession.h"
#include "ui/MainWindow.h"
#include "ui/platform/QtLauncher.h"
#include "ui/platform/QtPrinterInfo.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

/// Notes the first paint of the window.
class PaintWatch : public QObject {
public:
    // Set on the first Paint event and never reset; each iteration uses a new PaintWatch.
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        // Forwards to the base filter so that the window still receives the event.
        return QObject::eventFilter(watched, event);
    }
};

// Each iteration opens a new copy of the example in its own temporary folder, so nothing the
// session writes carries over. The copy and the teardown are left out of the timing. Objects
// declared in the loop body, including the window and the temporary folder, are destroyed after
// timing resumes.
void startupToFirstPaint(benchmark::State& state) {
    const std::filesystem::path example =
        std::filesystem::path(AZODIVA_SOURCE_DIR) / "examples" / "example.ret";
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const std::filesystem::path plan =
            std::filesystem::path(dir.path().toStdString()) / "p.ret";
        std::filesystem::copy_file(example, plan);
        state.ResumeTiming();

        azodiva::ScriptedPrompter prompter;
        azodiva::ScriptedFileChooser chooser;
        azodiva::QtLauncher launcher;
        azodiva::SystemClock clock;
        azodiva::QtPrinterInfo printer;
        const azodiva::PlannerServices services{prompter, chooser, launcher, clock, printer};
        azodiva::PlannerSession session(services,
                                        azodiva::WorkingDirectory(dir.path().toStdString()));
        azodiva::MainWindow window(session, services, {});
        PaintWatch watch;
        window.installEventFilter(&watch);
        window.startUp(plan.string());
        window.show();
        // Handles events for at most 10 ms at a time until the first paint arrives; if the window
        // is never painted, this loop does not end.
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::AllEvents, 10);

        state.PauseTiming();
        window.removeEventFilter(&watch);
        window.close();
        state.ResumeTiming();
    }
}
// Repeats for at least 2 seconds of measured time.
BENCHMARK(startupToFirstPaint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

// QApplication rather than QGuiApplication, because MainWindow is a widget.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
