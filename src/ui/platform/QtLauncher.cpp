/*
 * Implements the launcher with Qt. Programs are looked up on the search path and started detached,
 * and links go to QDesktopServices. Each call maps its outcome to NotInstalled, Started or Failed.
 */
#include "ui/platform/QtLauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace azodiva {

LaunchResult QtLauncher::startProgram(std::string_view program, std::string_view argument) {
    const QString name = QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size()));
    QString path = QStandardPaths::findExecutable(name);
    // Programs carry no ".exe" where the desktop is not Windows.
    if (path.isEmpty() && name.endsWith(".exe", Qt::CaseInsensitive))
        path = QStandardPaths::findExecutable(name.chopped(4));
    // Neither name was found, so no start is attempted: "setup.exe" is tried, then "setup".
    if (path.isEmpty())
        return LaunchResult::NotInstalled;
    QStringList arguments;
    // An empty argument passes none, rather than an empty string.
    if (!argument.empty())
        arguments << QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size()));
    return QProcess::startDetached(path, arguments) ? LaunchResult::Started : LaunchResult::Failed;
}

LaunchResult QtLauncher::openUrl(std::string_view url) {
    const QUrl link(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())));
    return QDesktopServices::openUrl(link) ? LaunchResult::Started : LaunchResult::Failed;
}

} // namespace azodiva
