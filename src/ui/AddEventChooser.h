#pragma once

#include <QDialog>

namespace azodiva {

/// "Add Event": one button per kind of event, each opening that kind's dialog for a new event;
/// OK closes the chooser.
class AddEventChooser : public QDialog {
    Q_OBJECT
public:
    explicit AddEventChooser(QWidget* parent);

signals:
    void eventChosen(int command);
    void helpRequested(int context);
};

} // namespace azodiva
