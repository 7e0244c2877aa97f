#pragma once

#include "model/Scenario.h"
#include "platform/Clock.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace azodiva {

/// Which rates a Monte Carlo run draws: each account's own range, or its group's.
enum class RandomRates { Accounts, Groups };

struct MonteCarloSettings {
    int runs = 1000;
    RandomRates rates = RandomRates::Accounts;
    std::uint32_t seed = 1;
    /// Worker threads; 0 uses every core. The results do not depend on it.
    int threads = 0;
};

/// Shared between a Monte Carlo and the thread that watches it: how many runs have finished,
/// and a request to stop. A cancelled Monte Carlo stops before its next run and keeps the runs
/// that finished.
class MonteCarloProgress {
public:
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    int finished() const { return m_finished.load(std::memory_order_relaxed); }
    void runFinished() { m_finished.fetch_add(1, std::memory_order_relaxed); }

private:
    std::atomic<bool> m_cancelled{false};
    std::atomic<int> m_finished{0};
};

/// The percentiles every Monte Carlo reports, in this order.
inline constexpr std::array<int, 7> kPercentiles{5, 10, 25, 50, 75, 90, 95};

/// The spread of the net worth at one age over the runs, as the age's year line shows it.
struct AgePercentiles {
    int age = 0;
    std::array<float, kPercentiles.size()> netWorth{};
};

/// The red flags a run can raise, counted over the runs.
enum class RunFlag {
    PenaltyPaid,
    RetirementWithdrawalDue,
    LiquidAccountsDepleted,
    WithdrawalAccountDepleted,
    RmdAccountsDepleted,
    TransfersNotCompleted,
    NetWorthNegative,
};
inline constexpr int kRunFlagCount = 7;

struct MonteCarloResult {
    /// Runs that finished; fewer than asked for when cancelled.
    int runs = 0;
    /// Runs whose net worth stayed above zero at every age and whose liquid accounts always
    /// paid what was due.
    int successes = 0;
    bool cancelled = false;
    /// One entry per age of the plan, from its start age to its closing age.
    std::vector<AgePercentiles> percentiles;
    /// The net worth per age of the plan's run with its set rates.
    std::vector<float> plannedNetWorth;
    /// Failed runs by the age at which they first failed, indexed like `percentiles`.
    std::vector<int> failuresByAge;
    /// Runs that raised each flag, indexed by RunFlag.
    std::array<int, kRunFlagCount> flagRuns{};

    /// The planFingerprint of the plan that was run.
    std::uint64_t planFingerprint = 0;

    /// Successes as a percentage of the finished runs (0 without runs).
    double successRate() const { return runs > 0 ? 100.0 * successes / runs : 0.0; }
};

/// Runs `settings.runs` copies of the plan with random rates on the silent engine, on
/// `settings.threads` threads. Run i draws from a generator seeded from (seed, i), so a seed
/// gives the same result on any number of threads. The plan itself is left as it was. The clock
/// dates the runs (a plan that counts from the birthday) and is read once, on this thread.
MonteCarloResult runMonteCarlo(const Scenario& plan, const MonteCarloSettings& settings,
                               const Clock& clock, MonteCarloProgress* progress = nullptr);

/// A digest of everything a run reads of the plan, taken after a run with the set rates has
/// settled its working fields and orders: plans with equal digests give equal Monte Carlos, so
/// a result whose digest differs from the plan's is out of date.
std::uint64_t planFingerprint(const Scenario& plan, const Clock& clock);

} // namespace azodiva
