#include "ui/AssetAllocationWindow.h"

#include "ui/OptionBoxes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace azodiva {

namespace {

constexpr int kHelpContext = 1571;

QCheckBox* box(const QString& text, QWidget* parent) {
    auto* check = new QCheckBox(text, parent);
    check->setAccessibleName(text);
    return check;
}

} // namespace

AssetAllocationWindow::AssetAllocationWindow(AssetAllocationDialog presenter, Prompter& prompter,
                                             QWidget* parent)
    : QDialog(parent), m_presenter(std::move(presenter)), m_prompter(prompter) {
    setWindowTitle("Asset Allocation Withdrawal Options");
    const AssetAllocationFields& opening = m_presenter.openingFields();
    QCheckBox* proportional = box("Proportional asset allocation withdrawal", this);
    QCheckBox* equal = box("Equal asset allocation withdrawal", this);
    m_method = new OptionBoxes({proportional, equal}, this);
    m_method->check(opening.method);
    m_startAge = new QLineEdit(QString::fromStdString(opening.startAge).trimmed(), this);
    m_startAge->setAccessibleName("Age to start withdrawals");
    m_minimum = new QLineEdit(QString::fromStdString(opening.minimumWithdrawal).trimmed(), this);
    m_minimum->setAccessibleName("Minimum withdrawal amount");

    auto* form = new QFormLayout;
    form->addRow(proportional);
    form->addRow(equal);
    form->addRow("Age to start withdrawals", m_startAge);
    form->addRow("Minimum withdrawal amount", m_minimum);
    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &AssetAllocationWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { emit helpRequested(kHelpContext); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void AssetAllocationWindow::accept() {
    const auto error = m_presenter.accept(
        {m_method->checked(), m_startAge->text().toStdString(), m_minimum->text().toStdString()});
    if (!error) {
        QDialog::accept();
        return;
    }
    showFieldError(m_prompter, *error);
    QLineEdit* refused =
        error->field == AssetAllocationDialog::MinimumWithdrawal ? m_minimum : m_startAge;
    refused->setFocus();
    refused->selectAll();
}

} // namespace azodiva
