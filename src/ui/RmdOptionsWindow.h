#pragma once

#include "platform/Prompter.h"
#include "presenters/RmdOptionsDialog.h"
#include "ui/PlanDialog.h"

class QComboBox;
class QLineEdit;

namespace azodiva {

class OptionBoxes;

/// "Required Minimum Distribution Options" over its presenter; its table buttons open
/// "Life Expectancy Values From IRS Tables" on top of it.
class RmdOptionsWindow : public PlanDialog {
    Q_OBJECT
public:
    RmdOptionsWindow(Scenario& scenario, LifeExpectancyDialog& tables, Prompter& prompter,
                     QWidget* parent);

    OptionBoxes& method() const { return *m_method; }
    QLineEdit* penaltyRate() const { return m_penaltyRate; }
    QComboBox* transferAccount() const { return m_transfer; }

    void accept() override;

private:
    void openTable(int table);

    Scenario& m_scenario;
    LifeExpectancyDialog& m_tables;
    Prompter& m_prompter;
    std::vector<AccountChoice> m_accounts;
    OptionBoxes* m_method;
    QLineEdit* m_penaltyRate;
    QComboBox* m_transfer;
};

/// "Life Expectancy Values From IRS Tables" for one table.
class LifeExpectancyWindow : public PlanDialog {
    Q_OBJECT
public:
    LifeExpectancyWindow(Scenario& scenario, LifeExpectancyDialog& tables, int table,
                         Prompter& prompter, QWidget* parent);

    QLineEdit* description() const { return m_description; }
    QLineEdit* startAge() const { return m_startAge; }
    QLineEdit* value(int row) const { return m_values[static_cast<std::size_t>(row)]; }

    void accept() override;

private:
    Scenario& m_scenario;
    LifeExpectancyDialog& m_tables;
    int m_table;
    Prompter& m_prompter;
    QLineEdit* m_description;
    QLineEdit* m_startAge;
    std::array<QLineEdit*, kLifeExpectancyAges> m_values{};
};

} // namespace azodiva
