/*
 * Makes the off-screen Qt application that painting needs, and keeps every Qt message except
 * critical and fatal ones off standard error.
 */
#include "cli/GuiApplication.h"

#include <cstdio>

namespace azodiva {

namespace {

void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

std::unique_ptr<QGuiApplication> makeGuiApplication() {
    if (QGuiApplication::instance())
        return nullptr;
    // A non-empty QT_QPA_PLATFORM from the environment is kept; only an unset or empty one becomes
    // "offscreen".
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQtMessages);
    // These are static because QGuiApplication requires argc and argv to stay valid for as long as
    // it exists.
    static int argc = 1;
    static char name[] = "azodiva-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace azodiva
