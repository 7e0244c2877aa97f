#include "ui/GroupsDialogWindow.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace azodiva {

namespace {

constexpr int kHelpContext = 1541;
const std::array<QString, 3> kColumns{"Group Name", "Random Minimum Rate (%)",
                                      "Random Maximum Rate (%)"};

} // namespace

GroupsDialogWindow::GroupsDialogWindow(Scenario& scenario, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_scenario(scenario), m_prompter(prompter) {
    setWindowTitle("Groups");
    auto* grid = new QGridLayout;
    for (int column = 0; column < 3; ++column)
        grid->addWidget(new QLabel(kColumns[static_cast<std::size_t>(column)], this), 0,
                        column + 1);
    const GroupRows rows = GroupsDialog::openingRows(scenario);
    for (int row = 0; row < kMaxGroups; ++row) {
        grid->addWidget(new QLabel(QString::number(row + 1), this), row + 1, 0);
        const GroupRow& values = rows[static_cast<std::size_t>(row)];
        const std::array<std::string, 3> texts{values.name, values.minRate, values.maxRate};
        for (int column = 0; column < 3; ++column) {
            auto* edit = new QLineEdit(
                QString::fromStdString(texts[static_cast<std::size_t>(column)]).trimmed(), this);
            edit->setAccessibleName(QString("Group %1 %2")
                                        .arg(row + 1)
                                        .arg(kColumns[static_cast<std::size_t>(column)]));
            if (column == 0)
                edit->setMaxLength(19);
            grid->addWidget(edit, row + 1, column + 1);
            m_fields[static_cast<std::size_t>(GroupsDialog::control(row, column))] = edit;
        }
    }
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &GroupsDialogWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [this] { emit helpRequested(kHelpContext); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void GroupsDialogWindow::accept() {
    GroupRows rows;
    for (int row = 0; row < kMaxGroups; ++row)
        rows[static_cast<std::size_t>(row)] = {field(row, 0)->text().toStdString(),
                                               field(row, 1)->text().toStdString(),
                                               field(row, 2)->text().toStdString()};
    const auto error = GroupsDialog::accept(m_scenario, rows);
    if (!error) {
        QDialog::accept();
        return;
    }
    showFieldError(m_prompter, *error);
    QLineEdit* refused = m_fields[static_cast<std::size_t>(error->field)];
    refused->setFocus();
    refused->selectAll();
}

} // namespace azodiva
