#pragma once

#include "presenters/PlannerSession.h"
#include "support/PlanFixtures.h"
#include "support/ScriptedServices.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace azodiva::test {

/// A main window over a session in a fresh working folder, with scripted message answers and
/// file dialogs.
class WindowFixture : public ::testing::Test, protected ScriptedServices {
protected:
    WindowFixture() : ScriptedServices({2024, 3, 5, 15, 7, 9}) {}

    void start(const std::string& commandLineFile = "", StartupSwitches switches = {}) {
        window = std::make_unique<MainWindow>(session, services(), switches);
        window->startUp(commandLineFile);
    }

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
    PlannerSession session{services(), WorkingDirectory(dir.path())};
    std::unique_ptr<MainWindow> window;
};

} // namespace azodiva::test
