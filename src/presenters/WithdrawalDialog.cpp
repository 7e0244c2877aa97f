/*
 * Edits a Withdrawal event in a scenario slot, including the one a budget writes. The constructor
 * builds the fields, preselects an account, and for a budget withdrawal disables everything except
 * the account list. OK validates the fields, which is skipped for a budget withdrawal. It then
 * stores the chosen account in the event and, for a budget withdrawal, in its budget as well.
 */
#include "presenters/WithdrawalDialog.h"

#include "presenters/EventSteps.h"

#include <array>

namespace azodiva {

namespace {

// The fields a budget withdrawal shows but does not let the user change.
constexpr std::array<std::string_view, 6> kBudgetFixed = {
    "Description", "Start Age", "End Age", "Amount", "Apply Rate", "Minimum smart withdrawal"};

} // namespace

WithdrawalDialog::WithdrawalDialog(Scenario& scenario, int slot) : EventSlotDialog(scenario, slot) {
    if (isNewEvent()) {
        clearEvent(event());
        // -1 names no account, so a new withdrawal opens with none chosen.
        event().accountId = -1;
    }
    const Event& e = event();
    addCashFlowFields();
    addEdit("Minimum smart withdrawal", shownAmount(e.minimumSmartWithdrawal));
    const Budget* ownBudget = budget();
    // A budget withdrawal shows its budget's account; otherwise the event's own account if it
    // names one, else none.
    const int accountId = ownBudget          ? ownBudget->withdrawAccountId
                          : e.namesAccount() ? e.accountId
                                             : -1;
    addList("Withdrawal Account", std::make_unique<AccountPickList>(scenario, true, accountId));
    addCashFlowBoxes("One time only withdrawal", "Apply inflation rate to withdrawal");
    addCheckBox({"Use smart withdrawal", [](const Event& ev) { return ev.smartWithdrawal == 1; },
                 [](Event& ev, bool on) { ev.smartWithdrawal = on; }});
    for (const char* button : {"OK", "Cancel", "Help"})
        addButton(button);
    if (isBudgetWithdrawal()) {
        for (std::string_view label : kBudgetFixed)
            setEnabled(label, false);
        for (const char* box : {"One time only withdrawal", "Apply inflation rate to withdrawal",
                                "Use smart withdrawal"})
            setEnabled(box, false);
    }
}

Budget* WithdrawalDialog::budget() {
    const int number = event().budgetNumber;
    // budgetNumber counts from 1, so 1 maps to budgets[0]; a number out of range, or an event that
    // is not a budget withdrawal, gives null.
    if (!isBudgetWithdrawal() || number < 1 || number > kMaxBudgets)
        return nullptr;
    return &scenario().budgetTable.budgets[number - 1];
}

PressResult WithdrawalDialog::pressButton(std::string_view button) {
    // Neither OK nor Cancel leaves an asset-allocation account chosen.
    if ((button == "OK" || button == "Cancel") &&
        accountList("Withdrawal Account").chosenIsAssetAllocationMember())
        return PressResult::refused(assetAllocationRefusal());
    if (button == "OK")
        return accept();
    if (button == "Cancel")
        return cancel();
    return PressResult::stays();
}

PressResult WithdrawalDialog::accept() {
    // A budget withdrawal's fields are disabled, so they are not read back.
    if (!isBudgetWithdrawal()) {
        storeDescription();
        const bool oneTime = event().oneTime == 1;
        const FieldStep steps[] = {
            eventSteps::kStartAge,
            eventSteps::endAge(oneTime ? Reading::UncheckedWhole : Reading::Real),
            eventSteps::kAmount,
            eventSteps::kApplyRate,
            {"Minimum smart withdrawal", eventRules::kOptionalAmount, Reading::Unchecked,
             [](Event& e, float v) { e.minimumSmartWithdrawal = v; }},
        };
        if (auto error = runSteps(steps))
            return PressResult::refused(std::move(*error));
    }
    // With no account chosen, the event and the budget keep their earlier account.
    if (const auto account = chosenAccount(accountList("Withdrawal Account"))) {
        event().accountId = account->id;
        event().accountSet = account->marker;
        if (Budget* own = budget())
            own->withdrawAccountId = account->id;
    }
    finish(Withdrawal);
    return PressResult::ok();
}

} // namespace azodiva
