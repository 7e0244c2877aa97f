#pragma once

#include "presenters/PlannerServices.h"

namespace azodiva {

class MainWindow;
class PlannerSession;

/// The Budgets menu (commands 461-465) and Alt+Y (608, the budget chosen last): the "Budget"
/// window, after which the folder on show is built again and the plan runs.
class BudgetCommands {
public:
    BudgetCommands(MainWindow& window, PlannerSession& session, PlannerServices services)
        : m_window(window), m_session(session), m_services(services) {}

    /// Opens budget 0..4 and remembers it.
    void open(int budget);
    void openLast() { open(m_last); }

private:
    MainWindow& m_window;
    PlannerSession& m_session;
    PlannerServices m_services;
    int m_last = 0;
};

} // namespace azodiva
