/*
 * Shows the asset allocation withdrawal options filled from the presenter's opening fields. On OK
 * it hands the chosen method and the two texts back to the presenter. An error keeps the dialog
 * open and points at one field; no error closes it.
 */
#include "ui/AssetAllocationWindow.h"

#include "ui/OptionBoxes.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace azodiva {

namespace {

QCheckBox* box(const QString& text, QWidget* parent) {
    return withLabel(new QCheckBox(text, parent), text);
}

} // namespace

AssetAllocationWindow::AssetAllocationWindow(AssetAllocationDialog presenter, Prompter& prompter,
                                             QWidget* parent)
    : PlanDialog("Asset Allocation Withdrawal Options", 1571, parent),
      m_presenter(std::move(presenter)), m_prompter(prompter) {
    const AssetAllocationFields& opening = m_presenter.openingFields();
    QCheckBox* proportional = box("Proportional asset allocation withdrawal", this);
    QCheckBox* equal = box("Equal asset allocation withdrawal", this);
    // OptionBoxes groups the two check boxes. check sets the opening method, and checked gives the
    // current one back in accept.
    m_method = new OptionBoxes({proportional, equal}, this);
    m_method->check(opening.method);
    // The opening texts are trimmed so that padding from the presenter does not show as blanks in
    // the fields.
    m_startAge = withLabel(new QLineEdit(QString::fromStdString(opening.startAge).trimmed(), this),
                           "Age to start withdrawals");
    m_minimum =
        withLabel(new QLineEdit(QString::fromStdString(opening.minimumWithdrawal).trimmed(), this),
                  "Minimum withdrawal amount");

    auto* form = new QFormLayout;
    form->addRow(proportional);
    form->addRow(equal);
    form->addRow("Age to start withdrawals", m_startAge);
    form->addRow("Minimum withdrawal amount", m_minimum);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttonRow());
}

void AssetAllocationWindow::accept() {
    const auto error = m_presenter.accept(
        {m_method->checked(), m_startAge->text().toStdString(), m_minimum->text().toStdString()});
    if (!error) {
        QDialog::accept();
        return;
    }
    // Only a minimum-withdrawal error is pinned to that field; every other error, including one
    // about the method, is pinned to the start-age field.
    refuse(m_prompter, *error,
           error->field == AssetAllocationDialog::MinimumWithdrawal ? m_minimum : m_startAge);
}

} // namespace azodiva
