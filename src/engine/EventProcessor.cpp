#include "engine/EventProcessor.h"

#include "engine/CashFlowEvents.h"
#include "engine/DebtEvents.h"
#include "engine/Rmd.h"
#include "text/NumberText.h"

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

// A table that starts before the plan's start age is never applied.
void distributeInItsYears(RunContext& run, const Event& event, int eventIndex) {
    const SimulationState& state = run.state;
    if (state.currentAge <= event.endAge &&
        wholeAge(event.startAge) >= wholeAge(run.scenario.initial.startAge))
        distributeRmd(run, wholeAge(state.currentAge), eventIndex, event.rmdTable);
}

} // namespace

// Out of line: link-time optimisation would inline it into the year loop, where it crowds the
// loop's registers; the silent run is a few per cent faster with the call.
[[gnu::noinline]] void processEventYear(RunContext& run, int eventIndex) {
    if (eventIndex < 0 || eventIndex >= kEventSlots)
        return;
    Event& event = run.scenario.events[eventIndex];
    if (event.runState == Pending && event.startAge <= run.state.currentAge)
        startEvent(run, event, eventIndex);
    if (event.runState != Active)
        return;
    // Budget summaries and the asset-allocation option never act here (the option acts inside
    // the withdrawal sourcing); Fundamentals act whole when they start. The types below are
    // those `actsYearly` names.
    switch (event.type) {
    case RmdDistribution:
        distributeInItsYears(run, event, eventIndex);
        break;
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

bool actsYearly(int type) {
    switch (type) {
    case RmdDistribution:
    case Deposit:
    case Transfer:
    case Withdrawal:
    case Loan:
    case Mortgage:
        return true;
    default:
        return false;
    }
}

void revalueEvent(RunContext& run, Event& event) {
    revalueDebt(run, event);
}

} // namespace azodiva
