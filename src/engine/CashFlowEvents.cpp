#include "engine/CashFlowEvents.h"

#include "engine/AccountNames.h"
#include "engine/Sourcing.h"
#include "model/FixedText.h"
#include "text/MoneyText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <string>

namespace azodiva {

namespace {

Budget* budgetOf(Scenario& scenario, const Event& event) {
    if (event.budgetNumber < 1 || event.budgetNumber > kMaxBudgets)
        return nullptr;
    return &scenario.budgetTable.budgets[event.budgetNumber - 1];
}

int itemsOf(const Budget& budget) {
    return std::clamp<int>(budget.itemCount, 0, kMaxBudgetItems);
}

void writeRateChange(RunContext& run, int eventIndex, const std::string& prefix, float rate) {
    if (run.out.textOn())
        run.out.addResultLine(percentText(prefix, rate), eventIndex);
}

// Ends the event in the year its timing says, and tells whether it acts this year.
bool actsThisYear(const SimulationState& state, Event& event) {
    const float age = state.currentAge;
    const bool single = event.oneTime != 0 || (event.type == Transfer && event.transferAll == 1);
    // Deposits have always compared the whole years of a single event.
    const bool startYearOver =
        event.type == Deposit ? wholeAge(event.startAge) >= wholeAge(age) : event.startAge >= age;
    if ((single && startYearOver) || age >= event.endAge)
        event.runState = Finished;
    return age <= event.endAge || (single && wholeAge(event.startAge) == wholeAge(age));
}

// The amount the event names for this year, before its growth: the entered amount when it
// never grows, else the amount grown so far.
float baseAmount(const Event& event) {
    return event.applyRate == 0 && event.applyInflation == 0 ? event.amount : event.workingAmount;
}

// The yearly growth by the event's own rate and, when asked, the inflation rate of this year.
void grow(const SimulationState& state, Event& event) {
    float growth = event.applyRate != 0 ? static_cast<float>(event.applyRate * 0.01) : 0.0f;
    if (event.applyInflation != 0)
        growth = static_cast<float>(growth + state.currentInflationRate * 0.01);
    if (growth != 0)
        event.workingAmount = (1 + growth) * event.workingAmount;
}

// This year's amount of a deposit or transfer: the named amount, grown for the next year, and
// a recurring event's part of a partial year.
float amountOfYear(const SimulationState& state, Event& event) {
    float amount = baseAmount(event);
    grow(state, event);
    if (event.oneTime == 0)
        amount = state.yearFraction * amount;
    return amount;
}

// The "bigfile.tmp" record of a deposit or withdrawal. Before the start age no money moves, so
// no record is written that the event reports would list. A silent run takes not even the name.
void writeEventRecord(RunContext& run, const Event& event) {
    const SimulationState& state = run.state;
    if (state.currentAge >= state.scenarioStartAge && run.out.bigFile().isOpen())
        run.out.writeBigRecord(state.currentAge, fieldText(event.description), event.type,
                               event.workingAmount);
}

// A smart withdrawal takes less while random rates fall short of the set rates and the net
// worth is thin, but never less than its minimum nor more than planned.
float smartAmount(const SimulationState& state, const Event& event, float planned) {
    float amount = planned;
    if (state.netWorth < 13 * amount) {
        const float shortfall = state.smart.shortfallYears < 2 ? state.smart.rateShortfall : 15;
        amount = static_cast<float>(amount - amount * 2.66 * shortfall * 0.01);
    }
    if (amount < event.minimumSmartWithdrawal)
        amount = event.minimumSmartWithdrawal;
    if (amount > planned)
        amount = planned;
    return amount;
}

void writeTrackedItems(RunContext& run, const Event& event, int eventIndex) {
    const Budget* budget = budgetOf(run.scenario, event);
    if (!budget)
        return;
    const int items = itemsOf(*budget);
    bool tracked = false;
    for (int i = 0; i < items; ++i)
        tracked = tracked || budget->itemTrack[i] == 1;
    if (!tracked)
        return;
    run.out.addResultLine("           Tracking budget item(s):", eventIndex);
    for (int i = 0; i < items; ++i) {
        if (budget->itemTrack[i] != 1)
            continue;
        float amount = budget->itemWorkingAmount[i];
        if (event.oneTime == 0)
            amount = run.state.yearFraction * amount;
        const std::string_view name = fieldText(budget->itemName[i]);
        run.out.printLine(eventIndex, "                %.*s - %s", static_cast<int>(name.size()),
                          name.data(), money(amount).c_str());
    }
}

// Each budget item grows by its own inflation rate; the withdrawal of the next year is their
// sum.
void growBudget(Scenario& scenario, Event& event) {
    Budget* budget = budgetOf(scenario, event);
    if (!budget)
        return;
    float sum = 0;
    for (int i = 0; i < itemsOf(*budget); ++i) {
        const auto grown = static_cast<float>(budget->itemWorkingAmount[i] *
                                              (1 + budget->itemInflationRate[i] * 0.01));
        budget->itemWorkingAmount[i] = grown;
        sum += grown;
    }
    event.workingAmount = sum;
}

} // namespace

void startBudgetItems(Scenario& scenario, const Event& event) {
    Budget* budget = budgetOf(scenario, event);
    if (!budget)
        return;
    // Element by element: the record is packed, so its arrays may lie on any byte.
    for (int i = 0; i < itemsOf(*budget); ++i)
        budget->itemWorkingAmount[i] = budget->itemYearlyAmount[i];
}

void applyFundamentals(RunContext& run, Event& event, int eventIndex) {
    SimulationState& state = run.state;
    if (run.out.textOn())
        run.out.printLine(eventIndex, "  %s - Rate Changes: ", description(event).c_str());
    if (Account* account = event.accountId >= 0 ? run.account(event.accountId) : nullptr;
        account && account->currentRate != event.newAccountRate) {
        account->currentRate = event.newAccountRate;
        if (run.out.textOn()) {
            std::string prefix("     ");
            prefix.append(fieldText(account->name)).append(" = ");
            writeRateChange(run, eventIndex, prefix, event.newAccountRate);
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

void depositYear(RunContext& run, Event& event, int eventIndex) {
    if (!actsThisYear(run.state, event))
        return;
    SimulationState& state = run.state;
    writeEventRecord(run, event);
    float amount = amountOfYear(state, event);
    float tax = 0;
    if (event.taxDeposit != 0) {
        tax = static_cast<float>(state.currentTaxRate * 0.01 * amount);
        state.tallies.depositTaxes += tax;
        amount = static_cast<float>((1 - state.currentTaxRate * 0.01) * amount);
    }
    state.tallies.totalIncoming += amount;
    state.tallies.deposits += amount;
    Account* account = run.account(event.accountId);
    const bool moves = account && state.currentAge >= state.scenarioStartAge;
    if (moves) {
        account->currentAmount += amount;
        run.balanceChanged(*account);
        addToTypeTotal(state, account->accountType, amount);
        ResultsStream::writeFlow(run.out.inFile(), state.currentAge, *account, amount);
    }
    if (!run.out.textOn())
        return;
    const std::string name = accountNameById(run.scenario, event.accountId);
    if (event.taxDeposit == 1)
        run.out.printLine(eventIndex, "  %s - Deposit %s to %s. %s tax deducted from deposit.",
                          description(event).c_str(), money(amount).c_str(), name.c_str(),
                          money(tax).c_str());
    else
        run.out.printLine(eventIndex, "  %s - Deposit %s to %s", description(event).c_str(),
                          money(amount).c_str(), name.c_str());
}

void withdrawalYear(RunContext& run, Event& event, int eventIndex) {
    if (!actsThisYear(run.state, event))
        return;
    SimulationState& state = run.state;
    writeEventRecord(run, event);
    const bool budget = event.isBudgetWithdrawal();
    float amount = budget ? event.workingAmount : baseAmount(event);
    if (event.oneTime == 0)
        amount = state.yearFraction * amount;
    if (event.smartWithdrawal != 0 && state.smart.trigger == 1)
        amount = smartAmount(state, event, amount);
    state.tallies.withdrawals += amount;
    if (run.out.textOn()) {
        run.out.printLine(eventIndex, budget ? "  Budget - %s - Withdraw %s" : "  %s - Withdraw %s",
                          description(event).c_str(), money(amount).c_str());
        if (budget)
            writeTrackedItems(run, event, eventIndex);
    }
    if (budget)
        growBudget(run.scenario, event);
    else
        grow(state, event);
    payForEvent(run, amount, eventIndex, event.namesAccount(), event.accountId);
}

void transferYear(RunContext& run, Event& event, int eventIndex) {
    if (!actsThisYear(run.state, event))
        return;
    const float amount = event.transferAll == 1 ? 0.0f : amountOfYear(run.state, event);
    transferFunds(run, run.state.currentAge, eventIndex, amount);
}

void transferFunds(RunContext& run, float age, int eventIndex, float amount) {
    SimulationState& state = run.state;
    if (age < state.scenarioStartAge || eventIndex < 0 || eventIndex >= kEventSlots)
        return;
    const Event& event = run.scenario.events[eventIndex];
    Account* from = run.account(event.fromAccountId);
    Account* to = run.account(event.accountId);
    if (!from || !to)
        return;
    // An overdrawn account has nothing to give; moving its negative balance would take money
    // from the other account.
    const float balance = from->currentAmount;
    const float available = balance > 0 ? balance : 0.0f;
    float notTransferred = 0;
    if (event.transferAll == 1) {
        amount = available;
    } else if (balance - amount < 0) {
        notTransferred = amount - available;
        amount = available;
    }
    if (from->accountType == RetirementSavings && to->accountType != RetirementSavings) {
        // The transferred amount stays whole; the year end withdraws the tax.
        const auto tax = static_cast<float>(state.currentTaxRate * 0.01 * amount);
        state.tallies.taxes += tax;
        state.tallies.withdrawalTaxes += tax;
    }
    from->currentAmount -= amount;
    to->currentAmount += amount;
    run.balanceChanged(*from);
    run.balanceChanged(*to);
    addToTypeTotal(state, from->accountType, -amount);
    addToTypeTotal(state, to->accountType, amount);

    const bool isShort = notTransferred > 0;
    if (isShort) {
        if (state.flags.transfersNotCompleted == 0)
            state.flags.transfersAge = static_cast<float>(wholeAge(age));
        ++state.flags.transfersNotCompleted;
    }
    if (!run.out.textOn())
        return;
    const std::string fromName(fieldText(from->name));
    run.out.printLine(eventIndex, "  %s %s %s from %s to %s ", description(event).c_str(),
                      " Transfer", money(amount).c_str(), fromName.c_str(),
                      std::string(fieldText(to->name)).c_str());
    if (isShort)
        run.out.printLine(eventIndex, "  %s - %s depleted %s not transferred!",
                          description(event).c_str(), fromName.c_str(),
                          money(notTransferred).c_str());
}

} // namespace azodiva
