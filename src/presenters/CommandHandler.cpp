/*
 * Carries out main-window commands: dispatch filters a command through availability, the
 * open-dialog guard and plan enabling. It then routes the command by range or mapping to a recent
 * file, help, a new-event dialog, a budget, a report or an export, and a switch handles the rest.
 * Flows that could discard a changed plan first ask the session whether to save, and Cancel stops
 * them. File choices come from the services' file chooser, and an empty choice does nothing or
 * refreshes results. After a handled command the window is refreshed.
 */
#include "presenters/CommandHandler.h"

#include "engine/PlotFile.h"
#include "model/AccountDeletion.h"
#include "platform/FieldError.h"
#include "presenters/AccountImportFlow.h"
#include "presenters/CommandId.h"
#include "presenters/CommandOutputs.h"
#include "presenters/CommandTable.h"
#include "presenters/EventDialogs.h"
#include "presenters/FileDialogs.h"
#include "presenters/FolderModel.h"
#include "presenters/HelpTopics.h"
#include "presenters/PlannerSession.h"
#include "presenters/RecentFiles.h"
#include "reports/PageWriter.h"
#include "reports/ResultReports.h"
#include "reports/SavedGraphs.h"
#include "text/ProgramName.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace azodiva {

namespace {

// Opened by openManualLink, and only after the user answers Yes.
constexpr std::string_view kManualLink =
    "https://www.brightwater-software.example/azodiva/manual.pdf";
// Handed to the launcher's URL opener by openMailLink.
constexpr std::string_view kMailLink = "mailto:support@brightwater-software.example";

// The desktop calculators this program knows, most common first; the last is the name the
// planner always used.
constexpr std::array<std::string_view, 8> kCalculators{
    "gnome-calculator", "kcalc",     "qalculate-qt", "qalculate-gtk",
    "galculator",       "mate-calc", "xcalc",        "calc.exe"};

// Commands that dispatch drops while CommandEnabling reports them disabled, so a grayed command
// that arrives by accelerator does nothing.
bool editsThePlan(int command) {
    return isNewEventCommand(command) || command == CmdInitialValues || command == CmdAddEvent ||
           command == CmdCreditCardPayoff;
}

// Shown by newScenario after the save question; each entry carries a command that dispatch's
// switch handles.
const Chooser kNewScenarioChooser{
    "Create New Accounts",
    {{"Create New Accounts From a Tab-delimited File (*.QVI)", CmdNewFromTabFile},
     {"Create New Accounts From a Comma-delimited File (*.CSV)", CmdNewFromCsvFile},
     {"Create New Accounts By Hand", CmdNewByHand}},
    1568};

// Shown for CmdImportAccounts; both of its entries run importAccounts in update mode.
const Chooser kImportChooser{
    "Update Accounts From a File",
    {{"Update Accounts From a Tab-delimited File (*.QVI)", CmdUpdateFromTabFile},
     {"Update Accounts From a Comma-delimited File (*.CSV)", CmdUpdateFromCsvFile}},
    1569};

const Chooser kExportChooser{
    "Export Accounts to a File",
    {{"Export Accounts To a Tab-delimited File (*.QVE)", CmdExportTabFile},
     {"Export Accounts To a Comma-delimited File (*.CSV)", CmdExportCsvFile}},
    1570};

} // namespace

// The window and session are held by reference and must outlive the handler; the services are
// copied.
CommandHandler::CommandHandler(WindowActions& window, PlannerSession& session,
                               PlannerServices services)
    : m_window(window), m_session(session), m_services(services) {}

void CommandHandler::dispatch(int command) {
    if (!isAvailableCommand(command))
        return;
    // Guarded commands wait while any dialog or print job is open; unguarded ones such as help and
    // quick tips still work.
    if (isGuardedCommand(command) && m_window.anyDialogOpen())
        return;
    // The plan-editing dialogs need a plan: their grayed accelerators do nothing.
    if (editsThePlan(command) && !m_session.enabling().isEnabled(command))
        return;
    // Each mapping returns a negative value or an empty optional for commands outside it, and the
    // first match wins, so no command is handled by two branches.
    if (const int entry = recentEntryOfCommand(command); entry >= 0) {
        openRecentFile(entry);
    } else if (const int context = quickTipContext(command); context >= 0) {
        m_window.showHelp(context);
    } else if (isNewEventCommand(command)) {
        m_window.openNewEvent(command);
    } else if (command >= CmdBudget1 && command <= CmdBudget5) {
        // Budget commands map to a zero-based budget: CmdBudget1 + 2 opens budget 2, which
        // CmdLastBudget later reopens.
        openBudget(command - CmdBudget1);
    } else if (const auto kind = reportOfCommand(command)) {
        openReportViewer(command, *kind);
    } else if (const auto mode = exportModeOfCommand(command)) {
        m_session.exportResults(*mode);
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
            importAccounts(command == CmdNewFromTabFile ? ImportFormat::Tab : ImportFormat::Csv,
                           false);
            break;
        case CmdUpdateFromTabFile:
        case CmdUpdateFromCsvFile:
            importAccounts(command == CmdUpdateFromTabFile ? ImportFormat::Tab : ImportFormat::Csv,
                           true);
            break;
        case CmdImportAccounts:
            m_window.showChooser(kImportChooser);
            break;
        case CmdLastBudget:
            openBudget(m_lastBudget);
            break;
        case CmdOpen:
            openScenario();
            break;
        case CmdSave:
            saveScenario();
            break;
        case CmdSaveAs:
            saveScenarioAs();
            break;
        // Exit skips the final refresh once the window has been asked to close.
        case CmdExit:
            m_session.writeExitSettings();
            m_window.closeWindow();
            return;
        case CmdAbout:
            m_window.openAbout();
            break;
        case CmdInitialValues:
            m_window.openInitialValues();
            break;
        case CmdAddEvent:
            m_window.openAddEventChooser();
            break;
        case CmdCreditCardPayoff:
            m_window.openCardPayoff();
            break;
        case CmdPreferences:
            m_window.openPreferences();
            break;
        case CmdAssetAllocation:
            openAssetAllocation();
            break;
        case CmdRmdOptions:
            m_window.openRmdOptions();
            break;
        case CmdGroupNames:
            m_window.openGroups();
            break;
        case CmdAddAccount:
            openAccountDialog(AccountDialogMode::New, 0);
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
            m_window.showChooser(kExportChooser);
            break;
        case CmdHelpContents:
            m_window.showHelp(HelpContents);
            break;
        case CmdHelpOnHelp:
            m_window.showHelp(HelpOnHelp);
            break;
        case CmdCompareScenarios:
            // The current run first; the user adds saved plot files beside it.
            m_window.openComparison(m_session.workDir().file(PlotFile::kFileName));
            break;
        case CmdGraphWindow:
            m_window.openGraphWindow(m_session.workDir().file(PlotFile::kFileName));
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
        case CmdPrintResults:
            m_window.printResults();
            break;
        case CmdPrintGraphButton:
        case CmdPrintGraph:
        case CmdPrintGraphAccelerator:
            m_window.printCurrentGraph();
            break;
        case CmdReportOptions:
            m_window.openReportOptions();
            break;
        case CmdPageSetup:
            m_window.pageSetup();
            break;
        case CmdReportFont:
            m_window.chooseReportFont();
            break;
        case CmdToggleDarkerSummary:
            m_session.toggleDarkerSummaryText();
            break;
        case CmdToggleSummaryInResults:
            toggleSummaryInResults();
            break;
        // Every remaining available command goes to the window's openCalculator with its id.
        default:
            m_window.openCalculator(command);
            break;
        }
    }
    // Reached after every handled command except Exit, so the window redraws whatever the command
    // changed.
    m_window.refresh();
}

void CommandHandler::editAccount(int position) {
    openAccountDialog(AccountDialogMode::Edit, position);
}

// Ignored while a dialog is open; after the model-level deletion the Accounts folder is selected
// again.
void CommandHandler::deleteAccount(int position) {
    if (m_window.anyDialogOpen())
        return;
    azodiva::deleteAccount(m_session.scenario(), position, m_services.prompter);
    m_window.selectFolder(AccountsTab);
}

void CommandHandler::openGraphWindow() {
    if (m_window.anyDialogOpen())
        return;
    Scenario& scenario = m_session.scenario();
    // Stale results are rebuilt first: totals are recomputed, then the plan runs, and if the run
    // fails no graph opens over the old plot file.
    if (scenario.resultsStale) {
        recomputeInitialTotals(scenario);
        if (!m_session.runResults())
            return;
    }
    m_window.openGraphWindow(m_session.workDir().file(PlotFile::kFileName));
}

void CommandHandler::budgetAccepted() {
    // The withdrawal event changed, so the plan runs again before the folder is refreshed.
    m_session.runResults();
    // Reselecting the Scenario folder only when it is already current relists its events without
    // switching folders.
    if (m_session.currentFolder() == ScenarioTab)
        m_window.selectFolder(ScenarioTab);
    m_window.refresh();
}

void CommandHandler::openAccountDialog(AccountDialogMode mode, int position) {
    if (m_window.anyDialogOpen())
        return;
    Scenario& scenario = m_session.scenario();
    // Editing an existing account skips the capacity check; adding one is refused with a field
    // error when canAddAccount reports a problem.
    if (mode != AccountDialogMode::Edit) {
        if (const auto full = AccountInformation::canAddAccount(scenario)) {
            showFieldError(m_services.prompter, *full);
            return;
        }
    }
    // An empty presenter means the dialog could not be prepared, and nothing opens.
    if (auto presenter = AccountInformation::open(scenario, mode, position))
        m_window.openAccountDialog(std::move(*presenter));
}

void CommandHandler::openAssetAllocation() {
    // When no presenter is returned, the user sees the scenario's event-limit error instead.
    if (auto presenter = AssetAllocationDialog::open(m_session.scenario()))
        m_window.openAssetAllocation(std::move(*presenter));
    else
        showFieldError(m_services.prompter, *eventLimitError(m_session.scenario()));
}

void CommandHandler::openBudget(int budget) {
    // Remembered before opening so CmdLastBudget reopens this budget; it starts at 0, the first
    // budget.
    m_lastBudget = budget;
    m_window.openBudget(budget);
}

void CommandHandler::importAccounts(ImportFormat format, bool update) {
    // The dialog depends on the format and the mode; a cancelled dialog imports nothing.
    const auto source = m_services.fileChooser.choose(importAccountsDialog(format, update));
    if (!source)
        return;
    if (update)
        updatePlanAccounts(m_session, m_services.prompter, *source, format,
                           m_window.importReview());
    else
        importNewPlan(m_session, m_services.prompter, *source, format, m_window.importReview());
}

void CommandHandler::openReportViewer(int command, ReportKind kind) {
    // Stale results run again so the report reflects the current plan.
    if (m_session.scenario().resultsStale)
        m_session.runResults();
    const ReportSources sources{m_session.runs().tables(), m_session.scenario(),
                                m_session.workDir(), m_services.prompter};
    // An older screen page must not pass for this report's.
    std::error_code ignored;
    std::filesystem::remove(m_session.workDir().file(pageFileName(PageVariant::Screen, 1)),
                            ignored);
    // Built before the viewer is asked for, so the page file exists when the viewer opens.
    buildResultReport(sources, kind, PageVariant::Screen);
    m_window.openReportViewer(command);
}

void CommandHandler::newScenario() {
    // Cancel at the save question keeps the current plan and shows no chooser.
    if (m_session.askToSave() == Answer::Cancel)
        return;
    m_window.showChooser(kNewScenarioChooser);
}

void CommandHandler::openScenario() {
    if (m_session.askToSave() == Answer::Cancel)
        return;
    // A cancelled open dialog refreshes the current results instead.
    if (const auto path = m_services.fileChooser.choose(openScenarioDialog()))
        m_session.openScenario(path->string());
    else
        m_session.refreshResults();
}

void CommandHandler::saveScenario() {
    if (m_session.saveScenario())
        noteSaved();
}

void CommandHandler::saveScenarioAs() {
    // Both a cancelled dialog and a failed save fall through to refreshResults; only a successful
    // save shows the status note.
    if (const auto path = m_services.fileChooser.choose(saveScenarioAsDialog());
        path && m_session.saveScenarioAs(path->string()))
        noteSaved();
    else
        m_session.refreshResults();
}

void CommandHandler::noteSaved() {
    // The note uses the document's file name as it stands after saving.
    m_window.showStatusNote("Saved to " + m_session.document().fileName);
}

void CommandHandler::openRecentFile(int entry) {
    // As in openScenario, a changed plan is offered for saving first.
    if (m_session.askToSave() == Answer::Cancel)
        return;
    m_session.openRecentFile(entry);
}

void CommandHandler::saveAccounts() {
    // A cancelled file dialog writes nothing.
    if (const auto path = m_services.fileChooser.choose(writeAccountsDialog()))
        m_session.saveAccounts(*path);
}

void CommandHandler::readAccounts() {
    if (const auto path = m_services.fileChooser.choose(readAccountsDialog()))
        m_session.readAccounts(*path);
}

void CommandHandler::toggleSummaryInResults() {
    m_session.toggleSummaryInResults();
    // The folder on show runs again if it shows results.
    m_session.selectFolder(m_session.currentFolder());
}

void CommandHandler::startDesktopCalculator() {
    // Tries each known calculator in turn and reports an error only when none of them starts.
    for (std::string_view calculator : kCalculators)
        if (m_services.launcher.startProgram(calculator, "") == LaunchResult::Started)
            return;
    m_services.prompter.error("The Window's Calculator could not be found in the path.",
                              "Execution Error");
}

void CommandHandler::openManualLink() {
    const Answer answer = m_services.prompter.ask(
        {"Do you wish to download the PDF version of the manual now?",
         std::string(kMakersProgramName), MessageIcon::Question, MessageButtons::YesNo});
    // A No answer and a successful launch are both silent; only a failed launch after Yes shows an
    // error.
    if (answer == Answer::Yes && m_services.launcher.openUrl(kManualLink) != LaunchResult::Started)
        m_services.prompter.error("There is a problem opening up the default browser.",
                                  "Browser Error");
}

void CommandHandler::openMailLink() {
    // Any result other than Started is reported as an error.
    if (m_services.launcher.openUrl(kMailLink) != LaunchResult::Started)
        m_services.prompter.error("There is a problem opening up you Email program.",
                                  "Email Error");
}

} // namespace azodiva
