/*
 * Edits a Transfer event in a scenario slot. The constructor lays out the cash-flow fields, the
 * two account lists and the check boxes. pressButton validates them and writes them back into the
 * event. Ticking "Transfer all funds" switches off the amount and growth fields, both on screen
 * and in what OK checks.
 */
#include "presenters/TransferDialog.h"

#include "presenters/EventSteps.h"

namespace azodiva {

TransferDialog::TransferDialog(Scenario& scenario, int slot) : EventSlotDialog(scenario, slot) {
    if (isNewEvent())
        clearEvent(event());
    const Event& e = event();
    addCashFlowFields();
    addList("From Account:", std::make_unique<AccountPickList>(scenario, false, e.fromAccountId));
    addList("To Account:", std::make_unique<AccountPickList>(scenario, false, e.accountId));
    addCashFlowBoxes("One transaction only", "Apply inflation rate to transfer");
    addCheckBox({"Transfer all funds at Start Age",
                 [](const Event& ev) { return ev.transferAll == 1; },
                 [](Event& ev, bool on) { ev.transferAll = on; }});
    for (const char* button : {"OK", "Cancel", "Help"})
        addButton(button);
    // This runs after every control exists, so the fields it disables are already in place.
    showTransferAll();
}

void TransferDialog::toggle(const CheckBox& box, bool on) {
    EventSlotDialog::toggle(box, on);
    showTransferAll();
}

void TransferDialog::showTransferAll() {
    const bool all = event().transferAll == 1;
    for (const char* label : {"Apply Rate", "One transaction only", "Amount", "End Age",
                              "Apply inflation rate to transfer"})
        setEnabled(label, !all);
}

PressResult TransferDialog::pressButton(std::string_view button) {
    if (button == "Cancel")
        return cancel();
    if (button != "OK")
        return PressResult::stays();
    storeDescription();
    const bool all = event().transferAll == 1;
    // For a full or one-time transfer the end age is read as an unchecked whole number; otherwise
    // it is read as a real number.
    const bool unchecked = all || event().oneTime == 1;
    std::vector<FieldStep> steps{
        eventSteps::kStartAge,
        eventSteps::endAge(unchecked ? Reading::UncheckedWhole : Reading::Real)};
    if (!all) {
        steps.push_back(eventSteps::kAmount);
        steps.push_back(eventSteps::kApplyRate);
    }
    // A failing step refuses the press and leaves the dialog open; the accounts are stored only
    // after every step passes.
    if (auto error = runSteps(steps))
        return PressResult::refused(std::move(*error));
    if (const auto from = chosenAccount(accountList("From Account:")))
        event().fromAccountId = from->id;
    // An account is written only when one is chosen; otherwise the event keeps its earlier one.
    if (const auto to = chosenAccount(accountList("To Account:")))
        event().accountId = to->id;
    finish(Transfer);
    return PressResult::ok();
}

} // namespace azodiva
