/*
 * Keeps GraphState's window of years inside the run's recorded years. It either shows every year,
 * or it zooms to a range of ages. Ages become year indexes by subtracting the whole age of the
 * first recorded year, and then each index is clamped to the run.
 */
#include "graphs/ZoomWindow.h"

#include "text/NumberText.h"

#include <algorithm>
#include <utility>

namespace azodiva {

namespace {

int recordedYears(const ResultTables& tables) {
    return std::clamp(tables.yearCount, 0, kMaxYearRecords);
}

int ageOfYear(const ResultTables& tables, int year) {
    return wholeAge(tables.years[static_cast<std::size_t>(year)].age);
}

} // namespace

void showAllYears(GraphState& state, const ResultTables& tables) {
    state.zoomed = false;
    state.firstYear = 0;
    state.yearCount = recordedYears(tables);
}

bool zoomToAges(GraphState& state, const ResultTables& tables, int firstAge,
                std::optional<int> lastAge, float top) {
    const int years = recordedYears(tables);
    if (years == 0)
        return false;
    const int windowStart = std::clamp(state.firstYear, 0, years - 1);
    // With no `lastAge`, the zoom runs from the age at the window's current first year to
    // `firstAge`.
    int first = lastAge ? firstAge : ageOfYear(tables, windowStart);
    int last = lastAge ? *lastAge : firstAge;
    if (first > last)
        std::swap(first, last);
    const int runStart = ageOfYear(tables, 0);
    // For a run that starts at 60 with 30 years, ages 55 to 70 clamp to years 0 to 10, giving ages
    // 60 to 70 and 11 years.
    const int firstYear = std::clamp(first - runStart, 0, years - 1);
    const int lastYear = std::clamp(last - runStart, 0, years - 1);
    // A window of one year is refused; nothing in the state has been written yet at this point.
    if (lastYear - firstYear + 1 < 2)
        return false;
    state.zoomed = true;
    state.zoomFirstAge = runStart + firstYear;
    state.zoomLastAge = runStart + lastYear;
    state.zoomTop = top;
    state.firstYear = firstYear;
    state.yearCount = lastYear - firstYear + 1;
    return true;
}

} // namespace azodiva
