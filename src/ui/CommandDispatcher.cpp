#include "ui/CommandDispatcher.h"

#include "engine/PlotFile.h"
#include "model/AccountDeletion.h"
#include "presenters/CommandEnabling.h"
#include "presenters/CommandId.h"
#include "presenters/CommandOutputs.h"
#include "presenters/CommandTable.h"
#include "presenters/FileDialogs.h"
#include "presenters/FolderModel.h"
#include "presenters/HelpTopics.h"
#include "presenters/PlannerSession.h"
#include "presenters/RecentFiles.h"
#include "reports/PageWriter.h"
#include "reports/ResultReports.h"
#include "reports/SavedGraphs.h"
#include "text/ProgramName.h"
#include "ui/AboutDialog.h"
#include "ui/AccountInformationDialog.h"
#include "ui/AssetAllocationWindow.h"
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
#include <array>
#include <filesystem>

namespace azodiva {

namespace {

constexpr std::string_view kManualLink =
    "https://www.brightwater-software.example/azodiva/manual.pdf";
constexpr std::string_view kMailLink = "mailto:support@brightwater-software.example";

// The desktop calculators this program knows, most common first; the last is the name the
// planner always used.
constexpr std::array<std::string_view, 8> kCalculators{
    "gnome-calculator", "kcalc",     "qalculate-qt", "qalculate-gtk",
    "galculator",       "mate-calc", "xcalc",        "calc.exe"};

bool editsThePlan(int command) {
    return isNewEventCommand(command) || command == CmdInitialValues || command == CmdAddEvent ||
           command == CmdCreditCardPayoff;
}

} // namespace

CommandDispatcher::CommandDispatcher(MainWindow& window, PlannerSession& session,
                                     PlannerServices services)
    : m_window(window), m_session(session), m_services(services),
      m_events(window, session, services), m_calculators(window, session, services, m_events),
      m_budgets(window, session, services) {
    m_events.setCalculators(m_calculators);
}

void CommandDispatcher::dispatch(int command) {
    if (!isAvailableCommand(command))
        return;
    if (isGuardedCommand(command) && m_window.anyDialogOpen())
        return;
    // The plan-editing dialogs need a plan: their grayed accelerators do nothing.
    if (editsThePlan(command) && !m_session.enabling().isEnabled(command))
        return;
    if (const int entry = recentEntryOfCommand(command); entry >= 0) {
        openRecentFile(entry);
    } else if (const int context = quickTipContext(command); context >= 0) {
        m_window.showHelp(context);
    } else if (isNewEventCommand(command)) {
        m_events.addEvent(command);
    } else if (command >= CmdBudget1 && command <= CmdBudget5) {
        m_budgets.open(command - CmdBudget1);
    } else {
        switch (command) {
        case CmdNew:
            newScenario();
            break;
        case CmdNewByHand:
            m_session.newScenarioByHand();
            break;
        case CmdNewFromTabFile:
        case CmdNewFromCsvFile:
        case CmdUpdateFromTabFile:
        case CmdUpdateFromCsvFile: {
            const bool tab = command == CmdNewFromTabFile || command == CmdUpdateFromTabFile;
            importAccountsFromFile(
                m_window, m_session, m_services, tab ? ImportFormat::Tab : ImportFormat::Csv,
                command == CmdUpdateFromTabFile || command == CmdUpdateFromCsvFile);
            break;
        }
        case CmdImportAccounts:
            chooseImport();
            break;
        case CmdLastBudget:
            m_budgets.openLast();
            break;
        case CmdOpen:
            openScenario();
            break;
        case CmdSave:
            if (m_session.saveScenario())
                noteSaved();
            break;
        case CmdSaveAs:
            saveScenarioAs();
            break;
        case CmdExit:
            m_session.writeExitSettings();
            m_window.close();
            return;
        case CmdAbout: {
            auto* about = new AboutDialog(&m_window);
            about->setAttribute(Qt::WA_DeleteOnClose);
            m_window.registerDialog(about);
            about->open();
            break;
        }
        case CmdInitialValues:
            m_events.openInitialValues();
            break;
        case CmdAddEvent:
            m_events.openChooser();
            break;
        case CmdCreditCardPayoff:
            m_events.openCardCalculator();
            break;
        case CmdPreferences:
            openPreferences();
            break;
        case CmdAssetAllocation:
            openAssetAllocation();
            break;
        case CmdRmdOptions:
            openRmdOptions();
            break;
        case CmdGroupNames:
            openGroups();
            break;
        case CmdAddAccount:
            openAccountDialog(AccountDialogMode::New);
            break;
        case CmdSaveAccounts:
            saveAccounts();
            break;
        case CmdReadAccounts:
            readAccounts();
            break;
        case CmdReindexAccounts:
            m_session.reindexAccounts();
            break;
        case CmdSaveGraphs:
            saveGraphsAs(m_services.fileChooser, m_session.workDir(), m_services.prompter);
            break;
        case CmdExportAccounts:
            chooseExport();
            break;
        case CmdExportTabFile:
        case CmdExportCsvFile:
            m_session.exportResults(*exportModeOfCommand(command));
            break;
        case CmdHelpContents:
            m_window.showHelp(HelpContents);
            break;
        case CmdHelpOnHelp:
            m_window.showHelp(HelpOnHelp);
            break;
        case CmdCompareScenarios:
            openComparison();
            break;
        case CmdGraphWindow:
            openGraphWindow(false);
            break;
        case CmdDesktopCalculator:
            startDesktopCalculator();
            break;
        case CmdDownloadManual:
            openManualLink();
            break;
        case CmdMailContact:
            openMailLink();
            break;
        case CmdNetWorthReport:
        case CmdIncomingReport:
        case CmdOutgoingReport:
        case CmdAccountReport:
        case CmdGroupReport:
        case CmdIncomingEventsReport:
        case CmdOutgoingEventsReport:
        case CmdAccountsFlowReport:
            openReportViewer(command);
            break;
        case CmdPrintResults:
            m_window.printing().printResults();
            break;
        case CmdPrintGraphButton:
        case CmdPrintGraph:
        case CmdPrintGraphAccelerator:
            printCurrentGraph();
            break;
        case CmdReportOptions:
            openReportOptions();
            break;
        case CmdPageSetup:
            m_window.printing().pageSetup();
            break;
        case CmdReportFont:
            m_window.printing().chooseReportFont();
            break;
        case CmdToggleDarkerSummary:
            m_session.toggleDarkerSummaryText();
            break;
        case CmdToggleSummaryInResults:
            m_session.toggleSummaryInResults();
            // The folder on show runs again if it shows results.
            m_session.selectFolder(m_session.currentFolder());
            break;
        default:
            m_calculators.openCommand(command);
            break;
        }
    }
    m_window.refresh();
}

GraphWindow* CommandDispatcher::openGraphWindow(bool runStaleResults) {
    Scenario& scenario = m_session.scenario();
    if (runStaleResults && scenario.resultsStale) {
        recomputeInitialTotals(scenario);
        if (!m_session.runResults())
            return nullptr;
    }
    return GraphWindow::open(m_session.workDir().file(PlotFile::kFileName),
                             {m_services.prompter, m_services.fileChooser, m_window.printing()},
                             &m_window);
}

ComparisonWindow* CommandDispatcher::openComparison() {
    auto* window = new ComparisonWindow(m_services.prompter, m_services.fileChooser, &m_window);
    // The current run first; the user adds saved plot files beside it.
    window->addFiles({m_session.workDir().file(PlotFile::kFileName)});
    window->show();
    return window;
}

void CommandDispatcher::openChooser(const QString& title, const std::vector<ChooserOption>& options,
                                    int helpContext) {
    auto* chooser = new ChooserDialog(title, options, helpContext, &m_window);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(chooser, &ChooserDialog::commandChosen, &m_window,
                     [this](int chosen) { dispatch(chosen); });
    QObject::connect(chooser, &ChooserDialog::helpRequested, &m_window, &MainWindow::showHelp);
    m_window.registerDialog(chooser);
    chooser->open();
}

void CommandDispatcher::openAccountDialog(AccountDialogMode mode, int position) {
    if (m_window.anyDialogOpen())
        return;
    Scenario& scenario = m_session.scenario();
    if (mode != AccountDialogMode::Edit) {
        if (const auto full = AccountInformation::canAddAccount(scenario)) {
            showFieldError(m_services.prompter, *full);
            return;
        }
    }
    auto presenter = AccountInformation::open(scenario, mode, position);
    if (!presenter)
        return;
    auto* dialog =
        new AccountInformationDialog(std::move(*presenter), m_services.prompter, &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &AccountInformationDialog::helpRequested, &m_window,
                     &MainWindow::showHelp);
    QObject::connect(dialog, &AccountInformationDialog::effectiveRateRequested, dialog,
                     [this, dialog] {
                         // "Use This Effective Yearly Rate" fills the account's rate field.
                         QPointer<AccountInformationDialog> caller = dialog;
                         m_calculators.openEffectiveRate(
                             [caller](const std::string& rate) {
                                 if (caller)
                                     caller->field(AccountInformation::Rate)
                                         ->setText(QString::fromStdString(rate));
                             },
                             dialog);
                     });
    QObject::connect(dialog, &QDialog::accepted, &m_window,
                     [this] { m_window.selectFolder(AccountsTab); });
    m_window.registerDialog(dialog);
    dialog->open();
}

void CommandDispatcher::openGroups() {
    auto* dialog = new GroupsDialogWindow(m_session.scenario(), m_services.prompter, &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &GroupsDialogWindow::helpRequested, &m_window, &MainWindow::showHelp);
    QObject::connect(dialog, &QDialog::accepted, &m_window,
                     [this] { m_window.selectFolder(AccountsTab); });
    m_window.registerDialog(dialog);
    dialog->open();
}

void CommandDispatcher::openPreferences() {
    auto* dialog = new PreferencesWindow(m_session.scenario(), m_session.live(), &m_window);
    QObject::connect(dialog, &PreferencesWindow::helpRequested, &m_window, &MainWindow::showHelp);
    QObject::connect(dialog, &PreferencesWindow::fontsChanged, &m_window, &MainWindow::refresh);
    showOptionDialog(*dialog);
}

void CommandDispatcher::openAssetAllocation() {
    auto presenter = AssetAllocationDialog::open(m_session.scenario());
    if (!presenter) {
        showFieldError(m_services.prompter, *eventLimitError(m_session.scenario()));
        return;
    }
    auto* dialog = new AssetAllocationWindow(std::move(*presenter), m_services.prompter, &m_window);
    showOptionDialog(*dialog);
    QObject::connect(dialog, &AssetAllocationWindow::helpRequested, &m_window,
                     &MainWindow::showHelp);
}

void CommandDispatcher::openRmdOptions() {
    auto* dialog = new RmdOptionsWindow(m_session.scenario(), m_lifeExpectancyTables,
                                        m_services.prompter, &m_window);
    showOptionDialog(*dialog);
    QObject::connect(dialog, &RmdOptionsWindow::helpRequested, &m_window, &MainWindow::showHelp);
}

void CommandDispatcher::showOptionDialog(QDialog& dialog) {
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    // The option events follow the options: the folder on show is built again.
    QObject::connect(&dialog, &QDialog::accepted, &m_window,
                     [this] { m_window.selectFolder(m_session.currentFolder()); });
    m_window.registerDialog(&dialog);
    dialog.open();
}

void CommandDispatcher::deleteAccount(int position) {
    if (m_window.anyDialogOpen())
        return;
    azodiva::deleteAccount(m_session.scenario(), position, m_services.prompter);
    m_window.selectFolder(AccountsTab);
}

void CommandDispatcher::newScenario() {
    if (m_session.askToSave() == Answer::Cancel)
        return;
    openChooser(
        "Create New Accounts",
        {{"Create New Accounts From a Tab-delimited File (*.QVI)", CmdNewFromTabFile, true},
         {"Create New Accounts From a Comma-delimited File (*.CSV)", CmdNewFromCsvFile, true},
         {"Create New Accounts By Hand", CmdNewByHand, true}},
        1568);
}

void CommandDispatcher::chooseImport() {
    openChooser(
        "Update Accounts From a File",
        {{"Update Accounts From a Tab-delimited File (*.QVI)", CmdUpdateFromTabFile, true},
         {"Update Accounts From a Comma-delimited File (*.CSV)", CmdUpdateFromCsvFile, true}},
        1569);
}

void CommandDispatcher::chooseExport() {
    openChooser("Export Accounts to a File",
                {{"Export Accounts To a Tab-delimited File (*.QVE)", CmdExportTabFile, true},
                 {"Export Accounts To a Comma-delimited File (*.CSV)", CmdExportCsvFile, true}},
                1570);
}

void CommandDispatcher::openReportViewer(int command) {
    const std::optional<ReportKind> kind = reportOfCommand(command);
    if (!kind)
        return;
    if (m_session.scenario().resultsStale)
        m_session.runResults();
    const ReportSources sources{m_session.runs().tables(), m_session.scenario(),
                                m_session.workDir(), m_services.prompter};
    // An older screen page must not pass for this report's.
    std::error_code ignored;
    std::filesystem::remove(m_session.workDir().file(pageFileName(PageVariant::Screen, 1)),
                            ignored);
    buildResultReport(sources, *kind, PageVariant::Screen);
    auto* viewer = new ReportViewer(command, m_session, m_window.printing(), m_services.prompter,
                                    m_window.colours(), &m_window);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    m_window.registerDialog(viewer);
    viewer->open();
}

void CommandDispatcher::printCurrentGraph() {
    GraphFolder* folder = m_window.graphFolder();
    if (!folder || m_window.currentFolderWidget() != folder)
        return;
    m_window.printing().printGraph(folder->graphSource(), folder->view());
}

void CommandDispatcher::openReportOptions() {
    auto* options = new ReportOptionsDialog(m_session, &m_window);
    options->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(options, &ReportOptionsDialog::helpRequested, &m_window,
                     &MainWindow::showHelp);
    QObject::connect(options, &ReportOptionsDialog::fontRequested, &m_window,
                     [this] { m_window.printing().chooseReportFont(); });
    QObject::connect(options, &QDialog::accepted, &m_window, [this] { m_window.refresh(); });
    m_window.registerDialog(options);
    options->open();
}

void CommandDispatcher::openScenario() {
    if (m_session.askToSave() == Answer::Cancel)
        return;
    if (const auto path = m_services.fileChooser.choose(openScenarioDialog()))
        m_session.openScenario(path->string());
    else
        m_session.refreshResults();
}

void CommandDispatcher::noteSaved() {
    m_window.showStatusNote("Saved to " + QString::fromStdString(m_session.document().fileName));
}

void CommandDispatcher::saveScenarioAs() {
    if (const auto path = m_services.fileChooser.choose(saveScenarioAsDialog());
        path && m_session.saveScenarioAs(path->string()))
        noteSaved();
    else
        m_session.refreshResults();
}

void CommandDispatcher::openRecentFile(int entry) {
    if (m_session.askToSave() == Answer::Cancel)
        return;
    m_session.openRecentFile(entry);
}

void CommandDispatcher::saveAccounts() {
    if (const auto path = m_services.fileChooser.choose(writeAccountsDialog()))
        m_session.saveAccounts(*path);
}

void CommandDispatcher::readAccounts() {
    if (const auto path = m_services.fileChooser.choose(readAccountsDialog()))
        m_session.readAccounts(*path);
}

void CommandDispatcher::startDesktopCalculator() {
    for (std::string_view calculator : kCalculators)
        if (m_services.launcher.startProgram(calculator, "") == LaunchResult::Started)
            return;
    m_services.prompter.error("The Window's Calculator could not be found in the path.",
                              "Execution Error");
}

void CommandDispatcher::openManualLink() {
    const Answer answer = m_services.prompter.ask(
        {"Do you wish to download the PDF version of the manual now?",
         std::string(kMakersProgramName), MessageIcon::Question, MessageButtons::YesNo});
    if (answer == Answer::Yes && m_services.launcher.openUrl(kManualLink) != LaunchResult::Started)
        m_services.prompter.error("There is a problem opening up the default browser.",
                                  "Browser Error");
}

void CommandDispatcher::openMailLink() {
    if (m_services.launcher.openUrl(kMailLink) != LaunchResult::Started)
        m_services.prompter.error("There is a problem opening up you Email program.",
                                  "Email Error");
}

} // namespace azodiva
