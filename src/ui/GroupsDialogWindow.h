#pragma once

#include "platform/Prompter.h"
#include "presenters/GroupsDialog.h"
#include "ui/PlanDialog.h"

#include <array>

class QLineEdit;

namespace azodiva {

/// "Groups": ten rows of name, minimum and maximum rate over the GroupsDialog presenter.
class GroupsDialogWindow : public PlanDialog {
    Q_OBJECT
public:
    GroupsDialogWindow(Scenario& scenario, Prompter& prompter, QWidget* parent);

    /// The field of row 0..9, column 0 (name), 1 (minimum) or 2 (maximum).
    QLineEdit* field(int row, int column) const {
        return m_fields[static_cast<std::size_t>(GroupsDialog::control(row, column))];
    }

    void accept() override;

private:
    Scenario& m_scenario;
    Prompter& m_prompter;
    std::array<QLineEdit*, kMaxGroups * 3> m_fields{};
};

} // namespace azodiva
