#include "engine/EventSchedule.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <vector>

namespace azodiva {
namespace {

using Years = std::vector<std::vector<int>>;

// The positions of deposits visited in each of `years` years from `firstAge`; an event
// finishes when it has been visited `lifetime` times.
Years visits(const std::vector<float>& startAges, float firstAge, int years, int lifetime) {
    auto scenario = std::make_unique<Scenario>();
    newScenario(*scenario);
    for (std::size_t i = 0; i < startAges.size(); ++i) {
        scenario->events[i].type = Deposit;
        scenario->events[i].startAge = startAges[i];
    }
    scenario->eventsInUse = static_cast<int>(startAges.size());
    EventSchedule schedule;
    schedule.plan(*scenario, firstAge);
    std::vector<int> visited(startAges.size());
    Years result;
    for (int year = 0; year < years; ++year) {
        result.emplace_back();
        schedule.visitYear(
            [&](int position) {
                result.back().push_back(position);
                return ++visited[static_cast<std::size_t>(position)] < lifetime;
            },
            [](int position) { ADD_FAILURE() << "deposit " << position << " handed back"; });
    }
    return result;
}

// An event joins in the first year whose age reaches its start age, and keeps its place in
// event order among those going on: a start before the first age joins at once, a fractional
// one the next whole year, one past every age or not a number never.
TEST(EventSchedule, EventsJoinWhenTheLoopReachesTheirStartAge) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(visits({32, 30, 30.5f, -4, nan, 500, 31}, 30, 4, 10),
              (Years{{1, 3}, {1, 2, 3, 6}, {0, 1, 2, 3, 6}, {0, 1, 2, 3, 6}}));
    EXPECT_EQ(visits({0, 120}, 0, 121, 200).back(), (std::vector<int>{0, 1}));
}

TEST(EventSchedule, FinishedEventsLeaveAndTheOthersKeepTheirOrder) {
    EXPECT_EQ(visits({40, 41, 40, 42}, 40, 4, 2), (Years{{0, 2}, {0, 1, 2}, {1, 3}, {3}}));
}

// An event that acts only as it starts is visited in its start year alone and handed back in
// the first year past its end age; one that ends in its start year, or never, is not.
TEST(EventSchedule, EventsActingAtTheirStartAreHandedBackPastTheirEndAge) {
    auto scenario = std::make_unique<Scenario>();
    newScenario(*scenario);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const EventType types[] = {
        BudgetSummary, AssetAllocationWithdrawal, Fundamentals, Withdrawal, NoEvent, BudgetSummary};
    const float starts[] = {30, 31, 30, 30, 31, 30};
    const float ends[] = {31.5f, 31, 40, 30, nan, 29};
    for (std::size_t i = 0; i < std::size(types); ++i) {
        scenario->events[i].type = types[i];
        scenario->events[i].startAge = starts[i];
        scenario->events[i].endAge = ends[i];
    }
    scenario->eventsInUse = static_cast<int>(std::size(types));
    EventSchedule schedule;
    schedule.plan(*scenario, 30);
    Years visited;
    Years handedBack;
    for (int year = 0; year < 12; ++year) {
        visited.emplace_back();
        handedBack.emplace_back();
        schedule.visitYear(
            [&](int position) {
                visited.back().push_back(position);
                return true;
            },
            [&](int position) { handedBack.back().push_back(position); });
    }
    EXPECT_EQ(visited[0], (std::vector<int>{0, 2, 3, 5}));
    EXPECT_EQ(visited[1], (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(visited[2], (std::vector<int>{3}));
    const Years expectedBack{{}, {}, {0, 1}, {}, {}, {}, {}, {}, {}, {}, {}, {2}};
    EXPECT_EQ(handedBack, expectedBack);
}

// The year end revalues the loans and mortgages started so far, finished or not, in event order;
// credit cards and other events are none of them.
TEST(EventSchedule, StartedDebtsStayInEventOrder) {
    auto scenario = std::make_unique<Scenario>();
    newScenario(*scenario);
    const EventType types[] = {Mortgage, Loan, Deposit, Loan, Loan};
    const float starts[] = {30, 30, 30, 31, 30};
    for (std::size_t i = 0; i < std::size(types); ++i) {
        scenario->events[i].type = types[i];
        scenario->events[i].startAge = starts[i];
    }
    scenario->events[1].creditCardMarker = kCreditCardMarker;
    scenario->eventsInUse = static_cast<int>(std::size(types));
    EventSchedule schedule;
    schedule.plan(*scenario, 30);
    const auto started = [&] {
        return std::vector<int>(schedule.startedDebts().begin(), schedule.startedDebts().end());
    };
    const auto none = [](int) { return false; };
    const auto unused = [](int) {};
    schedule.visitYear(none, unused);
    EXPECT_EQ(started(), (std::vector<int>{0, 4}));
    schedule.visitYear(none, unused);
    EXPECT_EQ(started(), (std::vector<int>{0, 3, 4}));
}

} // namespace
} // namespace azodiva
