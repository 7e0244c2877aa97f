#include "engine/AccountGrowth.h"

#include "model/FixedText.h"
#include "text/MoneyText.h"

#include <span>

namespace azodiva {

namespace {

struct YearRate {
    float rate = 0;
    bool random = false;
};

void writeRateLine(RunContext& run, std::string_view name, float rate) {
    const std::string text = percentText(" rate=", rate);
    run.out.printLine(AccountRateTag, "      %.*s%s", static_cast<int>(name.size()), name.data(),
                      text.c_str());
}

// The group's random rate of the year, or the account's current rate when its group has no
// range. Group statistics are kept as their rate lines are written, once per group and year.
YearRate groupRate(RunContext& run, const Account& account) {
    const GroupTable& table = run.scenario.groups;
    GroupRates& groups = run.state.groups;
    const int g = account.groupIndex;
    if (g < 0 || g >= kMaxGroups || !groups.range[static_cast<std::size_t>(g)].isSet())
        return {account.currentRate, false};
    const auto group = static_cast<std::size_t>(g);
    const YearRate year{groups.rate[group], true};
    if (run.switches.detailedResults && account.currentAmount > 0 && !groups.reported[group]) {
        groups.reported[group] = true;
        ++groups.drawCount[group];
        groups.drawSum[group] += year.rate;
        groups.lowest[group] = std::min(groups.lowest[group], year.rate);
        groups.highest[group] = std::max(groups.highest[group], year.rate);
        if (run.out.textOn())
            writeRateLine(run, fieldText(table.groupName[group]), year.rate);
    }
    return year;
}

// The account's own random draw, or its current rate when it has no range; the statistics of
// the draws count the accounts with money in them.
YearRate drawnRate(RunContext& run, Account& account, const RandomRateRange& range,
                   RandomGenerator& random, bool rateLines) {
    if (!range.isSet())
        return {account.currentRate, false};
    const YearRate year{range.draw(random), true};
    if (account.currentAmount > 0) {
        ++account.drawnRateCount;
        account.drawnRateMin = std::min(float{account.drawnRateMin}, year.rate);
        account.drawnRateMax = std::max(float{account.drawnRateMax}, year.rate);
        account.drawnRateSum += year.rate;
        if (rateLines)
            writeRateLine(run, fieldText(account.name), year.rate);
    }
    return year;
}

// The rates of the year of a run's accounts, by position, and whether each was drawn.
struct YearRates {
    std::array<float, kMaxAccounts> rate;
    std::array<bool, kMaxAccounts> random;

    void set(std::size_t position, YearRate year) {
        rate[position] = year.rate;
        random[position] = year.random;
    }
};

// Each account's rate of the year: its group's random rate, its own random draw, or its current
// rate; with the rate lines and the statistics of the draws.
void chooseRates(RunContext& run, std::span<Account> accounts, YearRates& rates) {
    const RunSwitches& switches = run.switches;
    if (switches.groupRandomRates) {
        for (std::size_t i = 0; i < accounts.size(); ++i)
            rates.set(i, groupRate(run, accounts[i]));
    } else if (switches.accountRandomRates) {
        // The generator runs in a register through the draws.
        RandomGenerator random = run.random;
        const bool rateLines = switches.detailedResults && run.out.textOn();
        for (std::size_t i = 0; i < accounts.size(); ++i)
            rates.set(
                i, drawnRate(run, accounts[i], run.state.accountRateRanges[i], random, rateLines));
        run.random = random;
    } else {
        for (std::size_t i = 0; i < accounts.size(); ++i)
            rates.set(i, {accounts[i].currentRate, false});
    }
}

// The year's sums the growth adds to, held apart from the state while the accounts grow so that
// they stay in registers; each is added to in the same order as in the state.
struct GrowthSums {
    explicit GrowthSums(RunContext& run)
        : totalIncoming(run.state.tallies.totalIncoming),
          taxableInterest(run.state.tallies.taxableInterest),
          nonTaxableInterest(run.state.tallies.nonTaxableInterest),
          appreciation(run.state.tallies.appreciation),
          depreciation(run.state.tallies.depreciation), savingsTax(run.state.tallies.savingsTax),
          taxes(run.state.tallies.taxes), typeTotal(run.state.typeTotal),
          fraction(run.state.yearFraction), taxRate(run.state.currentTaxRate),
          flowsWritten(run.out.inFile().isOpen() || run.out.outFile().isOpen()) {}
    void giveBack(SimulationState& state) const {
        YearTallies& t = state.tallies;
        t.totalIncoming = totalIncoming;
        t.taxableInterest = taxableInterest;
        t.nonTaxableInterest = nonTaxableInterest;
        t.appreciation = appreciation;
        t.depreciation = depreciation;
        t.savingsTax = savingsTax;
        t.taxes = taxes;
        state.typeTotal = typeTotal;
    }

    float totalIncoming;
    float taxableInterest;
    float nonTaxableInterest;
    float appreciation;
    float depreciation;
    float savingsTax;
    float taxes;
    std::array<float, kAccountTypeCount> typeTotal;
    const float fraction;
    const float taxRate;
    const bool flowsWritten;
};

// The part of `amount` a sum takes: all of it when `taken`, else nothing. Chosen rather than
// branched on: the sign of a random rate is a coin toss to the processor. Adding the zero leaves
// a sum as it was, as none of the sums starts at or can become a negative zero.
float partIf(bool taken, float amount) {
    return taken ? amount : 0.0f;
}

// The money that moved, to the flow files.
void writeGrowthFlow(RunContext& run, const Account& account, float rate, float change) {
    const float age = run.state.currentAge;
    if (account.accountType == Equity)
        ResultsStream::writeFlow(
            run.out.inFile(), age, account,
            static_cast<float>((run.state.yearFraction * account.currentAmount * rate) * 0.01));
    else if (rate > 0 || isSavingsAccount(account.accountType))
        ResultsStream::writeFlow(run.out.inFile(), age, account, change);
    else if (rate < 0)
        ResultsStream::writeFlow(run.out.outFile(), age, account, -change);
}

// Grows one account with money in it by the rate of the year.
void applyRate(RunContext& run, GrowthSums& sums, Account& account, float rate) {
    const float fraction = sums.fraction;
    const int type = account.accountType;
    float change = 0;
    switch (type) {
    case InvestmentSavings:
    case TaxFreeSavings:
    case RetirementSavings: {
        change = static_cast<float>((account.currentAmount * rate) * 0.01 * fraction);
        if (type == InvestmentSavings) {
            const auto tax = static_cast<float>((change * sums.taxRate) * 0.01);
            sums.savingsTax += partIf(change > 0, tax);
            sums.taxes += partIf(change > 0, tax);
            sums.taxableInterest += change;
        } else {
            sums.nonTaxableInterest += change;
        }
        account.currentAmount += change;
        sums.typeTotal[static_cast<std::size_t>(type)] += change;
        sums.totalIncoming += change;
        break;
    }
    case Asset:
    case Equity: {
        change = static_cast<float>((fraction * account.currentAmount * rate) * 0.01);
        sums.appreciation += partIf(rate > 0, change);
        sums.totalIncoming += partIf(rate > 0, change);
        sums.depreciation += partIf(rate < 0, change);
        sums.typeTotal[static_cast<std::size_t>(type)] += change;
        account.currentAmount =
            static_cast<float>(account.currentAmount * (1 + (fraction * rate) * 0.01));
        break;
    }
    default:
        return;
    }
    if (sums.flowsWritten)
        writeGrowthFlow(run, account, rate, change);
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

} // namespace

void growAccounts(RunContext& run) {
    const RunSwitches& switches = run.switches;
    if (switches.detailedResults) {
        if (switches.accountRandomRates)
            run.out.addResultLine("  Account random interest rates in effect.", RunRowTag);
        else if (switches.groupRandomRates)
            run.out.addResultLine("  Group random interest rates in effect.", RunRowTag);
    }
    const std::span accounts(run.scenario.accountTable.accounts,
                             static_cast<std::size_t>(run.scenario.accountCount()));
    // Every rate of the year first, then the growth: an account's rate and its growth touch only
    // that account, and the draws run on without the growth between them.
    YearRates rates;
    chooseRates(run, accounts, rates);
    int randomCount = 0;
    float drawnSum = 0;
    float setSum = 0;
    GrowthSums sums(run);
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        Account& account = accounts[i];
        if (account.currentAmount <= 0)
            continue;
        const float rate = rates.rate[i];
        if (rates.random[i] && isSavingsAccount(account.accountType)) {
            ++randomCount;
            drawnSum += rate;
            setSum += account.currentRate;
        }
        applyRate(run, sums, account, rate);
    }
    sums.giveBack(run.state);
    if (switches.accountRandomRates || switches.groupRandomRates)
        updateSmartWithdrawal(run.state.smart, randomCount, drawnSum, setSum);
}

} // namespace azodiva
