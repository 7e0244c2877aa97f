/*
 * Opens the plan-editing dialogs for the main window and refreshes the session once they close.
 * Every editing path builds an EventDialog with makeEventDialog and passes it to open, which wraps
 * it in an EventDialogPresenter and a PresenterDialog, registers the window with MainWindow,
 * stores it in m_open, and runs the after callback on finished with whether OK ended it. Tool
 * windows a dialog asks for go through openTool, to the calculators or to an account-rate dialog.
 * The row actions ignore negative rows and do nothing while any dialog is open.
 */
#include "ui/EventEditing.h"

#include "presenters/CommandId.h"
#include "presenters/CommandTable.h"
#include "presenters/FolderModel.h"
#include "presenters/FundamentalsDialog.h"
#include "presenters/InitialValuesDialog.h"
#include "presenters/MortgageDialog.h"
#include "presenters/PlannerSession.h"
#include "presenters/ScenarioEditing.h"
#include "presenters/dialogs/EventDialogPresenter.h"
#include "ui/AccountRateDialog.h"
#include "ui/AddEventChooser.h"
#include "ui/CalculatorWindows.h"
#include "ui/MainWindow.h"
#include "ui/PresenterDialog.h"

#include <QLineEdit>
#include <algorithm>
#include <memory>

namespace azodiva {

EventEditing::EventEditing(MainWindow& window, PlannerSession& session, PlannerServices services)
    : m_window(window), m_session(session), m_services(services) {}

PresenterDialog* EventEditing::openWindow() const {
    // The dialog most recently made by open(), as m_open holds it.
    return m_open.data();
}

PresenterDialog* EventEditing::open(std::unique_ptr<EventDialog> dialog, QWidget* parent,
                                    std::function<void(bool)> after) {
    auto presenter = std::make_unique<EventDialogPresenter>(std::move(dialog));
    // Taken before the presenter moves into the window; it refers to the dialog the presenter
    // owns, so it lives as long as the window.
    EventDialog& events = presenter->dialog();
    auto* window =
        new PresenterDialog(std::move(presenter), m_services.prompter, parent ? parent : &m_window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &PresenterDialog::helpRequested, &m_window, &MainWindow::showHelp);
    QObject::connect(
        window, &PresenterDialog::openRequested, window,
        [this, &events](const QString& caption) { openTool(caption.toStdString(), events); });
    // The callback is moved into the connection and gets true only for QDialog::Accepted; an empty
    // callback is skipped.
    QObject::connect(window, &QDialog::finished, &m_window, [after = std::move(after)](int result) {
        if (after)
            after(result == QDialog::Accepted);
    });
    // The window is registered and stored in m_open before it is shown, so tools opened from it
    // have a parent.
    m_window.registerDialog(window);
    m_open = window;
    window->open();
    return window;
}

void EventEditing::openTool(std::string_view window, EventDialog& presenter) {
    // Every window other than the account rate goes to the mortgage tools, with the presenter cast
    // to MortgageDialog; the kToolButtons table pairs those window names with MortgageDialog's
    // buttons. Without calculators nothing opens.
    if (window != FundamentalsDialog::kAccountRate) {
        if (m_calculators)
            m_calculators->openMortgageTool(window, static_cast<MortgageDialog&>(presenter),
                                            m_open);
        return;
    }
    auto& fundamentals = static_cast<FundamentalsDialog&>(presenter);
    // "Use This Effective Yearly Rate" fills the rate field of the dialog made below.
    auto caller = std::make_shared<QPointer<AccountRateDialog>>();
    std::function<void()> openCalculator;
    if (m_calculators)
        openCalculator = [this, caller] {
            m_calculators->openEffectiveRate(
                [caller](const std::string& text) {
                    if (*caller)
                        (*caller)->rateField()->setText(QString::fromStdString(text));
                },
                *caller);
        };
    auto* rate = new AccountRateDialog(fundamentals, fundamentals.rateAccount(),
                                       m_services.prompter, std::move(openCalculator), m_open);
    *caller = rate;
    rate->setAttribute(Qt::WA_DeleteOnClose);
    rate->open();
}

void EventEditing::openInitialValues(std::function<void()> afterAccept) {
    open(std::make_unique<InitialValuesDialog>(m_session.scenario(), m_services.clock), nullptr,
         [this, afterAccept = std::move(afterAccept)](bool accepted) {
             // Cancel refreshes nothing; OK refreshes first and only then runs afterAccept.
             if (!accepted)
                 return;
             refreshAfterEdit(CmdInitialValues);
             if (afterAccept)
                 afterAccept();
         });
}

void EventEditing::addEvent(int command, QWidget* parent,
                            const std::optional<MortgageEventHandOver>& handOver) {
    Scenario& scenario = m_session.scenario();
    // The limit is checked before any dialog is built, so a full plan shows the refusal and opens
    // nothing.
    if (eventLimitReached(scenario)) {
        showFieldError(m_services.prompter, eventLimitRefusal());
        return;
    }
    // A new event goes into slot eventsInUse, the first unused one.
    open(makeEventDialog(command, scenario, scenario.eventsInUse, handOver), parent,
         [this, command](bool accepted) {
             if (accepted)
                 refreshAfterEdit(command);
         });
}

void EventEditing::openCardCalculator() {
    Scenario& scenario = m_session.scenario();
    // The calculator borrows the spare slot after the events and writes nothing into it.
    const int spare = std::clamp(scenario.eventsInUse, 0, kEventSlots - 1);
    open(makeEventDialog(CmdCreditCardPayoff, scenario, spare), nullptr, {});
}

void EventEditing::openChooser() {
    auto* chooser = new AddEventChooser(&m_window);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    // The chooser is the new dialog's parent, so the event dialog opens over it.
    QObject::connect(chooser, &AddEventChooser::eventChosen, chooser,
                     [this, chooser](int command) { addEvent(command, chooser); });
    QObject::connect(chooser, &AddEventChooser::helpRequested, &m_window, &MainWindow::showHelp);
    QObject::connect(chooser, &QDialog::finished, &m_window,
                     [this] { m_window.selectFolder(ScenarioTab); });
    m_window.registerDialog(chooser);
    chooser->open();
}

void EventEditing::editEvent(int slot, bool planChanged,
                             const std::function<void(EventDialog&)>& prepare) {
    Scenario& scenario = m_session.scenario();
    if (slot < 0 || slot >= scenario.eventsInUse)
        return;
    const Event& event = scenario.events[slot];
    int command = editCommandOf(event);
    // A budget withdrawal opens its budget's command when that is available: budget 2 gives
    // CmdBudget1 + 1.
    if (event.isBudgetWithdrawal() && isAvailableCommand(CmdBudget1 - 1 + event.budgetNumber))
        command = CmdBudget1 - 1 + event.budgetNumber;
    if (auto dialog = makeEventDialog(command, scenario, slot)) {
        if (prepare)
            prepare(*dialog);
        open(std::move(dialog), nullptr, [this, command, planChanged](bool accepted) {
            // planChanged forces a refresh even after Cancel.
            if (accepted || planChanged)
                refreshAfterEdit(command);
        });
        return;
    }
    // When no dialog exists for the command, it is dispatched to the main window instead; 0 means
    // there is nothing to run.
    if (command != 0)
        m_window.dispatchCommand(command);
}

void EventEditing::editRow(int row) {
    if (row < 0 || m_window.anyDialogOpen())
        return;
    const int slot = eventOfRow(m_session.scenario(), row);
    // The row of the initial values opens their dialog instead of an event's.
    if (slot == kInitialValuesRow)
        openInitialValues();
    else
        editEvent(slot);
}

void EventEditing::copyRow(int row) {
    if (row < 0 || m_window.anyDialogOpen())
        return;
    Scenario& scenario = m_session.scenario();
    const int slot = eventOfRow(scenario, row);
    if (slot < 0 || !isCopyable(scenario.events[slot]))
        return;
    if (eventLimitReached(scenario)) {
        showFieldError(m_services.prompter, eventLimitRefusal());
        return;
    }
    // The copy is appended and the dialog then edits the original slot; OK keeps both.
    appendCopy(scenario, slot);
    const int command = editCommandOf(scenario.events[slot]);
    open(makeEventDialog(command, scenario, slot), nullptr, [this, slot, command](bool accepted) {
        // Cancel keeps only the copy, which holds the old values.
        if (!accepted)
            deleteEvent(m_session.document(), slot);
        // The plan has changed either way, by the copy or by the deletion, so it always refreshes.
        refreshAfterEdit(command);
    });
}

void EventEditing::deleteRow(int row) {
    if (row < 0 || m_window.anyDialogOpen())
        return;
    const int slot = eventOfRow(m_session.scenario(), row);
    // Refreshes only when deleteEvent reports a deletion; 0 marks no command.
    if (slot >= 0 && deleteEvent(m_session.document(), slot))
        refreshAfterEdit(0);
}

void EventEditing::refreshAfterEdit(int command) {
    // Other folders are left as they are; only the window itself is refreshed.
    const int folder = m_session.currentFolder();
    // The folder on show runs again (results) or describes the events again (Scenario).
    if (folder == ScenarioTab || folder == ResultsTab || command == CmdInitialValues)
        m_session.selectFolder(folder);
    m_window.refresh();
}

} // namespace azodiva
