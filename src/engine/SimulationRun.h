#pragma once

#include "engine/RandomGenerator.h"
#include "engine/ResultsStream.h"
#include "engine/RunContext.h"
#include "engine/SimulationState.h"
#include "model/Scenario.h"

#include <array>
#include <cstdint>

namespace azodiva {

/// How a run ended.
enum class RunOutcome {
    Completed,   ///< every year was simulated
    EventsOnly,  ///< the events-only switch stopped it after the header and the event lines
    NotStarted,  ///< the results destination could not be opened (reported) or its dialog was
                 ///< cancelled
    WriteFailed, ///< a write to one of the run's files failed (reported)
};

/// Carries a Scenario forward one year at a time from its start age to its end age and writes
/// what happens through its ResultsStream. The run writes its working fields back into the
/// Scenario (balances and rates, drawn-rate statistics, first withdrawal ages, event working
/// fields, the start age with today's birthday fraction) and leaves the events sorted by type
/// and the accounts by access order. Every run resets all of them first.
class SimulationRun {
public:
    SimulationRun(Scenario& scenario, RandomGenerator& random, RunEnvironment environment);
    // It keeps references to its Scenario and generator, and its stream to itself.
    SimulationRun(const SimulationRun&) = delete;
    SimulationRun& operator=(const SimulationRun&) = delete;

    RunSwitches& switches() { return m_switches; }
    const RunSwitches& switches() const { return m_switches; }
    RunOutputs& outputs() { return m_outputs; }

    /// One run in `mode`, into the outputs set for it.
    RunOutcome runSimulation(RunMode mode);

    const ResultsStream& results() const { return m_out; }
    const SimulationState& state() const { return m_state; }

private:
    RunContext context() {
        return {m_scenario, m_state, m_switches, m_out, m_random, m_loanSchedules};
    }
    void resetRun();
    bool prepareRun(RunMode mode);
    void resetEventWorkingFields();
    void writeInitialRates();
    void fixLoopAges();
    void prepareYears();
    /// Files the events for the year loop and lists the credit cards.
    void listYearlyEvents();
    void simulateYear();
    void startAccounts();
    void resetAccounts();
    float shownAge() const;
    float netWorth() const;
    void writeStartOfYear(float age);
    /// The year line between hyphen rules of the given lengths.
    void writeYearLine(float age, int ruleBefore, int ruleAfter);
    /// The closing lines; false, reported, when a write to one of the run's files failed.
    bool finishRun();

    Scenario& m_scenario;
    RandomGenerator& m_random;
    RunEnvironment m_env;
    RunSwitches m_switches;
    RunOutputs m_outputs;
    SimulationState m_state;
    ResultsStream m_out;
    std::array<AmortizationSchedule, kEventSlots> m_loanSchedules{};
    std::array<std::int16_t, kEventSlots> m_cards{};
    int m_cardCount = 0;
};

} // namespace azodiva
