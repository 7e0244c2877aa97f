#pragma once

#include "presenters/WindowActions.h"

#include <QDialog>

class QButtonGroup;

namespace azodiva {

/// A small dialog of options, one preselected, that sends the chosen option's command when
/// OK is pressed ("Create New Accounts", "Export Accounts to a File").
class ChooserDialog : public QDialog {
    Q_OBJECT
public:
    ChooserDialog(const Chooser& chooser, QWidget* parent);

signals:
    void commandChosen(int command);
    void helpRequested(int context);

private:
    QButtonGroup* m_group;
};

} // namespace azodiva
