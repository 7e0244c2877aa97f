#pragma once

#include <QDialog>
#include <vector>

class QButtonGroup;

namespace azodiva {

/// One option of a chooser: its text and the command OK sends.
struct ChooserOption {
    QString text;
    int command = 0;
    bool available = true;
};

/// A small dialog of options, one preselected, that sends the chosen option's command when
/// OK is pressed ("Create New Accounts", "Export Accounts to a File").
class ChooserDialog : public QDialog {
    Q_OBJECT
public:
    ChooserDialog(const QString& title, const std::vector<ChooserOption>& options, int helpContext,
                  QWidget* parent);

signals:
    void commandChosen(int command);
    void helpRequested(int context);

private:
    QButtonGroup* m_group;
};

} // namespace azodiva
