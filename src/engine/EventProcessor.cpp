#include "engine/EventProcessor.h"

#include "engine/CashFlowEvents.h"
#include "engine/DebtEvents.h"

namespace azodiva {

namespace {

void startEvent(RunContext& run, Event& event, int eventIndex) {
    if (event.isBudgetWithdrawal())
        startBudgetItems(run.scenario, event);
    event.workingAmount = event.amount;
    event.runState = Active;
    event.propertySold = 0;
    if (event.type == Fundamentals)
        applyFundamentals(run, event, eventIndex);
    else if (event.type == Loan || event.type == Mortgage)
        startDebt(run, event, eventIndex);
}

} // namespace

void processEventYear(RunContext& run, int eventIndex) {
    if (eventIndex < 0 || eventIndex >= kEventSlots)
        return;
    Event& event = run.scenario.events[eventIndex];
    if (event.runState == Pending && event.startAge <= run.state.currentAge)
        startEvent(run, event, eventIndex);
    if (event.runState != Active)
        return;
    // The RMD distributions' yearly step goes here. Budget summaries and the asset-allocation
    // option never act here (the option acts inside the withdrawal sourcing); Fundamentals act
    // whole when they start.
    switch (event.type) {
    case Deposit:
        depositYear(run, event, eventIndex);
        break;
    case Transfer:
        transferYear(run, event, eventIndex);
        break;
    case Withdrawal:
        withdrawalYear(run, event, eventIndex);
        break;
    case Loan:
    case Mortgage:
        debtYear(run, event, eventIndex);
        break;
    default:
        break;
    }
}

void revalueEvent(RunContext& run, Event& event) {
    revalueDebt(run, event);
}

} // namespace azodiva
