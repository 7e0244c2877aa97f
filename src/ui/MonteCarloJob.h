#pragma once

#include "model/Scenario.h"
#include "montecarlo/MonteCarlo.h"
#include "platform/FixedClock.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace azodiva {

/// One computation of many runs on a worker thread, over its own copy of the plan, so that the
/// window never waits for it and edits made meanwhile cannot reach it. The owner polls it; a
/// cancel keeps what finished. Destroying it cancels and waits for the worker.
template <typename Result> class MonteCarloJob {
public:
    using Work = std::function<Result(const Scenario& plan, const Clock& clock,
                                      MonteCarloProgress& progress)>;

    MonteCarloJob() = default;
    MonteCarloJob(const MonteCarloJob&) = delete;
    MonteCarloJob& operator=(const MonteCarloJob&) = delete;
    ~MonteCarloJob() {
        cancel();
        if (m_result.valid())
            m_result.wait();
    }

    /// Starts `work` on a copy of `plan`; the clock shows `moment` throughout (the system clock
    /// is not read from the worker). Nothing while a job runs.
    void start(const Scenario& plan, LocalDateTime moment, Work work) {
        if (running())
            return;
        m_plan = std::make_unique<Scenario>(plan);
        m_progress = std::make_unique<MonteCarloProgress>();
        m_result = std::async(std::launch::async, [plan = m_plan.get(), progress = m_progress.get(),
                                                   moment, work = std::move(work)] {
            const FixedClock clock(moment);
            return work(*plan, clock, *progress);
        });
    }

    bool running() const { return m_result.valid(); }
    /// Runs finished so far.
    int finished() const { return m_progress ? m_progress->finished() : 0; }
    void cancel() {
        if (running())
            m_progress->cancel();
    }
    /// The result once the worker is done; nothing while it works.
    std::optional<Result> takeResult() {
        if (!running() || m_result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return std::nullopt;
        return m_result.get();
    }

private:
    std::unique_ptr<Scenario> m_plan;
    std::unique_ptr<MonteCarloProgress> m_progress;
    std::future<Result> m_result;
};

} // namespace azodiva
