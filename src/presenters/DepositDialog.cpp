/*
 * Builds and accepts a deposit event on one slot. The constructor lays out the cash-flow fields,
 * the account list and the check boxes, and OK validates them in order before finish records the
 * slot as a deposit.
 */
#include "presenters/DepositDialog.h"

#include "presenters/EventSteps.h"

namespace azodiva {

DepositDialog::DepositDialog(Scenario& scenario, int slot) : EventSlotDialog(scenario, slot) {
    if (isNewEvent())
        clearEvent(event());
    addCashFlowFields();
    addList("Deposit to:", std::make_unique<AccountPickList>(scenario, false, event().accountId));
    addCashFlowBoxes("One time only deposit", "Apply inflation rate to deposits");
    addCheckBox({"Tax deposit at current tax rate",
                 [](const Event& ev) { return ev.taxDeposit == 1; },
                 [](Event& ev, bool on) { ev.taxDeposit = on; }});
    for (const char* button : {"OK", "Cancel", "Help"})
        addButton(button);
}

PressResult DepositDialog::pressButton(std::string_view button) {
    if (button == "Cancel")
        return cancel();
    if (button != "OK")
        return PressResult::stays();
    storeDescription();
    const FieldStep steps[] = {
        eventSteps::kStartAge,
        eventSteps::endAge(event().oneTime == 1 ? Reading::UncheckedWhole : Reading::WholeYears),
        eventSteps::kAmount, eventSteps::kApplyRate};
    if (auto error = runSteps(steps))
        return PressResult::refused(std::move(*error));
    // With no account chosen, the event keeps the account it already had.
    if (const auto account = chosenAccount(accountList("Deposit to:")))
        event().accountId = account->id;
    finish(Deposit);
    return PressResult::ok();
}

} // namespace azodiva
