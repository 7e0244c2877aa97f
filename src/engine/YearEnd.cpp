/*
 * Finishes each simulated year. It draws the groups' random rates, grows the accounts from the
 * start age on, and revalues started debts and property. It then pays the year's savings tax,
 * withdrawal taxes and penalties from the savings accounts, and writes the summary blocks and year
 * totals. applyYearEnd runs these steps in a fixed order, so the payments draw on balances after
 * growth. Some tax tallies are cleared only after the totals have read them.
 */
#include "engine/YearEnd.h"

#include "engine/AccountGrowth.h"
#include "engine/EventProcessor.h"
#include "engine/Sourcing.h"
#include "model/FixedText.h"
#include "text/MoneyText.h"
#include "text/NumberText.h"

#include <cmath>

namespace azodiva {

namespace {

void drawGroupRates(RunContext& run) {
    GroupRates& groups = run.state.groups;
    for (std::size_t g = 0; g < kMaxGroups; ++g) {
        groups.reported[g] = false;
        // A group without a set range keeps kNoRate (-1000) for the year. Each group's reported
        // mark is cleared every year.
        groups.rate[g] = GroupRates::kNoRate;
        if (groups.range[g].isSet())
            groups.rate[g] = groups.range[g].draw(run.random);
    }
}

// The debts started so far hold a value of their own. Property appreciation enters the Equity
// total for the whole year and the year's tallies for the part simulated; the event's own value
// is revalued after it.
void revalueEvents(RunContext& run) {
    SimulationState& state = run.state;
    for (const int i : state.schedule.startedDebts()) {
        Event& event = run.scenario.events[i];
        if (event.type == Mortgage) {
            const float value = event.workingAmount;
            const float rate = event.appreciationRate;
            // The Equity total gains a full year's appreciation, the tallies only yearFraction of
            // it. A value of 200000 at 3% adds 6000 to Equity; with a yearFraction of 0.5, it adds
            // 3000 to appreciation and to total incoming.
            state.typeTotal[Equity] += static_cast<float>(rate * 0.01 * value);
            const auto part = static_cast<float>(rate * 0.01 * value * state.yearFraction);
            if (rate > 0) {
                state.tallies.appreciation += part;
                state.tallies.totalIncoming += part;
            } else if (rate < 0) {
                // A negative rate tallies a negative depreciation; writeSummary shows its absolute
                // value.
                state.tallies.depreciation += part;
            }
        }
        // Every started debt is revalued, not only mortgages.
        revalueEvent(run, event);
    }
}

void payAndReport(RunContext& run) {
    SimulationState& state = run.state;
    YearTallies& t = state.tallies;
    ResultsStream& out = run.out;
    auto line = [&](const char* format, float amount) {
        if (out.textOn())
            out.printLine(RunRowTag, format, money(amount).c_str());
    };
    // The order matters. Each amount is read as its call is made, so paying savings tax first can
    // add withdrawal taxes that are then paid next. Penalties from either tax payment are paid
    // last, because a TaxPayment draw still adds penalties.
    if (t.savingsTax > 0) {
        line("  Pay %s Tax On Savings Interest", t.savingsTax);
        withdrawFromAccounts(run, t.savingsTax, state.currentAge, WithdrawalPurpose::TaxPayment,
                             RunRowTag);
    }
    if (t.withdrawalTaxes > 0) {
        line("  Withdrawal Taxes = %s", t.withdrawalTaxes);
        withdrawFromAccounts(run, t.withdrawalTaxes, state.currentAge,
                             WithdrawalPurpose::TaxPayment, RunRowTag);
    }
    if (t.penalties > 0) {
        line("  Penalties Paid = %s", t.penalties);
        state.flags.penaltyPaid.raise(static_cast<float>(wholeAge(state.currentAge)));
        withdrawFromAccounts(run, t.penalties, state.currentAge, WithdrawalPurpose::PenaltyPayment,
                             RunRowTag);
    }
    // Deposit taxes are only reported; nothing is drawn for them here.
    if (t.depositTaxes > 0)
        line("  Deposit Taxes = %s", t.depositTaxes);
}

void writeSummary(RunContext& run) {
    ResultsStream& out = run.out;
    const YearTallies& t = run.state.tallies;
    auto line = [&](const char* format, float amount) {
        out.printLine(RunRowTag, format, money(amount).c_str());
    };
    auto positive = [&](const char* format, float amount) {
        if (amount > 0)
            line(format, amount);
    };
    // Depreciation is tallied as a negative amount, so its magnitude is what Total Outgoing adds.
    const float depreciation = std::fabs(t.depreciation);
    out.addResultLine("Summary:", RunRowTag);
    line("    Total Incoming=%s", t.totalIncoming);
    positive("       Deposits=%s", t.deposits);
    positive("       Taxable Income=%s", t.taxableInterest);
    positive("       Non Taxable Income=%s", t.nonTaxableInterest);
    positive("       Loans=%s", t.loans);
    positive("       Selling Assets/Property=%s", t.assetSales + t.equitySales);
    positive("       Appreciation=%s", t.appreciation);
    line("    Total Outgoing=%s", depreciation + t.withdrawals + t.savingsTax + t.interestPaid +
                                      t.penalties + t.propertyTaxes + t.withdrawalTaxes +
                                      t.closingCosts);
    positive("       Withdrawals=%s", t.withdrawals);
    positive("       Interest Paid=%s", t.interestPaid);
    positive("       Taxes on withdrawals=%s", t.withdrawalTaxes);
    positive("       Taxes on savings interest=%s", t.savingsTax);
    positive("       Property taxes=%s", t.propertyTaxes);
    positive("       Closing costs=%s", t.closingCosts);
    positive("       Penalties Paid=%s", t.penalties);
    if (depreciation != 0)
        line("       Depreciation=%s", depreciation);
}

void writeAccountSummary(RunContext& run) {
    run.out.addResultLine("End Of Year Account Summary:", RunRowTag);
    const Scenario& scenario = run.scenario;
    for (int i = 0; i < scenario.accountCount(); ++i) {
        const Account& account = scenario.accountTable.accounts[i];
        const std::string_view name = fieldText(account.name);
        run.out.printLine(RunRowTag, "  %.*s=%-20s", static_cast<int>(name.size()), name.data(),
                          money(account.currentAmount).c_str());
    }
}

} // namespace

void applyYearEnd(RunContext& run) {
    SimulationState& state = run.state;
    YearTallies& t = state.tallies;
    // These tallies are cleared first so that the growth and revaluation below start from zero.
    t.savingsTax = 0;
    t.appreciation = 0;
    t.depreciation = 0;
    drawGroupRates(run);

    if (state.currentAge >= state.scenarioStartAge)
        growAccounts(run);
    revalueEvents(run);
    payAndReport(run);

    if (run.out.textOn()) {
        if (run.switches.detailedResults || run.switches.summaryInResults)
            writeSummary(run);
        if (run.switches.showAccounts)
            writeAccountSummary(run);
    }
    // The totals are written after the payments, so they include this year's tax and penalty
    // draws.
    run.out.writeYearTotals(state, inPlotWindow(run));

    // These are cleared only after writeYearTotals has read them. Other tallies, such as
    // withdrawals and penalties, are not cleared here.
    t.withdrawalTaxes = 0;
    t.propertyTaxes = 0;
    t.savingsTax = 0;
    t.taxes = 0;
    t.closingCosts = 0;
}

} // namespace azodiva
