#include "montecarlo/MonteCarlo.h"

#include "engine/EventSort.h"
#include "engine/SimulationRun.h"
#include "model/AccountSort.h"
#include "montecarlo/NetWorthSamples.h"
#include "platform/FixedClock.h"
#include "platform/ScriptedFileChooser.h"
#include "platform/ScriptedPrompter.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace azodiva {

namespace {

// Runs a worker takes at a time: few enough that the threads finish together.
constexpr int kRunsPerTake = 8;

/// Run `run`'s seed: the two numbers mixed (a 64-bit finaliser) so that neighbouring runs and
/// neighbouring seeds draw unrelated sequences.
std::uint32_t runSeed(std::uint32_t seed, int run) {
    std::uint64_t z =
        (std::uint64_t{seed} << 32 | static_cast<std::uint32_t>(run)) + 0x9e3779b97f4a7c15u;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

/// One thread's silent run over its own copy of the plan, so that runs share nothing.
class PlanRunner {
public:
    PlanRunner(const Scenario& plan, const LocalDateTime& moment, std::optional<RandomRates> rates)
        : m_plan(plan), m_work(std::make_unique<Scenario>(plan)), m_clock(moment),
          m_run(std::make_unique<SimulationRun>(
              *m_work, m_random,
              RunEnvironment{m_prompter, m_chooser, m_clock, WorkingDirectory()})) {
        m_run->outputs().workingFiles = false;
        m_run->switches().accountRandomRates = rates == RandomRates::Accounts;
        m_run->switches().groupRandomRates = rates == RandomRates::Groups;
    }

    /// Runs the plan afresh with the generator seeded from `seed`.
    void run(std::uint32_t seed) {
        *m_work = m_plan;
        m_random.seed(seed);
        m_run->runSimulation(RunMode::Screen);
    }
    const ResultTables& tables() const { return m_run->results().tables(); }
    /// FNV-1a over the blocks of the plan as the last run left them.
    std::uint64_t fingerprint() const {
        std::uint64_t hash = 0xcbf29ce484222325u;
        const auto add = [&hash](const auto& block) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(&block);
            for (std::size_t i = 0; i < sizeof block; ++i)
                hash = (hash ^ bytes[i]) * 0x100000001b3u;
        };
        const Scenario& s = *m_work;
        add(s.initial);
        add(s.events);
        add(s.accountTable);
        add(s.groups);
        add(s.extras);
        add(s.budgetTable);
        add(s.eventsInUse);
        return hash;
    }
    const RedFlags& flags() const { return m_run->state().flags; }

private:
    const Scenario& m_plan;
    std::unique_ptr<Scenario> m_work;
    FixedClock m_clock;
    ScriptedPrompter m_prompter;
    ScriptedFileChooser m_chooser;
    RandomGenerator m_random;
    std::unique_ptr<SimulationRun> m_run;
};

/// What a share of the runs adds up to.
struct Tally {
    explicit Tally(std::size_t ageCount) : failuresByAge(ageCount) {}

    void add(const Tally& other) {
        runs += other.runs;
        successes += other.successes;
        for (std::size_t i = 0; i < failuresByAge.size(); ++i)
            failuresByAge[i] += other.failuresByAge[i];
        for (std::size_t i = 0; i < flagRuns.size(); ++i)
            flagRuns[i] += other.flagRuns[i];
    }

    int runs = 0;
    int successes = 0;
    std::vector<int> failuresByAge;
    std::array<int, kRunFlagCount> flagRuns{};
};

std::array<bool, kRunFlagCount> raisedFlags(const RedFlags& flags) {
    std::array<bool, kRunFlagCount> raised{};
    raised[static_cast<std::size_t>(RunFlag::PenaltyPaid)] = flags.penaltyPaid.set;
    raised[static_cast<std::size_t>(RunFlag::RetirementWithdrawalDue)] =
        flags.retirementWithdrawalDue;
    raised[static_cast<std::size_t>(RunFlag::LiquidAccountsDepleted)] =
        flags.liquidAccountsDepleted.set;
    raised[static_cast<std::size_t>(RunFlag::WithdrawalAccountDepleted)] =
        flags.withdrawalAccountDepleted.set;
    raised[static_cast<std::size_t>(RunFlag::RmdAccountsDepleted)] = flags.rmdAccountsDepleted.set;
    raised[static_cast<std::size_t>(RunFlag::TransfersNotCompleted)] =
        flags.transfersNotCompleted > 0;
    raised[static_cast<std::size_t>(RunFlag::NetWorthNegative)] = flags.netWorthNegative.set;
    return raised;
}

/// Adds one finished run to the tally and copies its net worth per age into `row` (when the
/// run is sampled). A run fails at the first age whose net worth is not above zero, or at the
/// age its liquid accounts ran dry (money due could not be paid from any of them), whichever
/// comes first. A withdrawal account that ran short while the others paid for it fails
/// nothing: the plan still paid its way.
void recordRun(const PlanRunner& runner, const std::vector<int>& ages, Tally& tally, float* row) {
    const ResultTables& tables = runner.tables();
    auto failure = ages.size();
    for (std::size_t i = 0; i < ages.size(); ++i) {
        const float netWorth = tables.years[i].netWorth;
        if (row)
            row[i] = netWorth;
        if (failure == ages.size() && !(netWorth > 0))
            failure = i;
    }
    const RedFlags& flags = runner.flags();
    if (flags.liquidAccountsDepleted.set && !ages.empty()) {
        const auto at =
            std::lower_bound(ages.begin(), ages.end(), wholeAge(flags.liquidAccountsDepleted.age));
        const auto depleted = static_cast<std::size_t>(
            std::min(at - ages.begin(), static_cast<std::ptrdiff_t>(ages.size() - 1)));
        failure = std::min(failure, depleted);
    }
    ++tally.runs;
    if (failure == ages.size())
        ++tally.successes;
    else
        ++tally.failuresByAge[failure];
    const auto raised = raisedFlags(flags);
    for (std::size_t i = 0; i < raised.size(); ++i)
        tally.flagRuns[i] += raised[i] ? 1 : 0;
}

void sortAsARunDoes(Scenario& plan) {
    sortAccounts(plan, AccountSortKey::AccessOrder);
    sortEventsByType(plan);
}

bool sameOrder(const Scenario& a, const Scenario& b) {
    return std::memcmp(&a.accountTable, &b.accountTable, sizeof a.accountTable) == 0 &&
           std::memcmp(&a.events, &b.events, sizeof a.events) == 0;
}

// The plan with its accounts and events in the order every run sorts them into first, so that
// each run's sorts find nothing to move (a fifth of a run of a large plan). Only when sorting
// again changes nothing: with NaN start ages the event sort may not settle, and then each run
// starts from the plan as it was.
std::unique_ptr<Scenario> inRunOrder(const Scenario& plan) {
    auto sorted = std::make_unique<Scenario>(plan);
    sortAsARunDoes(*sorted);
    auto again = std::make_unique<Scenario>(*sorted);
    sortAsARunDoes(*again);
    if (!sameOrder(*sorted, *again))
        *sorted = plan;
    return sorted;
}

int threadCount(const MonteCarloSettings& settings) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int wanted = settings.threads > 0 ? settings.threads : cores;
    return std::clamp(wanted, 1, std::max(settings.runs, 1));
}

} // namespace

MonteCarloResult runMonteCarlo(const Scenario& plan, const MonteCarloSettings& settings,
                               const Clock& clock, MonteCarloProgress* progress) {
    const LocalDateTime moment = clock.now();
    MonteCarloResult result;

    // The run with the set rates fixes the ages, which every random run shares.
    PlanRunner planned(plan, moment, std::nullopt);
    planned.run(0);
    result.planFingerprint = planned.fingerprint();
    const ResultTables& plannedTables = planned.tables();
    std::vector<int> ages;
    for (int i = 0; i < std::clamp(plannedTables.yearCount, 0, kMaxYearRecords); ++i) {
        ages.push_back(wholeAge(plannedTables.years[static_cast<std::size_t>(i)].age));
        result.plannedNetWorth.push_back(plannedTables.years[static_cast<std::size_t>(i)].netWorth);
    }

    const std::unique_ptr<Scenario> ordered = inRunOrder(plan);
    const int runs = std::max(settings.runs, 0);
    NetWorthSamples samples(runs, static_cast<int>(ages.size()));
    Tally total(ages.size());
    std::mutex totalMutex;
    std::atomic<int> nextRun{0};
    const auto stopped = [progress] { return progress && progress->cancelled(); };
    const auto work = [&] {
        PlanRunner runner(*ordered, moment, settings.rates);
        Tally tally(ages.size());
        for (int first = nextRun.fetch_add(kRunsPerTake); first < runs && !stopped();
             first = nextRun.fetch_add(kRunsPerTake)) {
            for (int run = first; run < std::min(first + kRunsPerTake, runs) && !stopped(); ++run) {
                runner.run(runSeed(settings.seed, run));
                recordRun(runner, ages, tally, samples.rowFor(run));
                samples.markFilled(run);
                if (progress)
                    progress->runFinished();
            }
        }
        const std::lock_guard lock(totalMutex);
        total.add(tally);
    };
    std::vector<std::jthread> threads;
    for (int i = 1; i < threadCount(settings); ++i)
        threads.emplace_back(work);
    work();
    threads.clear();

    result.runs = total.runs;
    result.successes = total.successes;
    result.cancelled = total.runs < runs;
    result.percentiles = samples.percentiles(ages);
    result.failuresByAge = std::move(total.failuresByAge);
    result.flagRuns = total.flagRuns;
    return result;
}

std::uint64_t planFingerprint(const Scenario& plan, const Clock& clock) {
    PlanRunner planned(plan, clock.now(), std::nullopt);
    planned.run(0);
    return planned.fingerprint();
}

} // namespace azodiva
