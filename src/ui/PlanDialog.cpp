/*
 * Base for dialogs that edit the plan: a caption, a standard button row wired to accept, reject
 * and a help signal carrying the dialog's context, and a refusal that reports an error and sends
 * the focus back.
 */
#include "ui/PlanDialog.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace azodiva {

PlanDialog::PlanDialog(const QString& caption, int helpContext, QWidget* parent)
    : QDialog(parent), m_helpContext(helpContext) {
    setWindowTitle(caption);
}

QDialogButtonBox* PlanDialog::buttonRow(QDialogButtonBox::StandardButtons buttons) {
    auto* row = new QDialogButtonBox(buttons, this);
    for (QAbstractButton* button : row->buttons())
        withLabel(button, button->text());
    connect(row, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(row, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Help keeps the dialog open and only emits the context number.
    connect(row, &QDialogButtonBox::helpRequested, this,
            [this] { emit helpRequested(m_helpContext); });
    return row;
}

// The message is shown before the focus moves; with a null field, only the message is shown.
void PlanDialog::refuse(Prompter& prompter, const FieldError& error, QWidget* field) {
    showFieldError(prompter, error);
    if (!field)
        return;
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

} // namespace azodiva
