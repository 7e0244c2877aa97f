#pragma once

#include "platform/FixedClock.h"
#include "platform/RecordingLauncher.h"
#include "platform/ScriptedFileChooser.h"
#include "platform/ScriptedPrompter.h"
#include "presenters/PlannerSession.h"
#include "support/PlanFixtures.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace azodiva::test {

/// A main window over a session in a fresh working folder, with scripted message answers and
/// file dialogs.
class WindowFixture : public ::testing::Test {
protected:
    void start(const std::string& commandLineFile = "", StartupSwitches switches = {}) {
        window = std::make_unique<MainWindow>(session, services(), switches);
        window->startUp(commandLineFile);
    }

    PlannerServices services() { return {prompter, chooser, launcher, clock, printer}; }

    /// A copy of the bundled example plan in the working folder.
    std::string exampleCopy(const std::string& name = "example.ret") {
        const auto copy = dir.file(name);
        std::filesystem::copy_file(std::string(AZODIVA_SOURCE_DIR) + "/examples/example.ret", copy,
                                   std::filesystem::copy_options::overwrite_existing);
        return copy.string();
    }

    /// Lets queued events (deferred deletes, layouts, paints) run.
    static void settle() { QApplication::processEvents(); }

    TempDir dir;
    ScriptedPrompter prompter;
    ScriptedFileChooser chooser;
    RecordingLauncher launcher;
    FixedClock clock{{2024, 3, 5, 15, 7, 9}};
    NoPrinter printer;
    PlannerSession session{services(), WorkingDirectory(dir.path())};
    std::unique_ptr<MainWindow> window;
};

} // namespace azodiva::test
