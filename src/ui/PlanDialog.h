#pragma once

#include "platform/FieldError.h"
#include "platform/Prompter.h"

#include <QDialog>
#include <QDialogButtonBox>

namespace azodiva {

/// The frame shared by the dialogs that edit the accounts and the plan's options: the caption,
/// the row of OK, Cancel and Help, the help context, and a refusal shown with the focus back on
/// the refused field.
class PlanDialog : public QDialog {
    Q_OBJECT
public:
    /// `helpContext` 0: a dialog without Help.
    PlanDialog(const QString& caption, int helpContext, QWidget* parent);

signals:
    void helpRequested(int context);

protected:
    /// The button row: OK calls accept(), Cancel reject(), Help asks for the help context.
    QDialogButtonBox*
    buttonRow(QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok |
                                                          QDialogButtonBox::Cancel |
                                                          QDialogButtonBox::Help);
    /// Shows the refusal (its message box owned by this dialog) and gives the focus back to
    /// `field`, its text selected.
    void refuse(Prompter& prompter, const FieldError& error, QWidget* field);

private:
    int m_helpContext;
};

/// Gives a control its label as the name screen readers announce (without accelerator marks).
template <typename Widget> Widget* withLabel(Widget* widget, const QString& label) {
    widget->setAccessibleName(QString(label).remove('&'));
    return widget;
}

} // namespace azodiva
