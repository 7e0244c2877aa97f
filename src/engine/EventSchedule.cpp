#include "engine/EventSchedule.h"

#include <algorithm>
#include <cmath>

namespace azodiva {

namespace {

constexpr int kNever = -1;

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
        const int year = startYear(scenario.events[i].startAge, firstAge, kYears);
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
    m_year = 0;
}

void EventSchedule::admitStartingEvents() {
    if (m_year >= kYears)
        return;
    const auto year = static_cast<std::size_t>(m_year);
    // Each starting event goes in at its place in event order.
    for (int k = m_yearBegin[year]; k < m_yearBegin[year + 1]; ++k) {
        const std::int16_t position = m_byStartYear[static_cast<std::size_t>(k)];
        auto* const end = m_active.begin() + m_activeCount;
        auto* const at = std::upper_bound(m_active.begin(), end, position);
        std::move_backward(at, end, end + 1);
        *at = position;
        ++m_activeCount;
    }
}

} // namespace azodiva
