/*
 * Lays out the Account Information form from the presenter's opening fields and keeps it in step
 * with the presenter. Line edits are registered by Control in m_fields, so field() finds them both
 * to read them on OK and to mark the one a refusal names. Type, group and penalty changes go to
 * the presenter as they happen, and updateEnabling then reads back which controls it allows.
 * accept gathers the remaining fields and lets the presenter check them, and closes only when
 * there is no error.
 */
#include "ui/AccountInformationDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace azodiva {

AccountInformationDialog::AccountInformationDialog(AccountInformation presenter, Prompter& prompter,
                                                   QWidget* parent)
    : PlanDialog("Account Information", 518, parent), m_presenter(std::move(presenter)),
      m_prompter(prompter), m_type(withLabel(new QComboBox(this), "Account Type")),
      m_group(withLabel(new QComboBox(this), "Group")),
      m_penalty(withLabel(new QCheckBox("Early withdrawals subject to penalty", this),
                          "Early withdrawals subject to penalty")),
      m_assetAllocation(withLabel(new QCheckBox("Assign asset allocation withdrawal", this),
                                  "Assign asset allocation withdrawal")) {
    const AccountFields& opening = m_presenter.openingFields();

    auto* form = new QFormLayout;
    form->addRow("Account Name", addField(AccountInformation::Name, opening.name));
    form->addRow("Account Type", m_type);
    form->addRow("Group", m_group);
    form->addRow("Initial Amount",
                 addField(AccountInformation::InitialAmount, opening.initialAmount));
    form->addRow("Effective Yearly Rate", addField(AccountInformation::Rate, opening.rate));
    auto* calculate = withLabel(new QPushButton("Calculate Effective Yearly Rate", this),
                                "Calculate Effective Yearly Rate");
    // Keeps this button from becoming the dialog's default push button when it has focus, so Enter
    // stays with the dialog's default.
    calculate->setAutoDefault(false);
    // The dialog only emits effectiveRateRequested; the code that opened it provides the
    // calculator.
    connect(calculate, &QPushButton::clicked, this,
            &AccountInformationDialog::effectiveRateRequested);
    form->addRow(QString(), calculate);
    form->addRow("Random Minimum Rate",
                 addField(AccountInformation::RandomMinRate, opening.randomMinRate));
    form->addRow("Random Maximum Rate",
                 addField(AccountInformation::RandomMaxRate, opening.randomMaxRate));
    // The access order edit is kept outside m_fields, so field() never returns it and readFields
    // reads it directly.
    m_accessOrder =
        withLabel(new QLineEdit(QString::fromStdString(opening.accessOrder), this), "Access Order");
    m_accessOrder->setMaxLength(3);
    form->addRow("Access Order", m_accessOrder);
    // Set only after addField has registered the Name edit, since field() gives nullptr for an
    // unregistered control.
    field(AccountInformation::Name)->setMaxLength(29);

    auto* penalty = new QGroupBox("Penalty", this);
    auto* penaltyForm = new QFormLayout(penalty);
    penaltyForm->addRow(m_penalty);
    penaltyForm->addRow("Penalty Age",
                        addField(AccountInformation::PenaltyAge, opening.penaltyAge));
    penaltyForm->addRow("Penalty Rate",
                        addField(AccountInformation::PenaltyRate, opening.penaltyRate));

    auto* options = new QGroupBox("Options", this);
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(m_assetAllocation);
    m_assetAllocation->setChecked(opening.assetAllocation);
    // The three RMD boxes allow at most one table. The opening table's box is checked before its
    // toggled connection exists, so that first check sends nothing. Later, chooseRmdTable unchecks
    // the other boxes when one is turned on.
    for (int table = 1; table <= 3; ++table) {
        const QString text = QString("Assign RMD Table %1").arg(table);
        QCheckBox* box = withLabel(new QCheckBox(text, this), text);
        box->setChecked(opening.rmdTable == table);
        connect(box, &QCheckBox::toggled, this,
                [this, table](bool checked) { chooseRmdTable(table, checked); });
        optionsLayout->addWidget(box);
        m_rmd[static_cast<std::size_t>(table - 1)] = box;
    }
    optionsLayout->addStretch();

    // Entries are added in type order, so a combo index equals the type number that
    // setCurrentIndex and chooseType exchange with the presenter.
    for (int type = 0; type < kAccountTypeCount; ++type)
        m_type->addItem(QString::fromStdString(std::string(accountTypeName(type))));
    m_type->setCurrentIndex(m_presenter.accountType());
    for (const GroupChoice& group : m_presenter.groups())
        m_group->addItem(QString::fromStdString(group.name));
    m_group->setCurrentIndex(m_presenter.selectedGroupEntry());
    m_penalty->setChecked(m_presenter.penaltyChecked());
    // activated fires only on a user's choice, so the setCurrentIndex calls above reach neither
    // the presenter nor chooseType.
    connect(m_type, &QComboBox::activated, this, &AccountInformationDialog::chooseType);
    connect(m_group, &QComboBox::activated, this,
            [this](int entry) { m_presenter.chooseGroup(entry); });
    // Uses clicked rather than toggled, so the setChecked in chooseType is not sent back to the
    // presenter as a setPenalty call.
    connect(m_penalty, &QCheckBox::clicked, this, [this](bool checked) {
        m_presenter.setPenalty(checked);
        updateEnabling();
    });

    auto* side = new QVBoxLayout;
    side->addWidget(penalty);
    side->addWidget(options);
    auto* columns = new QHBoxLayout;
    columns->addLayout(form, 3);
    columns->addLayout(side, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttonRow());
    // Runs only once every field, box and RMD box exists, because updateEnabling dereferences all
    // of them.
    updateEnabling();

    // When editing, focus starts on the amount with its text selected, so typing replaces it.
    if (m_presenter.mode() == AccountDialogMode::Edit) {
        QLineEdit* amount = field(AccountInformation::InitialAmount);
        amount->setFocus();
        amount->selectAll();
    }
}

QLineEdit* AccountInformationDialog::addField(AccountInformation::Control control,
                                              const std::string& text) {
    // at() throws std::out_of_range for a control not listed here. A second call for the same
    // control replaces its entry in m_fields.
    static const std::map<AccountInformation::Control, QString> kLabels{
        {AccountInformation::Name, "Account Name"},
        {AccountInformation::InitialAmount, "Initial Amount"},
        {AccountInformation::Rate, "Effective Yearly Rate"},
        {AccountInformation::RandomMinRate, "Random Minimum Rate"},
        {AccountInformation::RandomMaxRate, "Random Maximum Rate"},
        {AccountInformation::PenaltyAge, "Penalty Age"},
        {AccountInformation::PenaltyRate, "Penalty Rate"},
    };
    auto* edit =
        withLabel(new QLineEdit(QString::fromStdString(text).trimmed(), this), kLabels.at(control));
    m_fields[control] = edit;
    return edit;
}

QLineEdit* AccountInformationDialog::field(AccountInformation::Control control) const {
    const auto found = m_fields.find(control);
    return found == m_fields.end() ? nullptr : found->second;
}

AccountFields AccountInformationDialog::readFields() const {
    // Every control read here was registered by the constructor; an unregistered one would give
    // nullptr.
    const auto text = [this](AccountInformation::Control control) {
        return field(control)->text().toStdString();
    };
    AccountFields fields;
    fields.name = text(AccountInformation::Name);
    fields.initialAmount = text(AccountInformation::InitialAmount);
    fields.rate = text(AccountInformation::Rate);
    fields.randomMinRate = text(AccountInformation::RandomMinRate);
    fields.randomMaxRate = text(AccountInformation::RandomMaxRate);
    fields.accessOrder = m_accessOrder->text().toStdString();
    fields.penaltyRate = text(AccountInformation::PenaltyRate);
    fields.penaltyAge = text(AccountInformation::PenaltyAge);
    // Type, group and penalty are not read here, because the presenter already received them from
    // their handlers.
    fields.assetAllocation = m_assetAllocation->isChecked();
    // The last checked box wins. With none checked, rmdTable keeps the value AccountFields starts
    // with.
    for (int table = 1; table <= 3; ++table)
        if (rmdBox(table)->isChecked())
            fields.rmdTable = table;
    return fields;
}

void AccountInformationDialog::chooseType(int type) {
    m_presenter.chooseType(type);
    // The presenter may change the penalty setting with the type, so the box is reset from it.
    // setChecked emits no clicked signal, so setPenalty is not called again.
    m_penalty->setChecked(m_presenter.penaltyChecked());
    updateEnabling();
}

void AccountInformationDialog::chooseRmdTable(int table, bool checked) {
    // Unchecking is ignored, so the user can leave no table chosen. The setChecked(false) calls
    // below come back here only with checked false.
    if (!checked)
        return;
    for (int other = 1; other <= 3; ++other)
        if (other != table)
            rmdBox(other)->setChecked(false);
}

void AccountInformationDialog::updateEnabling() {
    m_penalty->setEnabled(m_presenter.penaltyBoxEnabled());
    field(AccountInformation::PenaltyAge)->setEnabled(m_presenter.penaltyFieldsEnabled());
    field(AccountInformation::PenaltyRate)->setEnabled(m_presenter.penaltyFieldsEnabled());
    const bool options = m_presenter.optionBoxesEnabled();
    m_assetAllocation->setEnabled(options);
    for (QCheckBox* box : m_rmd)
        box->setEnabled(options);
}

void AccountInformationDialog::accept() {
    AccountFields fields = readFields();
    // On a refusal, the asset allocation box is set from fields as they stand after accept.
    const auto error = m_presenter.accept(fields);
    if (!error) {
        QDialog::accept();
        return;
    }
    m_assetAllocation->setChecked(fields.assetAllocation);
    // A refusal that names a control with no registered edit falls back to the asset allocation
    // box as the refused widget.
    QWidget* refused = field(static_cast<AccountInformation::Control>(error->field));
    refuse(m_prompter, *error, refused ? refused : m_assetAllocation);
}

} // namespace azodiva
