#include "ui/platform/QtFileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace azodiva {

QString filterText(const std::vector<FileFilter>& filters) {
    QStringList entries;
    for (const FileFilter& filter : filters) {
        QString description = QString::fromStdString(filter.description);
        // The descriptions name their pattern already; the toolkit wants it once, at the end.
        const qsizetype open = description.lastIndexOf(" (");
        if (open > 0 && description.endsWith(')'))
            description.truncate(open);
        const QString pattern = QString::fromStdString(filter.pattern);
        // Names on this desktop are case-sensitive and need not have an extension.
        const QString patterns =
            pattern == "*.*" ? QString("*") : pattern.toLower() + " " + pattern.toUpper();
        entries << description + " (" + patterns + ")";
    }
    return entries.join(";;");
}

std::optional<std::filesystem::path> QtFileChooser::choose(const FileDialogRequest& request) {
    const QString folder = request.startFolder.empty()
                               ? m_lastFolder
                               : QString::fromStdString(request.startFolder.string());
    QFileDialog dialog(m_owner, QString::fromStdString(request.title), folder,
                       filterText(request.filters));
    const bool save = request.kind == FileDialogRequest::Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    // Save dialogs whose caller asks its own overwrite question do not ask twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    m_lastFolder = QFileInfo(chosen).absolutePath();
    return std::filesystem::path(chosen.toStdString());
}

} // namespace azodiva
