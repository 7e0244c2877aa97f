/*
 * Simulates one Scenario year by year. runSimulation resets the state and balances, opens the
 * outputs and prepares events and accounts, then calls simulateYear from the loop's start age
 * until it reaches the loop's end age, and closes with finishRun. Each year processes the
 * scheduled events through processEventYear, applies the year end, and writes the start-of-year
 * values to the text, export, plot and table outputs. Years before the plan's start age are
 * simulated too, so earlier events can build up debts, but they take no year index and write no
 * start-of-year record. Accounts are sorted and kept in the state before the tables take their
 * names.
 */
#include "engine/SimulationRun.h"

#include "engine/ClosingLines.h"
#include "engine/EventDescriptions.h"
#include "engine/EventProcessor.h"
#include "engine/EventSort.h"
#include "engine/YearEnd.h"
#include "model/AccountSort.h"
#include "model/FixedText.h"
#include "text/MoneyText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <utility>

namespace azodiva {

namespace {

// The hyphen rules around a year line, and around the closing one.
constexpr int kYearRuleBefore = 184;
constexpr int kYearRuleAfter = 185;
constexpr int kClosingRule = 175;

// A run simulates ages 0 to 120 at most, whatever a damaged file holds.
float boundedAge(float age) {
    // Truncates to a whole age and clamps it to 0..kMaxAge.
    return static_cast<float>(std::clamp(wholeAge(age), 0, kMaxAge));
}

} // namespace

SimulationRun::SimulationRun(Scenario& scenario, RandomGenerator& random,
                             RunEnvironment environment)
    : m_scenario(scenario), m_random(random), m_env(std::move(environment)) {}

// Gives NotStarted when the results destination cannot be opened; EventsOnly stops after
// preparation without simulating any year.
RunOutcome SimulationRun::runSimulation(RunMode mode) {
    resetRun();
    m_out.beginRun(mode, m_outputs, m_switches.eventsOnly);
    if (!prepareRun(mode)) {
        m_out.finishRun();
        return RunOutcome::NotStarted;
    }
    if (m_switches.eventsOnly) {
        m_out.finishRun();
        return RunOutcome::EventsOnly;
    }
    prepareYears();
    // Each simulateYear adds one to currentAge: a start of 60 and an end of 62.5 simulate ages 60,
    // 61 and 62.
    while (m_state.currentAge < m_state.loopEndAge)
        simulateYear();
    return finishRun() ? RunOutcome::Completed : RunOutcome::WriteFailed;
}

void SimulationRun::resetRun() {
    // Every field of the working state starts over, so nothing from an earlier run carries in.
    m_state = SimulationState{};
    // Lines written while preparing belong to the plan's start, so they pass the age rule.
    m_state.scenarioStartAge = boundedAge(m_scenario.initial.startAge);
    m_state.currentAge = m_state.scenarioStartAge;
    m_out.setAges(m_state.currentAge, m_state.scenarioStartAge);
    // Balances start from the entered amounts even in a run that simulates no year.
    resetAccounts();
}

bool SimulationRun::prepareRun(RunMode mode) {
    if (!m_out.openResultsDestination(m_env))
        return false;
    // The event descriptions are written in every mode but Screen.
    if (mode != RunMode::Screen)
        describeEvents(m_scenario, m_out.descriptionFile());
    const InitialValues& initial = m_scenario.initial;
    m_state.currentTaxRate = initial.taxRate;
    m_state.currentInflationRate = initial.inflationRate;
    resetEventWorkingFields();
    PlotFile& plot = m_out.plotFile();
    if (plot.isOpen())
        plot.writeHeader(m_switches.graphKind, m_scenario, m_outputs.scenarioFileName,
                         m_env.clock.now());
    // The access order is settled before anything lists the accounts, so that every run of an
    // unchanged plan lists them alike.
    sortAccounts(m_scenario, AccountSortKey::AccessOrder);
    // Runs after the sort, so it sees the accounts in their sorted positions.
    m_state.keepAccounts(m_scenario);
    if (m_switches.detailedResults)
        writeInitialRates();
    sortEventsByType(m_scenario);
    fixLoopAges();

    for (int i = 0; i < m_scenario.eventCount(); ++i) {
        Event& event = m_scenario.events[i];
        // Loans and mortgages start unpaid, and a credit card's working amount starts at its
        // entered balance, which becomes debt in its start year.
        if (event.type == Loan || event.type == Mortgage)
            event.paidOff = 0;
        if (event.isCreditCard())
            event.workingAmount = event.amount;
    }
    m_state.initialNetWorth = initial.initialInvestment + initial.initialTaxFree +
                              initial.initialRetirement + initial.initialEquity +
                              initial.initialAssets;

    ResultTables& tables = m_out.tables();
    tables.accountCount = m_scenario.accountCount();
    for (int i = 0; i < tables.accountCount; ++i)
        tables.setAccountName(i, fieldText(m_scenario.accountTable.accounts[i].name));
    if (plot.isOpen()) {
        const PlotAgeWindow& window = m_switches.plotWindow;
        // The plot's year count is the window's width when the window is on, otherwise every age
        // from the plan's start to the loop's end: a start of 60 and an end of 90 give 31.
        plot.writeYearCount(
            window.on ? static_cast<float>(plotWindowLastAge(window) - window.firstAge + 1)
                      : m_state.loopEndAge - m_state.scenarioStartAge + 1);
        plot.writeAccountNames(m_scenario);
    }
    if (!m_switches.noSectionMarker)
        m_out.addResultLine("??", RatesHeadingTag);
    return true;
}

void SimulationRun::resetEventWorkingFields() {
    for (int i = 0; i < m_scenario.eventCount(); ++i) {
        Event& event = m_scenario.events[i];
        event.workingAmount = 0;
        event.netValue = 0;
        event.runState = Pending;
        // A transfer keeps its "transfer all" flag where other events count months.
        if (event.type != Transfer)
            event.monthIndex = 0;
        // Fundamentals events keep their principal and interest fields from run to run.
        if (event.type != Fundamentals) {
            event.principalPaid = 0;
            event.interestPaid = 0;
        }
    }
}

void SimulationRun::writeInitialRates() {
    if (!m_out.textOn())
        return;
    m_out.addResultLine("Initial Rates:", RatesHeadingTag);
    for (int i = 0; i < m_scenario.accountCount(); ++i) {
        const Account& account = m_scenario.accountTable.accounts[i];
        // Each line reads " name = " followed by the rate, one per account in the sorted order.
        std::string prefix(" ");
        prefix.append(fieldText(account.name)).append(" = ");
        m_out.addResultLine(percentText(prefix, account.rate), AccountRateTag);
    }
    const InitialValues& initial = m_scenario.initial;
    m_out.addResultLine(percentText(" Tax = ", initial.taxRate), InitialRateTag);
    m_out.addResultLine(percentText(" Inflation = ", initial.inflationRate), InitialRateTag);
    m_out.addResultLine(percentText(" Appreciation = ", initial.equityAppreciationRate),
                        InitialRateTag);
}

void SimulationRun::fixLoopAges() {
    // The loop starts at the earliest start age of the plan and its events: an event starting at
    // 55 in a plan starting at 60 makes the loop start at 55.
    float start = m_scenario.initial.startAge;
    for (int i = 0; i < m_scenario.eventCount(); ++i)
        if (m_scenario.events[i].startAge < start)
            start = m_scenario.events[i].startAge;
    m_state.loopStartAge = boundedAge(start);
    const float end = m_scenario.initial.endAge;
    // A NaN end age gives 0, so no year is simulated; any other end is clamped to 0..kMaxAge and
    // may keep its fraction.
    m_state.loopEndAge = std::isnan(end) ? 0.0f : std::clamp(end, 0.0f, float{kMaxAge});
}

void SimulationRun::prepareYears() {
    InitialValues& initial = m_scenario.initial;
    const auto whole = static_cast<float>(wholeAge(initial.startAge));
    // With the birthday option, the start age gains the fraction of a year since the last birthday
    // as of today's date; otherwise it is truncated to a whole age.
    if (initial.useBirthday == 1) {
        const LocalDateTime today = m_env.clock.now();
        initial.startAge = whole + yearFractionSinceBirthday(today.day, today.month,
                                                             initial.birthDay, initial.birthMonth);
    } else {
        initial.startAge = whole;
    }

    // Starts at -1 so that the first year at or after the plan's start, which adds one, gets index
    // 0.
    m_state.yearIndex = -1;
    for (int i = 0; i < m_scenario.accountCount(); ++i) {
        Account& account = m_scenario.accountTable.accounts[i];
        account.drawnRateCount = 0;
        // Min starts at the top of the range and max at the bottom, so the first draw replaces
        // both.
        account.drawnRateMin = account.randomMaxRate;
        account.drawnRateMax = account.randomMinRate;
        account.drawnRateSum = 0;
    }
    GroupRates& groups = m_state.groups;
    groups.drawCount.fill(0);
    groups.drawSum.fill(0);
    // The group extremes start at 100 and -100 for the same reason.
    groups.lowest.fill(100);
    groups.highest.fill(-100);

    m_out.openLineFiles(m_env);
    TextFile& inFile = m_out.inFile();
    if (inFile.isOpen()) {
        // The in-file starts with the account count, then one account name per line.
        inFile.print("%d\n", m_scenario.accountCount());
        for (int i = 0; i < m_scenario.accountCount(); ++i) {
            const std::string_view name = fieldText(m_scenario.accountTable.accounts[i].name);
            inFile.print("%.*s\n", static_cast<int>(name.size()), name.data());
        }
    }
    m_state.currentAge = m_state.loopStartAge;
    listYearlyEvents();
}

void SimulationRun::listYearlyEvents() {
    // Plans the event schedule from the loop's start age, then records the position of each
    // credit-card event in event order.
    m_state.schedule.plan(m_scenario, m_state.loopStartAge);
    m_cardCount = 0;
    for (int i = 0; i < m_scenario.eventCount(); ++i)
        if (m_scenario.events[i].isCreditCard())
            m_cards[static_cast<std::size_t>(m_cardCount++)] = static_cast<std::int16_t>(i);
}

void SimulationRun::simulateYear() {
    SimulationState& s = m_state;
    m_out.setAges(s.currentAge, s.scenarioStartAge);
    s.yearFraction = 1.0f;
    // The plan's first year is shortened by the fraction already gone: a start age of 60.25 gives
    // a scenarioStartAge of 60 and a year fraction of 0.75.
    if (s.currentAge == s.scenarioStartAge)
        s.yearFraction = 1 - (m_scenario.initial.startAge - s.scenarioStartAge);
    s.tallies = YearTallies{};
    // Balances and type totals are set from the entered amounts only at the plan's start year.
    if (s.currentAge == s.scenarioStartAge)
        startAccounts();

    // A card's balance becomes debt in its start year, also before the plan's start: its
    // payments reduce the liabilities from then on, and the plan starts with what it still owes.
    for (int k = 0; k < m_cardCount; ++k) {
        const Event& event = m_scenario.events[m_cards[static_cast<std::size_t>(k)]];
        if (wholeAge(event.startAge) == wholeAge(s.currentAge))
            s.liabilities += event.workingAmount;
    }
    // Years before the plan's start take no year index and keep the asset subtotal.
    if (s.currentAge >= s.scenarioStartAge) {
        ++s.yearIndex;
        s.assetSubtotal = 0;
    }
    // Worked out after this year's card debt is added to the liabilities.
    s.netWorth = netWorth();
    if (s.currentAge >= s.scenarioStartAge)
        writeStartOfYear(shownAge());
    writeYearLine(shownAge(), kYearRuleBefore, kYearRuleAfter);
    if (s.netWorth < 0)
        s.flags.netWorthNegative.raise(static_cast<float>(wholeAge(s.currentAge)));
    m_out.addResultLine("Financial Events:", RunRowTag);

    RunContext run = context();
    // The first callback processes event i and tells the schedule whether to keep it: an active
    // event past its end age is finished, except loans and mortgages, which finish only through
    // their own processing. The second marks an active event it is given as finished.
    m_state.schedule.visitYear(
        [&](int i) {
            processEventYear(run, i);
            Event& event = m_scenario.events[i];
            if (event.runState == Active && s.currentAge > event.endAge && event.type != Loan &&
                event.type != Mortgage)
                event.runState = Finished;
            return event.runState != Finished;
        },
        [&](int i) {
            Event& event = m_scenario.events[i];
            if (event.runState == Active)
                event.runState = Finished;
        });
    applyYearEnd(run);
    // Liabilities below 1, negatives included, become 0.
    if (s.liabilities < 1)
        s.liabilities = 0;
    s.currentAge += 1;
}

void SimulationRun::startAccounts() {
    const InitialValues& initial = m_scenario.initial;
    auto& total = m_state.typeTotal;
    // Property built up by debts that started earlier stays in the Equity and Asset totals.
    total[InvestmentSavings] = initial.initialInvestment;
    total[TaxFreeSavings] = initial.initialTaxFree;
    total[RetirementSavings] = initial.initialRetirement;
    total[Equity] += initial.initialEquity;
    total[Asset] += initial.initialAssets;
    // Sets every balance back to its entered amount and every rate back to the account's rate.
    resetAccounts();
}

void SimulationRun::resetAccounts() {
    for (int i = 0; i < m_scenario.accountCount(); ++i) {
        Account& account = m_scenario.accountTable.accounts[i];
        account.currentAmount = account.initialAmount;
        account.currentRate = account.rate;
    }
    // Every balance was just set, so every savings account may hold money again.
    m_state.savingsWithMoney.refillAll();
    // Element by element: the record is packed, so its arrays may lie on any byte.
    for (int i = 0; i < kMaxAccounts; ++i)
        m_scenario.extras.firstWithdrawalAge[i] = 0;
}

float SimulationRun::shownAge() const {
    // The first year of a plan dated from the birthday shows its fractional start age.
    if (m_state.currentAge == m_state.scenarioStartAge && m_scenario.initial.useBirthday == 1)
        return m_scenario.initial.startAge;
    return m_state.currentAge;
}

float SimulationRun::netWorth() const {
    // Liabilities are subtracted; the Asset and Equity totals count toward the worth.
    const auto& total = m_state.typeTotal;
    return total[InvestmentSavings] + total[TaxFreeSavings] + total[RetirementSavings] +
           total[Equity] + total[Asset] - m_state.liabilities;
}

void SimulationRun::writeStartOfYear(float age) {
    SimulationState& s = m_state;
    PlotFile& plot = m_out.plotFile();
    const bool plotted = inPlotWindow(context()) && plot.isOpen();
    TextFile& exportFile = m_out.exportFile();
    const char separator = m_out.exportSeparator();
    // Only year indexes 0 to kMaxYearRecords - 1 go into the year tables, but later years still
    // reach the export and plot files.
    const bool recorded = s.yearIndex >= 0 && s.yearIndex < kMaxYearRecords;
    ResultTables& tables = m_out.tables();
    const auto index = static_cast<std::size_t>(s.yearIndex);

    const std::span accounts(m_scenario.accountTable.accounts,
                             static_cast<std::size_t>(m_scenario.accountCount()));
    // Summed apart from the state, in account order, so that the sum stays in a
    // register while the tables are written.
    float assetSubtotal = s.assetSubtotal;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const float amount = accounts[i].currentAmount;
        if (recorded)
            tables.accountValues[index][i] = amount;
        if (accounts[i].accountType == Asset)
            assetSubtotal += amount;
    }
    s.assetSubtotal = assetSubtotal;

    const bool exported = exportFile.isOpen();
    // Export row: the age, each balance, the Equity total, then the balances' sum plus Equity;
    // balances of 100 and 200 with Equity of 50 end the row with 50.00 and 350.00.
    if (exported || plotted) {
        if (exported)
            exportFile.print("%.2f%c", age, separator);
        float exportTotal = 0;
        for (const Account& account : accounts) {
            const float amount = account.currentAmount;
            if (exported)
                exportFile.print("%.2f%c", amount, separator);
            exportTotal += amount;
            if (plotted)
                plot.writeAccountValue(amount);
        }
        if (exported)
            exportFile.print("%.2f%c%.2f\n", s.typeTotal[Equity], separator,
                             exportTotal + s.typeTotal[Equity]);
    }

    const auto& total = s.typeTotal;
    if (plotted)
        plot.writeYearValues(age, total[InvestmentSavings], total[TaxFreeSavings],
                             total[RetirementSavings], s.assetSubtotal, total[Equity], s.netWorth);
    if (!recorded)
        return;
    // Assigns only the YearStart part of the record; the rest of that year's record is left as it
    // is.
    static_cast<YearStart&>(tables.years[index]) = {age,
                                                    total[InvestmentSavings],
                                                    total[TaxFreeSavings],
                                                    total[RetirementSavings],
                                                    s.assetSubtotal,
                                                    total[Equity],
                                                    s.netWorth};
    // yearCount never shrinks, so a later shorter run of indexes leaves it at its highest.
    tables.yearCount = std::max(tables.yearCount, s.yearIndex + 1);
}

void SimulationRun::writeYearLine(float age, int ruleBefore, int ruleAfter) {
    const SimulationState& s = m_state;
    const auto& total = s.typeTotal;
    const std::array<float, 7> columns{total[InvestmentSavings],
                                       total[TaxFreeSavings],
                                       total[RetirementSavings],
                                       total[Asset],
                                       total[Equity],
                                       s.liabilities,
                                       s.netWorth};
    if (m_out.textOn()) {
        m_out.addResultLine(std::string(static_cast<std::size_t>(ruleBefore), '-'), RunRowTag);
        m_out.writeSummaryLine(age, columns);
        m_out.addResultLine(std::string(static_cast<std::size_t>(ruleAfter), '-'), RunRowTag);
    }
    const int whole = wholeAge(s.currentAge);
    // The age columns are filled only for ages at or after the plan's start within 0..kMaxAge, and
    // net worth is not stored there.
    if (s.currentAge < s.scenarioStartAge || whole < 0 || whole > kMaxAge)
        return;
    AgeColumns& ages = m_out.tables().ages;
    const auto at = static_cast<std::size_t>(whole);
    ages.investment[at] = columns[0];
    ages.taxFree[at] = columns[1];
    ages.retirement[at] = columns[2];
    ages.assets[at] = columns[3];
    ages.equity[at] = columns[4];
    ages.liabilities[at] = columns[5];
}

bool SimulationRun::finishRun() {
    SimulationState& s = m_state;
    m_out.setAges(s.currentAge, s.scenarioStartAge);
    // The closing age takes the next year index, as a simulated year would.
    ++s.yearIndex;
    s.assetSubtotal = 0;
    s.netWorth = netWorth();
    // The closing age is not simulated: its totals are empty rather than the last year's flows
    // again, which the year end has only partly cleared.
    s.tallies = YearTallies{};
    // A run that ended before the plan's start writes only the closing year line.
    if (s.currentAge >= s.scenarioStartAge) {
        writeStartOfYear(s.currentAge);
        m_out.writeYearTotals(s, inPlotWindow(context()));
    }
    writeYearLine(s.currentAge, kClosingRule, kClosingRule);

    if (m_switches.detailedResults &&
        (m_switches.accountRandomRates || m_switches.groupRandomRates))
        writeRateStatistics(m_out, m_scenario, s.groups);
    checkRetirementWithdrawals(m_scenario, s);
    writeRedFlags(m_out, s.flags);

    if (m_outputs.resultsList && m_out.textOn())
        m_outputs.resultsList->runFinished();
    m_out.plotFile().writeTrailer(m_scenario);
    // A failed write is reported through the prompter, naming what could not be written, and gives
    // WriteFailed.
    if (m_out.finishRun())
        return true;
    m_env.prompter.error("Cannot write " + m_out.writeFailure(), "FILE ERROR");
    return false;
}

} // namespace azodiva
