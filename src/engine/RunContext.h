#pragma once

#include "engine/LoanMath.h"
#include "engine/RandomGenerator.h"
#include "engine/ResultsStream.h"
#include "engine/SimulationState.h"
#include "model/Scenario.h"
#include "text/NumberText.h"

#include <array>

namespace azodiva {

/// What the parts of a run work on: the Scenario it carries forward, its working state and
/// switches, its outputs and the program's random generator.
struct RunContext {
    Scenario& scenario;
    SimulationState& state;
    const RunSwitches& switches;
    ResultsStream& out;
    RandomGenerator& random;
    /// Each debt's schedule as far as the run has paid it, by event position. Kept from run to
    /// run: a schedule starts over by itself in a new run, and keeps its payment while the
    /// loan's terms stay.
    std::array<AmortizationSchedule, kEventSlots>& loanSchedules;

    /// The account in use with that identifier, or null.
    Account* account(int accountId) const {
        const int position = state.accountIndex.position(scenario, accountId);
        return position < 0 ? nullptr : &scenario.accountTable.accounts[position];
    }

    /// Tells the withdrawals' search that the balance of `account` has changed other than by a
    /// draw on money it held: it may hold money again.
    void balanceChanged(const Account& account) const {
        state.savingsWithMoney.mayHoldMoney(&account - scenario.accountTable.accounts);
    }

    /// Detail lines naming each account money moves through.
    bool detailOn() const { return switches.detailedResults && out.textOn(); }
};

/// The last age of the plot window: a window of fewer than three years is widened by one.
inline int plotWindowLastAge(const PlotAgeWindow& window) {
    return window.lastAge - window.firstAge + 1 < 3 ? window.lastAge + 1 : window.lastAge;
}

/// Whether the current year's plot lines and year totals are written.
inline bool inPlotWindow(const RunContext& run) {
    const PlotAgeWindow& window = run.switches.plotWindow;
    if (!window.on)
        return true;
    const int age = wholeAge(run.state.currentAge);
    return age >= window.firstAge && age <= plotWindowLastAge(window);
}

} // namespace azodiva
