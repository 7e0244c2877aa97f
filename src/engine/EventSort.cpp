#include "engine/EventSort.h"

#include "model/FixedText.h"

#include <algorithm>
#include <utility>

namespace azodiva {

namespace {

/// The exchange sort the planner has always used: `runs` times n - 1 passes over adjacent pairs,
/// swapping whole records only when `outOfOrder(first, second)` holds. Equal keys are never
/// swapped, so it is stable; it only compares, so a record holding NaN or any other bytes cannot
/// upset it. A pass that swaps nothing leaves every later pass nothing to swap, so the sort stops
/// there with the same order.
template <typename OutOfOrder>
void exchangeSort(Scenario& scenario, OutOfOrder outOfOrder, int runs = 1) {
    const int count = scenario.eventCount();
    Event* events = scenario.events;
    for (int pass = 0; pass < runs * (count - 1); ++pass) {
        bool swapped = false;
        for (int j = 0; j < count - 1; ++j) {
            if (outOfOrder(events[j], events[j + 1])) {
                std::swap(events[j], events[j + 1]);
                swapped = true;
            }
        }
        if (!swapped)
            return;
    }
}

} // namespace

void sortEventsByStart(Scenario& scenario) {
    exchangeSort(scenario, [](const Event& first, const Event& second) {
        return first.startAge > second.startAge ||
               (first.startAge == second.startAge && second.type < first.type);
    });
}

void sortEventsByName(Scenario& scenario) {
    // string_view compares its characters as unsigned bytes and a shorter prefix first, as the
    // zero-terminated comparison does; fieldText stops at the field's end without a zero.
    exchangeSort(scenario, [](const Event& first, const Event& second) {
        return fieldText(first.description) > fieldText(second.description);
    });
}

void sortEventsByType(Scenario& scenario) {
    const auto outOfOrder = [](const Event& first, const Event& second) {
        return first.type > second.type ||
               (first.type == second.type && first.startAge > second.startAge);
    };
    // The run sorts three times over; with a consistent key the first pass of the second sort
    // finds nothing to swap and ends it, but with NaN ages the repeats decide where records end
    // up, and the order must match the planner's.
    exchangeSort(scenario, outOfOrder, 3);
}

} // namespace azodiva
