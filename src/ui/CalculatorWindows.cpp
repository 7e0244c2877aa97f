/*
 * Opens the planner's calculator dialogs and the windows they lead to, remembering the latest
 * dialog of each caption in m_open so a second request raises it instead. Tools commands map to
 * captions through kCalculatorCommands. open asks the dialog registry for a presenter built on the
 * session and the graph launcher, and show wraps it in a PresenterDialog whose requests come back
 * to openRequested and showDetails. Those lead to the effective-rate calculator, a new Mortgage
 * event, a nested calculator or a details table. CalculatorGraphLauncher turns the two plotter
 * programs' graph files into CalculatorGraphWindows.
 */
#include "ui/CalculatorWindows.h"

#include "engine/MortgageSchedule.h"
#include "graphs/CompanionGraphFile.h"
#include "model/FileIo.h"
#include "presenters/CommandId.h"
#include "presenters/MortgageDialog.h"
#include "presenters/PlannerSession.h"
#include "presenters/dialogs/CalculatorDialogs.h"
#include "reports/MortgageSchedulePages.h"
#include "ui/CalculatorGraphWindow.h"
#include "ui/CalculatorTableWindow.h"
#include "ui/EventEditing.h"
#include "ui/MainWindow.h"
#include "ui/PresenterDialog.h"
#include "ui/Printing.h"

#include <QApplication>

namespace azodiva {

namespace {

/// The Tools commands and the calculators they open.
const std::map<int, std::string_view> kCalculatorCommands = {
    {CmdInflationCalculator, "Inflation Calculator"},
    {CmdTradeOff, "Trade-Off Analysis"},
    {CmdTaxesInflationInvestment, "Taxes, Inflation and Your Investment"},
    {CmdMortgageCalculator, "Mortgage Calculator"},
    {CmdRefinanceAnalysis, "Reridazav Analysis"},
    {CmdAcceleratedPayment, "Accelerated Mortgage Payment Analysis"},
    {CmdEffectiveRate, kEffectiveRateCaption},
};

/// Graph files are small; more than this is no graph of ours.
constexpr std::size_t kGraphFileLimit = 4 << 20;

/// The schedule's and the details' columns: each one's share of the table's width.
const std::vector<int> kScheduleParts = {33, 77, 77, 85, 85, 85, 85, 85, 85, 90};
// The detail parts sum to 689 and the schedule's to 787, so in a viewport of that many pixels each
// column gets exactly its part in pixels.
const std::vector<int> kDetailParts = {30, 70, 70, 80, 83, 68, 68, 65, 80, 75};

// Turns any range of cells convertible to std::string, such as strings or string views, into a
// QStringList for a table row.
QStringList cellsOf(const auto& cells) {
    QStringList list;
    for (const auto& cell : cells)
        list << QString::fromStdString(std::string(cell));
    return list;
}

} // namespace

// Only the two calculator plotters are handled here; any other program goes to the desktop
// launcher unchanged.
LaunchResult CalculatorGraphLauncher::startProgram(std::string_view program,
                                                   std::string_view argument) {
    const bool tradeOff = program == kTradeOffPlotter;
    if (!tradeOff && program != kReridazavPlotter)
        return m_desktop.startProgram(program, argument);
    // The graph file named by `argument` is read with a limit of 4 << 20 = 4,194,304 bytes; a
    // failed read reports Failed and opens no window.
    const auto text = readFilePrefix(std::string(argument), kGraphFileLimit);
    if (!text)
        return LaunchResult::Failed;
    // Over the calculator that asked for it, which is the active modal dialog.
    QWidget* owner = QApplication::activeModalWidget();
    // Falls back to the main window when no modal dialog is active; open() shows the window modal
    // and returns at once, so Started is reported while it is still on show.
    auto* window = new CalculatorGraphWindow(
        tradeOff ? "Trade-Off Analysis Graph" : "Reridazav Analysis Graph",
        readCompanionGraph(*text), tradeOff ? "Period" : "Months since refinancing",
        m_services.fileChooser, m_services.prompter, owner ? owner : &m_owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    return LaunchResult::Started;
}

// m_graphs wraps the desktop launcher from the services and is the launcher open hands to every
// calculator's environment, so their plot requests pass through it.
CalculatorWindows::CalculatorWindows(MainWindow& window, PlannerSession& session,
                                     PlannerServices services, EventEditing& events)
    : m_window(window), m_session(session), m_services(services), m_events(events),
      m_graphs(services.launcher, services, window) {}

CalculatorWindows::~CalculatorWindows() = default;

// Returns false, opening nothing, for a command missing from kCalculatorCommands.
bool CalculatorWindows::openCommand(int command) {
    const auto found = kCalculatorCommands.find(command);
    if (found == kCalculatorCommands.end())
        return false;
    open(std::string(found->second));
    return true;
}

// A QPointer entry reads null once its dialog is deleted; a dialog that still exists but is hidden
// also counts as not open, so open builds a fresh one.
PresenterDialog* CalculatorWindows::openWindow(const std::string& caption) const {
    const auto found = m_open.find(caption);
    return found == m_open.end() || !found->second || !found->second->isVisible()
               ? nullptr
               : found->second.data();
}

PresenterDialog* CalculatorWindows::open(const std::string& caption, const DialogTarget& target,
                                         QWidget* parent) {
    // One window of each calculator: asking again brings the open one to the front.
    if (PresenterDialog* shown = openWindow(caption)) {
        shown->raise();
        shown->activateWindow();
        return shown;
    }
    // The environment is built anew on each open from the session's current document, work folder,
    // calculators and live state.
    DialogEnvironment environment{m_session.document(),    m_session.workDir(), m_graphs,
                                  m_session.calculators(), m_services.clock,    m_session.live()};
    CreatedDialog created = plannerDialogs().create(caption, environment, target);
    // A missing presenter means the registry refused; its problem text is shown and null returned.
    if (!created.presenter) {
        m_services.prompter.error(created.problem, "Dialog Error");
        return nullptr;
    }
    return show(std::move(created.presenter), parent);
}

PresenterDialog*
CalculatorWindows::openEffectiveRate(std::function<void(const std::string&)> useRate,
                                     QWidget* parent) {
    return show(std::make_unique<EffectiveRateDialog>(std::move(useRate)), parent);
}

PresenterDialog* CalculatorWindows::show(std::unique_ptr<DialogPresenter> presenter,
                                         QWidget* parent) {
    // The caption is read before the presenter is moved into the dialog.
    const std::string caption = presenter->caption();
    auto* dialog =
        new PresenterDialog(std::move(presenter), m_services.prompter, parent ? parent : &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &PresenterDialog::helpRequested, &m_window, &MainWindow::showHelp);
    QObject::connect(dialog, &PresenterDialog::openRequested, &m_window,
                     [this, dialog](const QString& next) { openRequested(*dialog, next); });
    QObject::connect(dialog, &PresenterDialog::tableRequested, &m_window,
                     [this, dialog](const QStringList& rows) { showDetails(*dialog, rows); });
    // A later dialog of the same caption replaces the entry, including one opened through
    // openEffectiveRate.
    m_open[caption] = dialog;
    // Only dialogs opened over the main window are registered with it; those over another dialog
    // are not.
    if (!parent)
        m_window.registerDialog(dialog);
    dialog->open();
    return dialog;
}

void CalculatorWindows::openRequested(PresenterDialog& from, const QString& caption) {
    if (caption.toStdString() == kEffectiveRateCaption) {
        // The rate it hands back goes into the asking dialog's rate-of-return field.
        QPointer<PresenterDialog> taxes = &from;
        openEffectiveRate(
            [taxes](const std::string& rate) {
                // If the asking dialog is deleted before a rate comes back, the rate is dropped.
                if (!taxes)
                    return;
                // The value goes in by the field's label, then showForm redraws the form with it.
                taxes->presenter().set("Effective yearly rate of return on investment %", rate);
                taxes->showForm();
            },
            &from);
        return;
    }
    if (caption.toStdString() == kMortgageEventCaption) {
        // "Use this mortgage in plan": a new Mortgage event with the calculator's values.
        // The dialog shows the payment as money text, from the calculator's own text.
        MortgageCalculator& calculator = m_session.calculators().mortgage;
        // With no hand-over waiting in the calculator, the Mortgage event is still added, with an
        // empty hand-over.
        std::optional<MortgageEventHandOver> handOver;
        if (const auto taken = calculator.takeHandOver())
            handOver = MortgageEventHandOver{taken->fields.amount, taken->fields.downPayment,
                                             taken->fields.rate, taken->fields.years,
                                             calculator.paymentText()};
        m_events.addEvent(CmdMortgage, nullptr, handOver);
        return;
    }
    // Any other caption opens that calculator over the asking dialog.
    open(caption.toStdString(), {}, &from);
}

void CalculatorWindows::showDetails(PresenterDialog& from, const QStringList& rows) {
    // Rows arrive as tab-separated lines, the first holding the column titles; an empty list opens
    // nothing.
    if (rows.isEmpty())
        return;
    CalculatorTableWindow::Table table{
        from.windowTitle(), rows.front().split('\t'), kDetailParts, {}};
    for (qsizetype row = 1; row < rows.size(); ++row)
        table.rows.push_back(rows[row].split('\t'));
    QPointer<PresenterDialog> analysis = &from;
    auto* window = new CalculatorTableWindow(
        table, m_window.colours(), "Graph",
        [analysis] {
            // Graph presses the analysis's own Graph button, and does nothing once that dialog is
            // gone.
            if (analysis)
                analysis->pressButton(ReridazavDialog::Graph);
        },
        &from);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

void CalculatorWindows::openMortgageTool(std::string_view window, MortgageDialog& dialog,
                                         QWidget* parent) {
    // A window name matching none of the three does nothing.
    if (window == MortgageDialog::kSchedule) {
        showSchedule(dialog, parent);
    } else if (window == MortgageDialog::kRefinancing) {
        openRefinancing(dialog.slot(), parent);
    } else if (window == MortgageDialog::kAccelerated) {
        // The analysis starts from the mortgage as the dialog shows it.
        m_session.calculators().accelerated.setInputs(dialog.acceleratedInputs());
        open(std::string(MortgageDialog::kAccelerated), {}, parent);
    }
}

void CalculatorWindows::showSchedule(MortgageDialog& dialog, QWidget* parent) {
    Scenario& scenario = m_session.scenario();
    // The schedule comes from the event in the dialog's slot and the plan's starting age; an error
    // is shown against its field and no window opens.
    const MortgageSchedule schedule = buildMortgageSchedule(
        scenario.events[dialog.slot()], scenario.initial.startAge, m_session.workDir());
    if (schedule.error) {
        showFieldError(m_services.prompter, *schedule.error);
        return;
    }
    CalculatorTableWindow::Table table{
        QString::fromStdString(std::string(MortgageDialog::kSchedule)),
        cellsOf(kMortgageScheduleTitles),
        kScheduleParts,
        {}};
    for (const MortgageScheduleRow& row : schedule.rows)
        table.rows.push_back(cellsOf(row.cells()));
    auto* window = new CalculatorTableWindow(
        table, m_window.colours(), "Print",
        [this, title = dialog.scheduleTitle()] {
            printMortgageSchedule(m_session.workDir(), m_services.prompter, m_window.printing(),
                                  title);
        },
        parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

void CalculatorWindows::openRefinancing(int slot, QWidget* parent) {
    DialogTarget mortgage;
    mortgage.event = slot;
    PresenterDialog* analysis = open(std::string(MortgageDialog::kRefinancing), mortgage, parent);
    if (!analysis)
        return;
    // The count taken now lets the acceptance tell whether the analysis added the refinancing
    // event.
    const int eventsBefore = m_session.scenario().eventsInUse;
    QObject::connect(analysis, &QDialog::accepted, &m_window, [this, slot, eventsBefore] {
        Scenario& scenario = m_session.scenario();
        // With 3 events in use before and 4 after, index 3 holds the new mortgage that editEvent
        // opens below.
        if (scenario.eventsInUse == eventsBefore)
            return;
        // The refinancing ended the existing mortgage; the Mortgage dialog closes as cancelled
        // without undoing that, and opens again on the new mortgage, which is still the last
        // event: the folders describe (and sort) the events only once that dialog has closed.
        const Event refinanced = scenario.events[slot];
        if (PresenterDialog* dialog = m_events.openWindow())
            dialog->close();
        // Writing the saved copy back after the close keeps the refinanced event in its slot
        // whatever the closing dialog left there.
        scenario.events[slot] = refinanced;
        m_events.editEvent(scenario.eventsInUse - 1, true);
    });
}

} // namespace azodiva
