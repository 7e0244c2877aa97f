#include "engine/EventProcessor.h"

#include "engine/AccountNames.h"
#include "engine/MoneyText.h"

#include <algorithm>

namespace azodiva {

namespace {

// A budget's items carry their inflated amounts from year to year, starting from the entered
// yearly amounts.
void startBudgetItems(Scenario& scenario, const Event& event) {
    if (event.budgetNumber < 1 || event.budgetNumber > kMaxBudgets)
        return;
    Budget& budget = scenario.budgetTable.budgets[event.budgetNumber - 1];
    const int items = std::clamp<int>(budget.itemCount, 0, kMaxBudgetItems);
    // Element by element: the record is packed, so its arrays may lie on any byte.
    for (int i = 0; i < items; ++i)
        budget.itemWorkingAmount[i] = budget.itemYearlyAmount[i];
}

void writeRateChange(RunContext& run, int eventIndex, const std::string& prefix, float rate) {
    if (run.out.textOn())
        run.out.addResultLine(percentText(prefix, rate), eventIndex);
}

// The new rates hold from here on, until another Fundamentals event changes them.
void applyFundamentals(RunContext& run, Event& event, int eventIndex) {
    SimulationState& state = run.state;
    if (run.out.textOn()) {
        const std::string_view description = fieldText(event.description);
        run.out.printLine(eventIndex,
                          "  %.*s - Rate Changes: ", static_cast<int>(description.size()),
                          description.data());
    }
    const int position = event.accountId >= 0 ? findAccountById(run.scenario, event.accountId) : -1;
    if (position >= 0) {
        Account& account = run.scenario.accountTable.accounts[position];
        if (account.currentRate != event.newAccountRate) {
            account.currentRate = event.newAccountRate;
            if (run.out.textOn()) {
                std::string prefix("     ");
                prefix.append(fieldText(account.name)).append(" = ");
                writeRateChange(run, eventIndex, prefix, event.newAccountRate);
            }
        }
    }
    if (state.currentTaxRate != event.newTaxRate) {
        state.currentTaxRate = event.newTaxRate;
        writeRateChange(run, eventIndex, "     Tax Rate = ", event.newTaxRate);
    }
    if (state.currentInflationRate != event.newInflationRate) {
        state.currentInflationRate = event.newInflationRate;
        writeRateChange(run, eventIndex, "     Inflation Rate = ", event.newInflationRate);
    }
    event.runState = Finished;
}

void startEvent(RunContext& run, Event& event, int eventIndex) {
    if (event.isBudgetWithdrawal())
        startBudgetItems(run.scenario, event);
    event.workingAmount = event.amount;
    event.runState = Active;
    event.propertySold = 0;
    if (event.type == Fundamentals)
        applyFundamentals(run, event, eventIndex);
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
    // The yearly step of deposits, withdrawals, transfers, debts and RMD distributions goes
    // here, by type. Budget summaries and the asset-allocation option never act here (the option
    // acts inside the withdrawal sourcing); Fundamentals act whole when they start.
}

void revalueEvent(RunContext&, Event&) {}

} // namespace azodiva
