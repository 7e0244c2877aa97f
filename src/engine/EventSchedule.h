#pragma once

#include "model/Scenario.h"

#include <array>
#include <cstdint>
#include <span>

namespace azodiva {

/// The events a run's year loop visits: those started and not yet finished, in event order.
/// An event joins in the year its start age is reached and leaves once it has finished, so that
/// a year costs nothing for the events still to come or already done. An event that acts only
/// as it starts leaves after its first visit and is handed back once, in the first year whose
/// age is past its end age, to be finished. Beside them, the debts started so far (credit cards
/// left out), finished or not: the year end revalues them.
class EventSchedule {
public:
    /// Files the events by the year in which the loop, starting at the whole age `firstAge` and
    /// going on a year at a time, reaches their start age (and passes the end age of those that
    /// act only as they start). An age that is not a number, or lies beyond every age, is never
    /// reached.
    void plan(const Scenario& scenario, float firstAge);

    /// Visits the events of the next year in event order: those that start in it and those
    /// still going on. `visit(position)` acts and returns whether the event goes on; then
    /// `finish(position)` is called for each event that acts only as it starts and whose end
    /// age the year has passed.
    template <typename Visit, typename Finish> void visitYear(Visit visit, Finish finish) {
        admitStartingEvents();
        std::size_t kept = 0;
        for (std::size_t k = 0; k < m_activeCount; ++k) {
            const int position = m_active[k];
            if (visit(position) && m_actsYearly[static_cast<std::size_t>(position)])
                m_active[kept++] = static_cast<std::int16_t>(position);
        }
        m_activeCount = kept;
        for (const int position : m_byFinishYear.year(m_year))
            finish(position);
        ++m_year;
    }

    /// The loans and mortgages the visits so far have started, in event order.
    std::span<const std::int16_t> startedDebts() const {
        return {m_startedDebts.data(), m_startedDebtCount};
    }

    /// A loop runs from age 0 at the earliest to 120 at the latest.
    static constexpr int kYears = 122;

private:
    /// Event positions by year, each year's in event order.
    class YearFiling {
    public:
        /// Files each event i under yearOf[i], or nowhere when that is negative.
        void file(std::span<const std::int16_t> yearOf);
        /// The events filed under `year`; none beyond the last year.
        std::span<const std::int16_t> year(int year) const;

    private:
        std::array<std::int16_t, kEventSlots> m_positions{};
        std::array<std::int16_t, kYears + 1> m_begin{};
    };

    void admitStartingEvents();

    std::array<std::int16_t, kEventSlots> m_active{};
    std::size_t m_activeCount = 0;
    std::array<std::int16_t, kEventSlots> m_startedDebts{};
    std::size_t m_startedDebtCount = 0;
    std::array<bool, kEventSlots> m_isDebt{};
    std::array<bool, kEventSlots> m_actsYearly{};
    YearFiling m_byStartYear;
    YearFiling m_byFinishYear;
    int m_year = 0;
};

} // namespace azodiva
