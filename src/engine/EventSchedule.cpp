#include "engine/EventSchedule.h"

#include "engine/EventProcessor.h"

#include <algorithm>
#include <cmath>

namespace azodiva {

namespace {

constexpr int kNever = -1;
constexpr int kYears = EventSchedule::kYears;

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
// whole age, so its ages are exact and the differences below are taken exactly in double.
int startYear(float startAge, float firstAge) {
    if (startAge <= firstAge)
        return 0;
    const double difference = static_cast<double>(startAge) - firstAge;
    if (!(difference <= kYears - 1))
        return kNever;
    return static_cast<int>(std::ceil(difference));
}

// The first year k at which firstAge + k is past the end age.
int yearPast(float endAge, float firstAge) {
    if (endAge < firstAge)
        return 0;
    const double difference = static_cast<double>(endAge) - firstAge;
    if (!(difference < kYears - 1))
        return kNever;
    return static_cast<int>(std::floor(difference)) + 1;
}

} // namespace

void EventSchedule::YearFiling::file(std::span<const std::int16_t> yearOf) {
    std::array<std::int16_t, kYears> counts{};
    for (const int year : yearOf)
        if (year >= 0)
            ++counts[static_cast<std::size_t>(year)];
    int begin = 0;
    for (std::size_t year = 0; year < kYears; ++year) {
        m_begin[year] = static_cast<std::int16_t>(begin);
        begin += counts[year];
    }
    m_begin[kYears] = static_cast<std::int16_t>(begin);
    std::array<std::int16_t, kYears + 1> next = m_begin;
    for (std::size_t i = 0; i < yearOf.size(); ++i) {
        const int year = yearOf[i];
        if (year >= 0)
            m_positions[static_cast<std::size_t>(next[static_cast<std::size_t>(year)]++)] =
                static_cast<std::int16_t>(i);
    }
}

std::span<const std::int16_t> EventSchedule::YearFiling::year(int year) const {
    if (year < 0 || year >= kYears)
        return {};
    const auto at = static_cast<std::size_t>(year);
    return {m_positions.data() + m_begin[at],
            static_cast<std::size_t>(m_begin[at + 1] - m_begin[at])};
}

void EventSchedule::plan(const Scenario& scenario, float firstAge) {
    const auto count = static_cast<std::size_t>(scenario.eventCount());
    std::array<std::int16_t, kEventSlots> starts{};
    std::array<std::int16_t, kEventSlots> finishes{};
    for (std::size_t i = 0; i < count; ++i) {
        const Event& event = scenario.events[i];
        m_isDebt[i] = (event.type == Loan || event.type == Mortgage) && !event.isCreditCard();
        m_actsYearly[i] = actsYearly(event.type);
        const int start = startYear(event.startAge, firstAge);
        starts[i] = static_cast<std::int16_t>(start);
        // One that starts and finishes in the same year is finished by its visit.
        const int finish = yearPast(event.endAge, firstAge);
        finishes[i] = static_cast<std::int16_t>(
            m_actsYearly[i] || start == kNever || finish <= start ? kNever : finish);
    }
    m_byStartYear.file({starts.data(), count});
    m_byFinishYear.file({finishes.data(), count});
    m_activeCount = 0;
    m_startedDebtCount = 0;
    m_year = 0;
}

void EventSchedule::admitStartingEvents() {
    for (const std::int16_t position : m_byStartYear.year(m_year)) {
        insertInOrder(m_active, m_activeCount, position);
        if (m_isDebt[static_cast<std::size_t>(position)])
            insertInOrder(m_startedDebts, m_startedDebtCount, position);
    }
}

} // namespace azodiva
