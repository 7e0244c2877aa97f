/*
 * Builds the Groups dialog as a grid of line edits, with one row per group for the name, the
 * minimum rate and the maximum rate, filled from the presenter's opening rows. Each edit is stored
 * in m_fields at the index GroupsDialog::control gives for its row and column, so field() and the
 * error handling find it the same way. On OK, the presenter either takes the texts into the
 * scenario or names one field to refuse.
 */
#include "ui/GroupsDialogWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace azodiva {

namespace {

const std::array<QString, 3> kColumns{"Group Name", "Random Minimum Rate (%)",
                                      "Random Maximum Rate (%)"};

} // namespace

GroupsDialogWindow::GroupsDialogWindow(Scenario& scenario, Prompter& prompter, QWidget* parent)
    : PlanDialog("Groups", 1541, parent), m_scenario(scenario), m_prompter(prompter) {
    auto* grid = new QGridLayout;
    // Header labels start at grid column 1 because column 0 holds the row numbers.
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
            // "Group Name 2": the column's label and the row's number.
            withLabel(edit, QString("%1 %2")
                                .arg(kColumns[static_cast<std::size_t>(column)])
                                .remove(" (%)")
                                .arg(row + 1));
            if (column == 0)
                edit->setMaxLength(19);
            grid->addWidget(edit, row + 1, column + 1);
            // This index must match GroupsDialog::control, because field() and the refusal in
            // accept() both look edits up through it.
            m_fields[static_cast<std::size_t>(GroupsDialog::control(row, column))] = edit;
        }
    }
    // The name column gets twice the spare width of each rate column.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttonRow());
}

void GroupsDialogWindow::accept() {
    GroupRows rows;
    for (int row = 0; row < kMaxGroups; ++row)
        rows[static_cast<std::size_t>(row)] = {field(row, 0)->text().toStdString(),
                                               field(row, 1)->text().toStdString(),
                                               field(row, 2)->text().toStdString()};
    // An empty result lets the dialog close. Otherwise the error's field index picks the edit that
    // refuse() points at, and the dialog stays open.
    const auto error = GroupsDialog::accept(m_scenario, rows);
    if (!error) {
        QDialog::accept();
        return;
    }
    refuse(m_prompter, *error, m_fields[static_cast<std::size_t>(error->field)]);
}

} // namespace azodiva
