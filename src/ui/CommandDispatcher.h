#pragma once

#include "presenters/AccountInformation.h"
#include "presenters/PlannerServices.h"
#include "presenters/RmdOptionsDialog.h"
#include "ui/AccountImportCommands.h"
#include "ui/BudgetCommands.h"
#include "ui/CalculatorWindows.h"
#include "ui/ChooserDialog.h"
#include "ui/EventEditing.h"

#include <vector>

class QDialog;

namespace azodiva {

class ComparisonWindow;
class GraphWindow;
class MainWindow;
class PlannerSession;

/// Carries out the commands of the main window: which flow of the session, under which guard,
/// with which file dialog, and what is shown afterwards.
class CommandDispatcher {
public:
    CommandDispatcher(MainWindow& window, PlannerSession& session, PlannerServices services);

    /// One command. A command this program lacks, or a guarded one while a dialog is open,
    /// does nothing.
    void dispatch(int command);

    /// The dialogs that edit the plan and the Scenario folder's actions.
    EventEditing& events() { return m_events; }
    /// The calculators of the Tools menu and of the dialogs.
    CalculatorWindows& calculators() { return m_calculators; }
    /// "Account Information" on the account at `position`, or on a new one (command 200).
    void openAccountDialog(AccountDialogMode mode, int position = 0);
    /// The Accounts folder's "Delete".
    void deleteAccount(int position);
    /// A graph window over the current run's plot file (command 501); the Scenario folder's
    /// Graph button runs results that went stale first. Null when the file was refused.
    GraphWindow* openGraphWindow(bool runStaleResults);
    /// "Compare Scenarios" (command 178): the comparison, starting with the current run.
    ComparisonWindow* openComparison();

private:
    /// A chooser dialog whose OK issues the chosen option's command.
    void openChooser(const QString& title, const std::vector<ChooserOption>& options,
                     int helpContext);
    void openGroups();
    void openAssetAllocation();
    void openPreferences();
    void openRmdOptions();
    /// Shows an option dialog whose acceptance rebuilds the folder on show.
    void showOptionDialog(QDialog& dialog);
    void newScenario();
    void openScenario();
    void saveScenarioAs();
    /// Confirms a save of the plan in the status bar.
    void noteSaved();
    void saveAccounts();
    void readAccounts();
    void chooseExport();
    void chooseImport();
    void openRecentFile(int entry);
    void startDesktopCalculator();
    void openManualLink();
    void openMailLink();
    /// The report viewer over a Reports command's screen page, built from current results.
    void openReportViewer(int command);
    void printCurrentGraph();
    void openReportOptions();

    MainWindow& m_window;
    PlannerSession& m_session;
    PlannerServices m_services;
    EventEditing m_events;
    CalculatorWindows m_calculators;
    BudgetCommands m_budgets;
    /// Remembers, while the program runs, the last table reported out of order.
    LifeExpectancyDialog m_lifeExpectancyTables;
};

} // namespace azodiva
