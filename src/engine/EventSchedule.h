#pragma once

#include "model/Scenario.h"

#include <array>
#include <cstdint>
#include <span>

namespace azodiva {

/// The events a run's year loop visits: those started and not yet finished, in event order.
/// An event joins in the year its start age is reached and leaves once it has finished, so that
/// a year costs nothing for the events still to come or already done. Beside them, the debts
/// started so far (credit cards left out), finished or not: the year end revalues them.
class EventSchedule {
public:
    /// Files the events by the year in which the loop, starting at the whole age `firstAge` and
    /// going on a year at a time, reaches their start age. An event whose start age is not a
    /// number, or lies beyond every age, never starts.
    void plan(const Scenario& scenario, float firstAge);

    /// Visits the events of the next year in event order: those that start in it and those
    /// still going on. `visit(position)` acts and returns whether the event goes on.
    template <typename Visit> void visitYear(Visit visit) {
        admitStartingEvents();
        std::size_t kept = 0;
        for (std::size_t k = 0; k < m_activeCount; ++k) {
            const int position = m_active[k];
            if (visit(position))
                m_active[kept++] = static_cast<std::int16_t>(position);
        }
        m_activeCount = kept;
        ++m_year;
    }

    /// The loans and mortgages the visits so far have started, in event order.
    std::span<const std::int16_t> startedDebts() const {
        return {m_startedDebts.data(), m_startedDebtCount};
    }

private:
    /// A loop runs from age 0 at the earliest to 120 at the latest.
    static constexpr int kYears = 122;

    void admitStartingEvents();

    std::array<std::int16_t, kEventSlots> m_active{};
    std::size_t m_activeCount = 0;
    std::array<std::int16_t, kEventSlots> m_startedDebts{};
    std::size_t m_startedDebtCount = 0;
    std::array<bool, kEventSlots> m_isDebt{};
    /// The events by the year in which they start, each year's in event order; the year's run
    /// begins at m_yearBegin[year].
    std::array<std::int16_t, kEventSlots> m_byStartYear{};
    std::array<std::int16_t, kYears + 1> m_yearBegin{};
    int m_year = 0;
};

} // namespace azodiva
