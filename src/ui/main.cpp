#include "presenters/PlannerSession.h"
#include "presenters/StartupSwitches.h"
#include "ui/MainWindow.h"
#include "ui/platform/QtFileChooser.h"
#include "ui/platform/QtLauncher.h"
#include "ui/platform/QtPrinterInfo.h"
#include "ui/platform/QtPrompter.h"

#include <QApplication>
#include <QDir>
#include <QSessionManager>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>

namespace {

/// The folder of the settings and working files: the one named on the command line, else the
/// user's data folder. Created when missing; empty when it cannot be.
QString workingFolder(const azodiva::StartupSwitches& switches) {
    const QString folder = switches.workDir.empty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : QString::fromStdString(switches.workDir);
    return QDir().mkpath(folder) ? QDir(folder).absolutePath() : QString();
}

} // namespace

int main(int argc, char** argv) {
    // Over a file-size limit a save fails with "File too large" and is reported, instead of the
    // signal ending the program with the plan unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string information =
        azodiva::informationRequested(std::vector<std::string>(argv + 1, argv + argc));
    if (!information.empty()) {
        std::fputs(information.c_str(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("azodiva");
    QApplication::setOrganizationName("Brightwater");

    std::vector<std::string> arguments;
    for (const QString& argument : QApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    const azodiva::StartupSwitches switches = azodiva::parseStartupSwitches(arguments);
    const QString folder = workingFolder(switches);
    if (folder.isEmpty()) {
        std::fprintf(stderr, "azodiva: cannot create the working folder\n");
        return 1;
    }

    azodiva::QtPrompter prompter;
    azodiva::QtFileChooser fileChooser;
    azodiva::QtLauncher launcher;
    azodiva::SystemClock clock;
    azodiva::QtPrinterInfo printer;
    azodiva::PlannerSession session({prompter, fileChooser, launcher, clock, printer},
                                    azodiva::WorkingDirectory(folder.toStdString()));
    azodiva::MainWindow window(session, {prompter, fileChooser, launcher, clock, printer},
                               switches);
    prompter.setOwner(&window);
    fileChooser.setOwner(&window);
    // Logging off asks to save like closing the window; Cancel refuses.
    QObject::connect(
        &app, &QGuiApplication::commitDataRequest, &window, [&session](QSessionManager& manager) {
            if (manager.allowsInteraction() && session.askToSave() == azodiva::Answer::Cancel)
                manager.cancel();
        });
    // A scenario named on the command line is looked up from where the program was started.
    std::string scenarioFile = switches.scenarioFile;
    if (!scenarioFile.empty())
        scenarioFile =
            QDir::current().absoluteFilePath(QString::fromStdString(scenarioFile)).toStdString();
    window.startUp(scenarioFile);
    window.show();
    return QApplication::exec();
}
