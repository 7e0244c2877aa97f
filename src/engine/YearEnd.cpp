#include "engine/YearEnd.h"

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
    const GroupTable& table = run.scenario.groups;
    for (std::size_t g = 0; g < kMaxGroups; ++g) {
        groups.reported[g] = false;
        groups.rate[g] = GroupRates::kNoRate;
        if (table.groupMinRate[g] != 0 || table.groupMaxRate[g] != 0)
            groups.rate[g] =
                drawRandomRate(run.random, table.groupMinRate[g], table.groupMaxRate[g]);
    }
}

bool groupHasRange(const GroupTable& table, int group) {
    return group >= 0 && group < kMaxGroups &&
           (table.groupMinRate[group] != 0 || table.groupMaxRate[group] != 0);
}

struct YearRate {
    float rate = 0;
    bool random = false;
};

void writeRateLine(RunContext& run, std::string_view name, float rate) {
    const std::string text = percentText(" rate=", rate);
    run.out.printLine(AccountRateTag, "      %.*s%s", static_cast<int>(name.size()), name.data(),
                      text.c_str());
}

// Chooses the account's rate of the year: its group's random rate, its own random draw, or its
// current rate. Writes the rate line and keeps the statistics of the draws.
YearRate chooseRate(RunContext& run, Account& account) {
    const RunSwitches& switches = run.switches;
    const GroupTable& table = run.scenario.groups;
    GroupRates& groups = run.state.groups;
    YearRate year{account.currentRate, false};
    const bool lineWanted = switches.detailedResults && account.currentAmount > 0;
    if (switches.groupRandomRates) {
        const int g = account.groupIndex;
        if (!groupHasRange(table, g))
            return year;
        const auto group = static_cast<std::size_t>(g);
        year = {groups.rate[group], true};
        // Group statistics are kept as their rate lines are written, once per group and year.
        if (lineWanted && !groups.reported[group]) {
            groups.reported[group] = true;
            ++groups.drawCount[group];
            groups.drawSum[group] += year.rate;
            groups.lowest[group] = std::min(groups.lowest[group], year.rate);
            groups.highest[group] = std::max(groups.highest[group], year.rate);
            if (run.out.textOn())
                writeRateLine(run, fieldText(table.groupName[group]), year.rate);
        }
    } else if (switches.accountRandomRates) {
        if (account.randomMinRate == 0 && account.randomMaxRate == 0)
            return year;
        year = {drawRandomRate(run.random, account.randomMinRate, account.randomMaxRate), true};
        if (account.currentAmount > 0) {
            ++account.drawnRateCount;
            if (year.rate < account.drawnRateMin)
                account.drawnRateMin = year.rate;
            if (year.rate > account.drawnRateMax)
                account.drawnRateMax = year.rate;
            account.drawnRateSum += year.rate;
        }
        if (lineWanted && run.out.textOn())
            writeRateLine(run, fieldText(account.name), year.rate);
    }
    return year;
}

void credit(RunContext& run, const Account& account, float amount) {
    ResultsStream::writeFlow(run.out.inFile(), run.state.currentAge, account, amount);
}

void debit(RunContext& run, const Account& account, float amount) {
    ResultsStream::writeFlow(run.out.outFile(), run.state.currentAge, account, amount);
}

// Grows one account with money in it by the rate of the year.
void applyRate(RunContext& run, Account& account, float rate) {
    SimulationState& state = run.state;
    YearTallies& t = state.tallies;
    const float fraction = state.yearFraction;
    switch (account.accountType) {
    case InvestmentSavings:
    case TaxFreeSavings:
    case RetirementSavings: {
        const auto interest = static_cast<float>((account.currentAmount * rate) * 0.01 * fraction);
        if (account.accountType == InvestmentSavings) {
            if (interest > 0) {
                const auto tax = static_cast<float>((interest * state.currentTaxRate) * 0.01);
                t.savingsTax += tax;
                t.taxes += tax;
            }
            t.taxableInterest += interest;
        } else {
            t.nonTaxableInterest += interest;
        }
        account.currentAmount += interest;
        addToTypeTotal(state, account.accountType, interest);
        t.totalIncoming += interest;
        credit(run, account, interest);
        break;
    }
    case Asset:
    case Equity: {
        const auto change = static_cast<float>((fraction * account.currentAmount * rate) * 0.01);
        if (rate > 0) {
            t.appreciation += change;
            t.totalIncoming += change;
        } else if (rate < 0) {
            t.depreciation += change;
        }
        addToTypeTotal(state, account.accountType, change);
        account.currentAmount =
            static_cast<float>(account.currentAmount * (1 + (fraction * rate) * 0.01));
        if (account.accountType == Equity)
            credit(run, account,
                   static_cast<float>((fraction * account.currentAmount * rate) * 0.01));
        else if (rate > 0)
            credit(run, account, change);
        else if (rate < 0)
            debit(run, account, -change);
        break;
    }
    default:
        break;
    }
}

// Whether random rates fell short of the set rates this year, over the savings accounts that
// drew one.
void updateSmartWithdrawal(SmartWithdrawalState& smart, int count, float drawnSum, float setSum) {
    if (count > 0) {
        drawnSum /= static_cast<float>(count);
        setSum /= static_cast<float>(count);
    }
    if (drawnSum >= setSum) {
        smart = {};
    } else {
        smart.trigger = 1;
        smart.rateShortfall = setSum - drawnSum;
        ++smart.shortfallYears;
    }
}

void growAccounts(RunContext& run) {
    const RunSwitches& switches = run.switches;
    if (switches.detailedResults) {
        if (switches.accountRandomRates)
            run.out.addResultLine("  Account random interest rates in effect.", RunRowTag);
        else if (switches.groupRandomRates)
            run.out.addResultLine("  Group random interest rates in effect.", RunRowTag);
    }
    int randomCount = 0;
    float drawnSum = 0;
    float setSum = 0;
    Scenario& scenario = run.scenario;
    const int count = scenario.accountCount();
    for (int i = 0; i < count; ++i) {
        Account& account = scenario.accountTable.accounts[i];
        const YearRate year = chooseRate(run, account);
        if (account.currentAmount <= 0)
            continue;
        if (year.random && isSavingsAccount(account.accountType)) {
            ++randomCount;
            drawnSum += year.rate;
            setSum += account.currentRate;
        }
        applyRate(run, account, year.rate);
    }
    if (switches.accountRandomRates || switches.groupRandomRates)
        updateSmartWithdrawal(run.state.smart, randomCount, drawnSum, setSum);
}

// Property appreciation enters the Equity total for the whole year and the year's tallies for
// the part simulated; the event's own value is revalued after it.
void revalueEvents(RunContext& run) {
    SimulationState& state = run.state;
    Scenario& scenario = run.scenario;
    const int count = scenario.eventCount();
    for (int i = 0; i < count; ++i) {
        Event& event = scenario.events[i];
        // Only debts hold a value of their own.
        if ((event.type != Mortgage && event.type != Loan) || !(event.startAge <= state.currentAge))
            continue;
        if (event.type == Mortgage) {
            const float value = event.workingAmount;
            const float rate = event.appreciationRate;
            state.typeTotal[Equity] += static_cast<float>(rate * 0.01 * value);
            const auto part = static_cast<float>(rate * 0.01 * value * state.yearFraction);
            if (rate > 0) {
                state.tallies.appreciation += part;
                state.tallies.totalIncoming += part;
            } else if (rate < 0) {
                state.tallies.depreciation += part;
            }
        }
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
    run.out.writeYearTotals(state, inPlotWindow(run));

    t.withdrawalTaxes = 0;
    t.propertyTaxes = 0;
    t.savingsTax = 0;
    t.taxes = 0;
    t.closingCosts = 0;
}

} // namespace azodiva
