/*
 * Wraps the event dialogs, which keep their state by control label, in DialogPresenter's numbered
 * form; each control's id is its position in the dialog's control list. Changes travel from the
 * form to the dialog through leave and storeForm. They come back through showDialog, which rereads
 * every text, check, list choice and enabled flag. A press stores the form, lets the dialog press,
 * then reports which texts changed. The Account Rate presenter over Fundamentals, the Add Event
 * chooser and the event dialogs' registration also live here.
 */
#include "presenters/dialogs/EventDialogPresenter.h"

#include "presenters/CommandId.h"
#include "presenters/EventDialogs.h"
#include "presenters/InitialValuesDialog.h"
#include "presenters/ScenarioEditing.h"

#include <utility>

namespace azodiva {

namespace {

/// The event dialogs in the order the "Add Event" chooser offers them.
constexpr const char* kEventCaptions[] = {
    "Withdrawal", "Deposit", "Loan", "Credit Card Debt", "Mortgage", "Transfer", "Fundamentals"};

std::string chosenText(AccountPickList& list) {
    const int entry = list.selected();
    // A negative selection means nothing is chosen and gives empty text.
    return entry < 0 ? std::string() : list.entries()[static_cast<std::size_t>(entry)];
}

} // namespace

EventDialogPresenter::EventDialogPresenter(std::unique_ptr<EventDialog> dialog)
    : DialogPresenter(std::string(dialog->caption()), dialog->helpContext()),
      m_dialog(std::move(dialog)) {
    const auto& controls = m_dialog->controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Ids are positions in the dialog's control list, and the form finds each control again by
        // that id and its label.
        const int id = static_cast<int>(i);
        const std::string& label = controls[i].label;
        switch (controls[i].kind) {
        case EventControlKind::Edit:
            editForm().addField(id, label, m_dialog->text(label));
            break;
        case EventControlKind::ReadOnly:
            editForm().addOutput(id, label, m_dialog->text(label));
            break;
        case EventControlKind::CheckBox:
            editForm().addCheckBox(id, label, m_dialog->checked(label));
            break;
        case EventControlKind::List: {
            AccountPickList& list = *m_dialog->list(label);
            editForm().addList(id, label, list.entries(), chosenText(list));
            break;
        }
        // Roles follow the label: OK accepts and becomes the default button, Cancel rejects, and
        // any other label is an action.
        case EventControlKind::Button:
            // Help is the window's; the presenter gives its context.
            if (label != "Help")
                addButton(id, label,
                          label == "OK"       ? ButtonRole::Accept
                          : label == "Cancel" ? ButtonRole::Reject
                                              : ButtonRole::Action);
            if (label == "OK")
                setDefaultButton(id);
            break;
        }
    }
    // Sets the enabled flags of controls and buttons, which the add calls leave at their defaults.
    showDialog();
}

DialogOutcome EventDialogPresenter::leave(int id) {
    const DialogControl* control = form().find(id);
    if (!control)
        return {};
    // Only the control that was left is passed to the dialog; the whole form is then reread, so
    // any control the dialog changed in response shows.
    if (control->kind == ControlKind::CheckBox)
        m_dialog->setChecked(control->label, control->checked);
    else if (control->kind == ControlKind::List)
        m_dialog->list(control->label)->chooseText(control->text);
    else if (control->kind == ControlKind::Field)
        m_dialog->setText(control->label, control->text);
    showDialog();
    return {};
}

std::unique_ptr<DialogPresenter> EventDialogPresenter::openOver(std::string_view caption) {
    auto* fundamentals = dynamic_cast<FundamentalsDialog*>(m_dialog.get());
    // Only a Fundamentals dialog opens Account Rate, and only while its rate account position is
    // not negative.
    if (!fundamentals || caption != FundamentalsDialog::kAccountRate)
        return nullptr;
    const int position = fundamentals->rateAccount();
    if (position < 0)
        return nullptr;
    return std::make_unique<AccountRatePresenter>(*fundamentals, position);
}

DialogOutcome EventDialogPresenter::pressed(const DialogButton& button) {
    return pressDialog(button.label);
}

DialogOutcome EventDialogPresenter::rejected() {
    // Cancel still goes through the dialog, whose result decides whether it closes.
    return pressDialog("Cancel");
}

DialogOutcome EventDialogPresenter::pressDialog(const std::string& button) {
    // Stored first so the press sees what was typed, even into a field that was never left.
    storeForm();
    // A copy taken before the press, compared afterwards to find the changed outputs.
    const DialogForm before = form();
    const PressResult result = m_dialog->press(button);
    showDialog();
    DialogOutcome outcome;
    // What the press wrote into the dialog's fields is what it shows.
    for (const DialogControl& control : form().controls()) {
        const DialogControl* old = before.find(control.id);
        // Only fields and outputs whose text differs from before are reported; check boxes and
        // lists never are.
        if ((control.kind == ControlKind::Field || control.kind == ControlKind::Output) && old &&
            old->text != control.text)
            outcome.outputs.push_back({control.id, control.label, control.text});
    }
    if (result.error) {
        outcome.messages.push_back(*result.error);
        outcome.refused = true;
    }
    // Closing follows the dialog's result; for OK, press still closes the dialog when the press is
    // not refused.
    outcome.closes = result.closed;
    outcome.opens = std::string(result.opens);
    return outcome;
}

void EventDialogPresenter::storeForm() {
    for (const DialogControl& control : form().controls())
        if (control.kind == ControlKind::Field && control.enabled)
            m_dialog->setText(control.label, control.text);
        else if (control.kind == ControlKind::List)
            m_dialog->list(control.label)->chooseText(control.text);
}

void EventDialogPresenter::showDialog() {
    DialogForm& shown = editForm();
    for (const DialogControl& control : form().controls()) {
        const std::string& label = control.label;
        switch (control.kind) {
        case ControlKind::Field:
        case ControlKind::Output:
            // Fields and outputs take the dialog's current text, which replaces any form text not
            // yet stored.
            shown.setText(control.id, m_dialog->text(label));
            break;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            shown.setChecked(control.id, m_dialog->checked(label));
            break;
        case ControlKind::List:
            shown.setText(control.id, chosenText(*m_dialog->list(label)));
            break;
        }
        shown.setEnabled(control.id, m_dialog->enabled(label));
    }
    for (const DialogButton& button : buttons())
        setButtonEnabled(button.id, m_dialog->enabled(button.label));
}

AccountRatePresenter::AccountRatePresenter(FundamentalsDialog& fundamentals, int position)
    : DialogPresenter(std::string(FundamentalsDialog::kAccountRate), 0),
      m_fundamentals(fundamentals), m_position(position) {
    const AccountRateView view = accountRateView(fundamentals.scenario(), position);
    editForm().addOutput(Account, "Account", view.accountName);
    editForm().addField(Rate, "Effective Yearly Rate", view.rate, kFieldBuffer);
    addButton(Ok, "OK", ButtonRole::Accept);
    addButton(Cancel, "Cancel", ButtonRole::Reject);
}

DialogOutcome AccountRatePresenter::pressed(const DialogButton&) {
    DialogOutcome outcome;
    // The rate goes over as typed; a refusal is pinned to the Rate field so the message returns
    // focus there.
    if (auto error = m_fundamentals.setAccountRate(m_position, form().text(Rate))) {
        error->field = Rate;
        outcome.messages.push_back(std::move(*error));
        outcome.refused = true;
    }
    return outcome;
}

AddEventPresenter::AddEventPresenter() : DialogPresenter("Add Event", 256) {
    // Ids start one past Ok, so the seven event buttons take Ok+1 to Ok+7 and never clash with OK.
    int id = Ok;
    for (const char* caption : kEventCaptions)
        addButton(++id, caption, ButtonRole::Action);
    addButton(Ok, "OK", ButtonRole::Accept);
}

DialogOutcome AddEventPresenter::pressed(const DialogButton& button) {
    DialogOutcome outcome;
    // An event button leaves the chooser open and names the dialog to open next; OK does nothing
    // more and closes.
    if (button.id != Ok)
        outcome.opens = button.label;
    return outcome;
}

namespace {

/// A new event of the command's kind, or the event in the target's slot when it is one.
CreatedDialog createEventDialog(int command, std::string_view caption,
                                DialogEnvironment& environment, const DialogTarget& target) {
    if (target.account || target.budget || target.table)
        return refuseTarget("\"" + std::string(caption) + "\" opens only on an event");
    Scenario& scenario = environment.document.scenario;
    // Without an event target the slot is the first one past those in use, so the dialog adds a
    // new event.
    int slot = scenario.eventsInUse;
    if (target.event) {
        slot = *target.event;
        if (slot < 0 || slot >= scenario.eventsInUse)
            return refuseTarget("the scenario has no such event");
        // A slot holding another kind of event is refused, so a Loan slot cannot open in the
        // Mortgage dialog.
        if (editCommandOf(scenario.events[slot]) != command)
            return refuseTarget("that event is no " + std::string(caption));
    } else if (eventLimitReached(scenario)) {
        return refuseDialog(eventLimitRefusal());
    }
    // Stays empty for an edited event and for every command but the mortgage.
    std::optional<MortgageEventHandOver> handOver;
    // "Use this mortgage in plan" of the Mortgage Calculator hands its texts to a new mortgage.
    if (command == CmdMortgage && !target.event)
        if (auto calculator = environment.calculators.mortgage.takeHandOver())
            handOver = MortgageEventHandOver{
                calculator->fields.amount, calculator->fields.downPayment, calculator->fields.rate,
                calculator->fields.years, calculator->monthlyPayment};
    return {
        std::make_unique<EventDialogPresenter>(makeEventDialog(command, scenario, slot, handOver)),
        {}};
}

} // namespace

void registerEventDialogs(DialogRegistry& registry) {
    registry.add("Initial Values", [](DialogEnvironment& environment, const DialogTarget& target) {
        if (target.event || target.account || target.budget || target.table)
            return refuseTarget("\"Initial Values\" opens on no record of the plan");
        return CreatedDialog{
            std::make_unique<EventDialogPresenter>(std::make_unique<InitialValuesDialog>(
                environment.document.scenario, environment.clock)),
            {}};
    });
    registry.add("Add Event", [](DialogEnvironment&, const DialogTarget& target) {
        if (target.event || target.account || target.budget || target.table)
            return refuseTarget("\"Add Event\" opens on no record of the plan");
        return CreatedDialog{std::make_unique<AddEventPresenter>(), {}};
    });
    // Each caption is mapped to its command once at registration; the lambda keeps both, with the
    // caption pointing into the static table.
    for (const char* caption : kEventCaptions) {
        const int command = eventCommandOfCaption(caption);
        registry.add(caption, [command, caption](DialogEnvironment& environment,
                                                 const DialogTarget& target) {
            return createEventDialog(command, caption, environment, target);
        });
    }
}

} // namespace azodiva
