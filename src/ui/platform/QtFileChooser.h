#pragma once

#include "platform/FileChooser.h"

#include <QPointer>
#include <QWidget>

namespace azodiva {

/// The desktop's open and save dialogs, owned by the main window. The dialogs start in the
/// folder last used and leave the program's working directory alone.
class QtFileChooser : public FileChooser {
public:
    void setOwner(QWidget* owner) { m_owner = owner; }
    std::optional<std::filesystem::path> choose(const FileDialogRequest& request) override;

private:
    QPointer<QWidget> m_owner;
    QString m_lastFolder;
};

/// The filter text of a dialog for the toolkit: "Scenario Files (*.ret *.RET);;All Files (*)".
QString filterText(const std::vector<FileFilter>& filters);

} // namespace azodiva
