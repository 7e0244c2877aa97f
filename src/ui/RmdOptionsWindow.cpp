/*
 * Two dialogs over a scenario: the RMD options window and the life expectancy table editor it
 * opens. Each gets its opening fields from RmdOptionsDialog or LifeExpectancyDialog, and on OK
 * hands the edited fields back to be checked and stored. A refusal shows its message and keeps the
 * dialog open. Accepted notices are shown before the dialog closes. The table editor opens as a
 * child that deletes itself on close.
 */
#include "ui/RmdOptionsWindow.h"

#include "ui/OptionBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace azodiva {

namespace {

// The opening text is trimmed before it fills the edit.
QLineEdit* namedEdit(const std::string& text, const QString& label, QWidget* parent) {
    return withLabel(new QLineEdit(QString::fromStdString(text).trimmed(), parent), label);
}

// Shows each notice in turn through the prompter.
void showAll(Prompter& prompter, const std::vector<FieldError>& notices) {
    for (const FieldError& notice : notices)
        showFieldError(prompter, notice);
}

} // namespace

RmdOptionsWindow::RmdOptionsWindow(Scenario& scenario, LifeExpectancyDialog& tables,
                                   Prompter& prompter, QWidget* parent)
    : PlanDialog("Required Minimum Distribution Options", 1572, parent), m_scenario(scenario),
      m_tables(tables), m_prompter(prompter), m_accounts(accountChoices(scenario)) {
    const RmdOptionsFields opening = RmdOptionsDialog::openingFields(scenario);
    std::vector<QCheckBox*> boxes;
    auto* form = new QFormLayout;
    for (const char* text : {"Proportional asset allocation withdrawal",
                             "Equal asset allocation withdrawal", "Account order withdrawal"}) {
        auto* box = withLabel(new QCheckBox(text, this), text);
        boxes.push_back(box);
        form->addRow(box);
    }
    // OptionBoxes groups the three method boxes, and the opening method is checked.
    m_method = new OptionBoxes(boxes, this);
    m_method->check(opening.method);
    m_penaltyRate = namedEdit(opening.penaltyRate, "Penalty rate", this);
    form->addRow("Penalty rate (%)", m_penaltyRate);
    m_transfer = withLabel(new QComboBox(this), "Transfer funds to this account:");
    // The entry whose id matches the opening transfer account becomes current; if several match,
    // the last one wins.
    for (const AccountChoice& account : m_accounts) {
        m_transfer->addItem(QString::fromStdString(account.name));
        if (account.accountId == opening.transferAccountId)
            m_transfer->setCurrentIndex(m_transfer->count() - 1);
    }
    // If no account has that id, no entry is selected, and accept then sends -1.
    if (findAccountById(scenario, opening.transferAccountId) < 0)
        m_transfer->setCurrentIndex(-1);
    form->addRow("Transfer funds to this account:", m_transfer);

    auto* tableButtons = new QVBoxLayout;
    const char* tableTexts[] = {"Edit Table 1 Life Expectancy Values ",
                                "Edit Table 2 Life Expectancy Values",
                                "Edit Table 3 Life Expectancy Values"};
    for (int table = 1; table <= kRmdTables; ++table) {
        // Trimming keeps the first text's trailing space off the button. The trimmed text also
        // becomes the object name.
        auto* button = new QPushButton(QString(tableTexts[table - 1]).trimmed(), this);
        button->setObjectName(button->text());
        withLabel(button, button->text());
        // Each button captures its own table number, from 1 to kRmdTables.
        connect(button, &QPushButton::clicked, this, [this, table] { openTable(table); });
        tableButtons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(tableButtons);
    // The options have no Cancel.
    layout->addWidget(buttonRow(QDialogButtonBox::Ok | QDialogButtonBox::Help));
}

void RmdOptionsWindow::openTable(int table) {
    // open() shows the editor window-modal and returns at once; WA_DeleteOnClose frees it when it
    // closes.
    auto* window = new LifeExpectancyWindow(m_scenario, m_tables, table, m_prompter, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

void RmdOptionsWindow::accept() {
    // currentIndex is -1 when nothing is selected, which becomes account id -1.
    const int entry = m_transfer->currentIndex();
    const int accountId = entry >= 0 ? m_accounts[static_cast<std::size_t>(entry)].accountId : -1;
    const OptionsOutcome outcome = RmdOptionsDialog::accept(
        m_scenario, {m_method->checked(), m_penaltyRate->text().toStdString(), accountId});
    // On refusal, the message is shown with the penalty rate edit passed to refuse, and the dialog
    // stays open.
    if (!outcome.accepted()) {
        refuse(m_prompter, *outcome.refusal, m_penaltyRate);
        return;
    }
    showAll(m_prompter, outcome.notices);
    QDialog::accept();
}

LifeExpectancyWindow::LifeExpectancyWindow(Scenario& scenario, LifeExpectancyDialog& tables,
                                           int table, Prompter& prompter, QWidget* parent)
    : PlanDialog("Life Expectancy Values From IRS Tables", 0, parent), m_scenario(scenario),
      m_tables(tables), m_table(table), m_prompter(prompter) {
    const LifeExpectancyFields opening = LifeExpectancyDialog::openingFields(scenario, table);
    m_description = namedEdit(opening.description, "Description", this);
    // The description is capped at 29 characters.
    m_description->setMaxLength(29);
    m_startAge = namedEdit(opening.startAge, "Withdrawal Start Age", this);
    auto* form = new QFormLayout;
    form->addRow(new QLabel(QString::fromStdString(LifeExpectancyDialog::title(table)), this));
    form->addRow("Description", m_description);
    form->addRow("Withdrawal Start Age", m_startAge);

    // The age labels come from the opening start age read with atoi, which gives 0 for text that
    // is not a number.
    const auto ages = LifeExpectancyDialog::ageLabels(std::atoi(opening.startAge.c_str()));
    auto* grid = new QGridLayout;
    constexpr int kRowsPerColumn = 10;
    for (int row = 0; row < kLifeExpectancyAges; ++row) {
        const QString age = QString::fromStdString(ages[static_cast<std::size_t>(row)]);
        QLineEdit* edit = namedEdit(opening.values[static_cast<std::size_t>(row)],
                                    "Life expectancy at age " + age, this);
        m_values[static_cast<std::size_t>(row)] = edit;
        // Ten rows per grid column pair of label and edit. Example: row 23 goes to grid row 3, in
        // columns 4 and 5.
        const int column = (row / kRowsPerColumn) * 2;
        grid->addWidget(new QLabel(age, this), row % kRowsPerColumn, column);
        grid->addWidget(edit, row % kRowsPerColumn, column + 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(grid);
    layout->addWidget(buttonRow(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
}

void LifeExpectancyWindow::accept() {
    LifeExpectancyFields fields;
    fields.description = m_description->text().toStdString();
    fields.startAge = m_startAge->text().toStdString();
    for (int row = 0; row < kLifeExpectancyAges; ++row)
        fields.values[static_cast<std::size_t>(row)] = value(row)->text().toStdString();
    // The table dialog checks and stores every field. A refusal is shown with the start age edit
    // passed to refuse and keeps the window open.
    const OptionsOutcome outcome = m_tables.accept(m_scenario, m_table, fields);
    if (!outcome.accepted()) {
        refuse(m_prompter, *outcome.refusal, m_startAge);
        return;
    }
    showAll(m_prompter, outcome.notices);
    QDialog::accept();
}

} // namespace azodiva
