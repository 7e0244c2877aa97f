#include "engine/EventSchedule.h"

#include <algorithm>
#include <cmath>

namespace azodiva {

namespace {

constexpr int kNever = -1;

// Puts `position` in at its place in event order among the first `count` of `positions`.
void insertInOrder(std::array<std::int16_t, kEventSlots>& positions, std::size_t& count,
                   std::int16_t position) {
    auto* const end = positions.begin() + count;
    auto* const at = std::upper_bound(positions.begin(), end, position);
    std::move_backward(at, end, end + 1);
    *at = position;
    ++count;
}

// The first year k at which firstAge + k reaches the start age. The loop adds whole years to a
// whole age, so its ages are exact and the difference below is taken exactly in double.
int startYear(float startAge, float firstAge, int years) {
    if (startAge <= firstAge)
        return 0;
    const double difference = static_cast<double>(startAge) - firstAge;
    if (!(difference <= years - 1))
        return kNever;
    return static_cast<int>(std::ceil(difference));
}

} // namespace

void EventSchedule::plan(const Scenario& scenario, float firstAge) {
    const int count = scenario.eventCount();
    std::array<std::int16_t, kEventSlots> years{};
    std::array<std::int16_t, kYears> counts{};
    for (int i = 0; i < count; ++i) {
        const Event& event = scenario.events[i];
        m_isDebt[static_cast<std::size_t>(i)] =
            (event.type == Loan || event.type == Mortgage) && !event.isCreditCard();
        const int year = startYear(event.startAge, firstAge, kYears);
        years[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(year);
        if (year != kNever)
            ++counts[static_cast<std::size_t>(year)];
    }
    int begin = 0;
    for (std::size_t year = 0; year < kYears; ++year) {
        m_yearBegin[year] = static_cast<std::int16_t>(begin);
        begin += counts[year];
    }
    m_yearBegin[kYears] = static_cast<std::int16_t>(begin);
    std::array<std::int16_t, kYears + 1> next = m_yearBegin;
    for (int i = 0; i < count; ++i) {
        const int year = years[static_cast<std::size_t>(i)];
        if (year != kNever)
            m_byStartYear[static_cast<std::size_t>(next[static_cast<std::size_t>(year)]++)] =
                static_cast<std::int16_t>(i);
    }
    m_activeCount = 0;
    m_startedDebtCount = 0;
    m_year = 0;
}

void EventSchedule::admitStartingEvents() {
    if (m_year >= kYears)
        return;
    const auto year = static_cast<std::size_t>(m_year);
    for (int k = m_yearBegin[year]; k < m_yearBegin[year + 1]; ++k) {
        const std::int16_t position = m_byStartYear[static_cast<std::size_t>(k)];
        insertInOrder(m_active, m_activeCount, position);
        if (m_isDebt[static_cast<std::size_t>(position)])
            insertInOrder(m_startedDebts, m_startedDebtCount, position);
    }
}

} // namespace azodiva
