#pragma once

#include "presenters/PlannerServices.h"
#include "presenters/WindowActions.h"
#include "reports/ReportKind.h"

namespace azodiva {

class PlannerSession;

/// Carries out the main window's commands: which flow of the session, under which guard, with
/// which file dialog or question, and what the window opens or shows afterwards. The window
/// only creates the dialogs it is asked for.
class CommandHandler {
public:
    CommandHandler(WindowActions& window, PlannerSession& session, PlannerServices services);
    // It works on its owner's window and session.
    CommandHandler(const CommandHandler&) = delete;
    CommandHandler& operator=(const CommandHandler&) = delete;

    /// One command. A command this program lacks, a guarded one while a dialog is open, or a
    /// plan-editing one without a plan does nothing.
    void dispatch(int command);

    /// The Accounts folder's "Edit" on the account at `position`.
    void editAccount(int position);
    /// The Accounts folder's "Delete" on the account at `position`.
    void deleteAccount(int position);
    /// The Scenario folder's "Graph": a graph window over the current run, run first when the
    /// results went stale.
    void openGraphWindow();
    /// A budget's OK changed its withdrawal event: the plan runs, and the Scenario folder lists
    /// the events again when it is on show.
    void budgetAccepted();

private:
    void openAccountDialog(AccountDialogMode mode, int position);
    void openAssetAllocation();
    void openBudget(int budget);
    void importAccounts(ImportFormat format, bool update);
    /// Builds the report's screen page from current results, then asks for its viewer.
    void openReportViewer(int command, ReportKind kind);
    void newScenario();
    void openScenario();
    void saveScenario();
    void saveScenarioAs();
    void noteSaved();
    void openRecentFile(int entry);
    void saveAccounts();
    void readAccounts();
    void toggleSummaryInResults();
    void startDesktopCalculator();
    void openManualLink();
    void openMailLink();

    WindowActions& m_window;
    PlannerSession& m_session;
    PlannerServices m_services;
    /// The budget the Last Budget command opens again.
    int m_lastBudget = 0;
};

} // namespace azodiva
