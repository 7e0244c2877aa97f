/*
 * Carries out the presenters' window actions on the Qt side. Most calls pass straight to the main
 * window, the event editing, the calculator windows or the printing. The rest build a dialog,
 * connect its help request to MainWindow::showHelp and any follow-up on acceptance, and show it
 * through showDialog. showOptionDialog adds a rebuild of the folder on show once the options are
 * accepted. The event editing and the calculator windows are members here and refer to each other.
 */
#include "ui/CommandDispatcher.h"

#include "presenters/FolderModel.h"
#include "presenters/PlannerSession.h"
#include "ui/AboutDialog.h"
#include "ui/AccountInformationDialog.h"
#include "ui/AssetAllocationWindow.h"
#include "ui/BudgetWindow.h"
#include "ui/ChooserDialog.h"
#include "ui/ComparisonWindow.h"
#include "ui/GraphFolder.h"
#include "ui/GraphWindow.h"
#include "ui/GroupsDialogWindow.h"
#include "ui/MainWindow.h"
#include "ui/PreferencesWindow.h"
#include "ui/Printing.h"
#include "ui/ReportOptionsDialog.h"
#include "ui/ReportViewer.h"
#include "ui/RmdOptionsWindow.h"

#include <QLineEdit>
#include <QPointer>

namespace azodiva {

CommandDispatcher::CommandDispatcher(MainWindow& window, PlannerSession& session,
                                     PlannerServices services)
    : m_window(window), m_session(session), m_services(services),
      m_handler(*this, session, services), m_events(window, session, services),
      m_calculators(window, session, services, m_events),
      m_importReview(window, services.prompter) {
    // The calculator windows took the event editing at construction; the event editing gets the
    // calculators here, once both exist.
    m_events.setCalculators(m_calculators);
}

bool CommandDispatcher::anyDialogOpen() const {
    return m_window.anyDialogOpen();
}

void CommandDispatcher::refresh() {
    m_window.refresh();
}

void CommandDispatcher::selectFolder(int index) {
    m_window.selectFolder(index);
}

void CommandDispatcher::showHelp(int context) {
    m_window.showHelp(context);
}

void CommandDispatcher::showStatusNote(const std::string& note) {
    m_window.showStatusNote(QString::fromStdString(note));
}

void CommandDispatcher::showChooser(const Chooser& chooser) {
    auto* dialog = new ChooserDialog(chooser, &m_window);
    QObject::connect(dialog, &ChooserDialog::commandChosen, &m_window,
                     [this](int chosen) { dispatch(chosen); });
    QObject::connect(dialog, &ChooserDialog::helpRequested, &m_window, &MainWindow::showHelp);
    showDialog(*dialog);
}

void CommandDispatcher::closeWindow() {
    m_window.close();
}

void CommandDispatcher::openAbout() {
    showDialog(*new AboutDialog(&m_window));
}

void CommandDispatcher::openInitialValues() {
    m_events.openInitialValues();
}

void CommandDispatcher::openAddEventChooser() {
    m_events.openChooser();
}

void CommandDispatcher::openNewEvent(int command) {
    m_events.addEvent(command);
}

void CommandDispatcher::openCardPayoff() {
    m_events.openCardCalculator();
}

void CommandDispatcher::openAccountDialog(AccountInformation presenter) {
    auto* dialog =
        new AccountInformationDialog(std::move(presenter), m_services.prompter, &m_window);
    QObject::connect(dialog, &AccountInformationDialog::helpRequested, &m_window,
                     &MainWindow::showHelp);
    // The dialog itself is the connection's context, so the connection ends when the dialog is
    // deleted.
    QObject::connect(dialog, &AccountInformationDialog::effectiveRateRequested, dialog,
                     [this, dialog] {
                         // "Use This Effective Yearly Rate" fills the account's rate field.
                         QPointer<AccountInformationDialog> caller = dialog;
                         // The effective-rate dialog opens over the account dialog; a rate that
                         // comes back after the account dialog is deleted is dropped.
                         m_calculators.openEffectiveRate(
                             [caller](const std::string& rate) {
                                 if (caller)
                                     caller->field(AccountInformation::Rate)
                                         ->setText(QString::fromStdString(rate));
                             },
                             dialog);
                     });
    // Accepting the account's changes brings the Accounts folder forward.
    QObject::connect(dialog, &QDialog::accepted, &m_window,
                     [this] { m_window.selectFolder(AccountsTab); });
    showDialog(*dialog);
}

void CommandDispatcher::openGroups() {
    auto* dialog = new GroupsDialogWindow(m_session.scenario(), m_services.prompter, &m_window);
    QObject::connect(dialog, &GroupsDialogWindow::helpRequested, &m_window, &MainWindow::showHelp);
    QObject::connect(dialog, &QDialog::accepted, &m_window,
                     [this] { m_window.selectFolder(AccountsTab); });
    showDialog(*dialog);
}

void CommandDispatcher::openPreferences() {
    auto* dialog = new PreferencesWindow(m_session.scenario(), m_session.live(), &m_window);
    QObject::connect(dialog, &PreferencesWindow::helpRequested, &m_window, &MainWindow::showHelp);
    // A font change refreshes the main window.
    QObject::connect(dialog, &PreferencesWindow::fontsChanged, &m_window, &MainWindow::refresh);
    showOptionDialog(*dialog);
}

void CommandDispatcher::openAssetAllocation(AssetAllocationDialog presenter) {
    auto* dialog = new AssetAllocationWindow(std::move(presenter), m_services.prompter, &m_window);
    QObject::connect(dialog, &AssetAllocationWindow::helpRequested, &m_window,
                     &MainWindow::showHelp);
    showOptionDialog(*dialog);
}

void CommandDispatcher::openRmdOptions() {
    auto* dialog = new RmdOptionsWindow(m_session.scenario(), m_lifeExpectancyTables,
                                        m_services.prompter, &m_window);
    QObject::connect(dialog, &RmdOptionsWindow::helpRequested, &m_window, &MainWindow::showHelp);
    showOptionDialog(*dialog);
}

void CommandDispatcher::openBudget(int budget) {
    // The budget presenter gets the printing as a pointer; acceptance is passed on to the
    // handler's budgetAccepted.
    auto presenter = std::make_unique<BudgetDialog>(m_session.document(), m_session.workDir(),
                                                    budget, &m_window.printing());
    auto* dialog = new BudgetWindow(std::move(presenter), m_services.prompter, &m_window);
    QObject::connect(dialog, &BudgetWindow::helpRequested, &m_window, &MainWindow::showHelp);
    QObject::connect(dialog, &QDialog::accepted, &m_window, [this] { m_handler.budgetAccepted(); });
    showDialog(*dialog);
}

void CommandDispatcher::openCalculator(int command) {
    m_calculators.openCommand(command);
}

void CommandDispatcher::openReportViewer(int command) {
    showDialog(*new ReportViewer(command, m_session, m_window.printing(), m_services.prompter,
                                 m_window.colours(), &m_window));
}

void CommandDispatcher::openReportOptions() {
    auto* options = new ReportOptionsDialog(m_session, &m_window);
    QObject::connect(options, &ReportOptionsDialog::helpRequested, &m_window,
                     &MainWindow::showHelp);
    QObject::connect(options, &ReportOptionsDialog::fontRequested, &m_window,
                     [this] { m_window.printing().chooseReportFont(); });
    // Accepted report options refresh the main window so the new options show.
    QObject::connect(options, &QDialog::accepted, &m_window, [this] { m_window.refresh(); });
    showDialog(*options);
}

void CommandDispatcher::printResults() {
    m_window.printing().printResults();
}

void CommandDispatcher::printCurrentGraph() {
    // Printing the graph needs the graph folder to exist and be the folder on show; otherwise the
    // command does nothing.
    GraphFolder* folder = m_window.graphFolder();
    if (!folder || m_window.currentFolderWidget() != folder)
        return;
    m_window.printing().printGraph(folder->graphSource(), folder->view());
}

void CommandDispatcher::pageSetup() {
    m_window.printing().pageSetup();
}

void CommandDispatcher::chooseReportFont() {
    m_window.printing().chooseReportFont();
}

bool CommandDispatcher::openGraphWindow(const std::filesystem::path& plotFile) {
    // True only when GraphWindow::open gives back a window for the plot file.
    return GraphWindow::open(plotFile,
                             {m_services.prompter, m_services.fileChooser, m_window.printing()},
                             &m_window) != nullptr;
}

void CommandDispatcher::openComparison(const std::filesystem::path& plotFile) {
    // The comparison window opens modeless with the one file, without the deletion on close and
    // the registration that showDialog gives dialogs.
    auto* window = new ComparisonWindow(m_services.prompter, m_services.fileChooser, &m_window);
    window->addFiles({plotFile});
    window->show();
}

void CommandDispatcher::showDialog(QDialog& dialog) {
    // The dialog frees itself when closed, so callers create it with new and keep no pointer;
    // open() returns at once, showing it window-modal.
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    m_window.registerDialog(&dialog);
    dialog.open();
}

void CommandDispatcher::showOptionDialog(QDialog& dialog) {
    // The option events follow the options: the folder on show is built again.
    QObject::connect(&dialog, &QDialog::accepted, &m_window,
                     [this] { m_window.selectFolder(m_session.currentFolder()); });
    showDialog(dialog);
}

} // namespace azodiva
