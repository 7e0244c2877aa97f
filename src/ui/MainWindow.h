#pragma once

#include "presenters/PlannerServices.h"
#include "presenters/StartupSwitches.h"
#include "ui/ListColours.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;

namespace azodiva {

class AccountsFolder;
class CalculatorWindows;
class CommandDispatcher;
class EventEditing;
class GraphFolder;
class HelpWindow;
class LogoFolder;
class MonteCarloFolder;
class PlannerSession;
class Printing;
class ResultsFolder;
class ResultsListModel;
class ScenarioFolder;

/// The planner's one top-level window: menus, toolbar and accelerators that issue commands,
/// and a row of folder tabs that show the open plan. It shows the session's state and keeps
/// none of its own beyond what its widgets need.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(PlannerSession& session, PlannerServices services, const StartupSwitches& switches);
    ~MainWindow() override;

    /// Start-up: the session reads the settings files and opens the last plan (or
    /// `commandLineFile`), then the window takes its place and shows the first folder.
    void startUp(const std::string& commandLineFile);
    /// Carries out one command of a menu item, toolbar button or accelerator.
    void dispatchCommand(int command);
    /// Switches folders, unless a dialog is open: then that dialog comes to the front.
    void selectFolder(int index);
    /// Brings every open modeless dialog to the front; true when there was one.
    bool anyDialogOpen();
    /// A modeless dialog that guarded commands must wait for while it is open.
    void registerDialog(QWidget* dialog);
    /// Shows everything again from the session: caption, menus, enabled commands, tabs and the
    /// folder on show.
    void refresh();

    void showHelp(int context);
    /// A short confirmation in the status bar ("Saved to PATH").
    void showStatusNote(const QString& text);
    /// Copies the bundled example plan into the documents folder and opens the copy.
    void openExamplePlan();
    /// Where "Open the example plan" puts its copy: the user's documents folder.
    void setDocumentsFolder(const QString& folder);

    QTabBar* tabs() const { return m_tabs; }
    /// The menu item and the toolbar button of a command; null when there is none.
    QAction* menuAction(int command) const;
    QAction* toolbarAction(int command) const;
    /// The recent-file items of the File menu, newest first.
    const QList<QAction*>& recentFileActions() const { return m_recentActions; }
    QMenu* fileMenu() const { return m_fileMenu; }
    QWidget* currentFolderWidget() const;
    AccountsFolder* accountsFolder() const { return m_accounts; }
    ScenarioFolder* scenarioFolder() const { return m_scenario; }
    ResultsFolder* resultsFolder() const { return m_results; }
    MonteCarloFolder* monteCarloFolder() const { return m_monteCarlo; }
    GraphFolder* graphFolder() const { return m_graph; }
    LogoFolder* logoFolder() const { return m_logo; }
    HelpWindow* helpWindow() const { return m_help; }
    Printing& printing() const { return *m_printing; }
    const ListColours& colours() const { return m_colours; }
    /// The plan-editing dialogs and the Scenario folder's actions.
    EventEditing& eventEditing();
    /// The calculators' windows.
    CalculatorWindows& calculatorWindows();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildAccelerators();
    void buildFolders();
    void placeWindow();
    void updateEnabling();
    void updateRecentFilesMenu();
    void updateBudgetMenu();
    void rebuildTabs();
    void showCurrentFolder();
    /// Banding and fonts of the folder lists, as the preferences ask.
    void applyFolderPreferences();
    void showGraphFolder(int index);
    void rememberPlacement();
    void updateSwitchNote();

    PlannerSession& m_session;
    PlannerServices m_services;
    ListColours m_colours;
    std::unique_ptr<Printing> m_printing;
    std::unique_ptr<CommandDispatcher> m_dispatcher;
    std::map<int, QAction*> m_menuActions;
    std::map<int, QAction*> m_toolbarActions;
    QMenu* m_fileMenu = nullptr;
    QAction* m_aboutAction = nullptr;
    QList<QAction*> m_recentActions;
    QList<QAction*> m_budgetActions;
    QTabBar* m_tabs = nullptr;
    QStackedWidget* m_stack = nullptr;
    LogoFolder* m_logo = nullptr;
    GraphFolder* m_graph = nullptr;
    AccountsFolder* m_accounts = nullptr;
    ScenarioFolder* m_scenario = nullptr;
    ResultsFolder* m_results = nullptr;
    MonteCarloFolder* m_monteCarlo = nullptr;
    ResultsListModel* m_resultsModel = nullptr;
    HelpWindow* m_help = nullptr;
    QLabel* m_switchNote = nullptr;
    QString m_documentsFolder;
    QList<QPointer<QWidget>> m_dialogs;
};

} // namespace azodiva
