#pragma once

#include "presenters/CommandHandler.h"
#include "presenters/PlannerServices.h"
#include "presenters/RmdOptionsDialog.h"
#include "presenters/WindowActions.h"
#include "ui/AccountImportReview.h"
#include "ui/CalculatorWindows.h"
#include "ui/EventEditing.h"

class QDialog;

namespace azodiva {

class MainWindow;
class PlannerSession;

/// The main window's side of its commands: the `CommandHandler` decides what a command does,
/// and this opens the Qt dialogs and windows it asks for.
class CommandDispatcher : public WindowActions {
public:
    CommandDispatcher(MainWindow& window, PlannerSession& session, PlannerServices services);

    /// One command, as the handler carries it out.
    void dispatch(int command) { m_handler.dispatch(command); }
    CommandHandler& handler() { return m_handler; }

    /// The dialogs that edit the plan and the Scenario folder's actions.
    EventEditing& events() { return m_events; }
    /// The calculators of the Tools menu and of the dialogs.
    CalculatorWindows& calculators() { return m_calculators; }

    bool anyDialogOpen() const override;
    void refresh() override;
    void selectFolder(int index) override;
    void showHelp(int context) override;
    void showStatusNote(const std::string& note) override;
    void showChooser(const Chooser& chooser) override;
    void closeWindow() override;
    void openAbout() override;
    void openInitialValues() override;
    void openAddEventChooser() override;
    void openNewEvent(int command) override;
    void openCardPayoff() override;
    void openAccountDialog(AccountInformation presenter) override;
    void openGroups() override;
    void openAssetAllocation(AssetAllocationDialog presenter) override;
    void openRmdOptions() override;
    void openPreferences() override;
    void openBudget(int budget) override;
    ImportedAccountReview& importReview() override { return m_importReview; }
    void openCalculator(int command) override;
    void openReportViewer(int command) override;
    void openReportOptions() override;
    void printResults() override;
    void printCurrentGraph() override;
    void pageSetup() override;
    void chooseReportFont() override;
    bool openGraphWindow(const std::filesystem::path& plotFile) override;
    void openComparison(const std::filesystem::path& plotFile) override;

private:
    /// Shows a dialog that deletes itself on closing and guards the commands while open.
    void showDialog(QDialog& dialog);
    /// Shows an option dialog whose acceptance rebuilds the folder on show.
    void showOptionDialog(QDialog& dialog);

    MainWindow& m_window;
    PlannerSession& m_session;
    PlannerServices m_services;
    CommandHandler m_handler;
    EventEditing m_events;
    CalculatorWindows m_calculators;
    AccountImportReview m_importReview;
    /// Remembers, while the program runs, the last table reported out of order.
    LifeExpectancyDialog m_lifeExpectancyTables;
};

} // namespace azodiva
