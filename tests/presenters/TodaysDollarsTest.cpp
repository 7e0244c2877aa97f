/*
 * Checks the today's-dollars factors, which divide each age's values by the inflation grown over
 * the years before it, taking rate changes from Fundamentals events, and their use on percentile
 * rows and result tables.
 */
#include "presenters/TodaysDollars.h"

#include "model/FixedText.h"
#include "model/ScenarioFile.h"

#include <gtest/gtest.h>
#include <memory>

namespace azodiva {
namespace {

// Ages 60 to 66 at 2 % inflation, until a rate change to 10 % in the year of age 62.
std::unique_ptr<Scenario> planWithInflationChange() {
    // Starts from newScenario defaults, and the first event is cleared before it becomes the
    // single rate change, so no default field of it leaks in.
    auto plan = std::make_unique<Scenario>();
    newScenario(*plan);
    plan->initial.startAge = 60;
    plan->initial.endAge = 66;
    plan->initial.inflationRate = 2;
    Event& change = plan->events[0];
    clearEvent(change);
    change.type = Fundamentals;
    change.startAge = 62;
    change.endAge = 62;
    change.newInflationRate = 10;
    // Only the first event is in use, so the rest of the default list plays no part.
    plan->eventsInUse = 1;
    return plan;
}

// Ages at or before the start age give 1. Age 63 compounds the years 60 and 61 at 2 % and the year
// 62 at 10 %: 1/(1.02*1.02*1.10) = 1/1.14444, about 0.8738.
TEST(TodaysDollarsTest, EachYearIsDeflatedByTheRatesOfTheYearsBeforeIt) {
    const auto plan = planWithInflationChange();
    const TodaysDollars dollars(*plan);
    const struct {
        int age;
        double grown;
    } cases[] = {{55, 1},
                 {60, 1},
                 {61, 1.02},
                 {62, 1.02 * 1.02},
                 {63, 1.02 * 1.02 * 1.10},
                 {65, 1.02 * 1.02 * 1.10 * 1.10 * 1.10}};
    for (const auto& c : cases)
        EXPECT_NEAR(dollars.factor(c.age), 1 / c.grown, 1e-12) << c.age;
}

TEST(TodaysDollarsTest, OfTwoChangesInOneYearTheLaterInTheListHolds) {
    auto plan = planWithInflationChange();
    Event& second = plan->events[1];
    // The second event copies the first, so it is also a Fundamentals change, then differs only in
    // start and rate.
    second = plan->events[0];
    second.startAge = 61.5f; // starts in the year of age 62 as well
    second.newInflationRate = 0;
    plan->eventsInUse = 2;
    // The later event's 0 % holds from 62 on, so only the two 2 % years remain in factor(64).
    EXPECT_NEAR(TodaysDollars(*plan).factor(64), 1 / (1.02 * 1.02), 1e-12);
}

TEST(TodaysDollarsTest, PercentilesAndTablesTakeTheFactorOfTheirAge) {
    const auto plan = planWithInflationChange();
    const TodaysDollars dollars(*plan);
    AgePercentiles row;
    row.age = 63;
    row.netWorth.fill(1122.0f);
    const auto deflated = inTodaysDollars(std::vector<AgePercentiles>{row}, dollars);
    // The row's age 63 gives 1122/1.14444, about 980.4, for every percentile.
    EXPECT_NEAR(deflated[0].netWorth[3], 1122.0 / (1.02 * 1.02 * 1.10), 1e-3);

    auto tables = std::make_unique<ResultTables>();
    tables->yearCount = 2;
    tables->years[0].age = 60;
    tables->years[0].netWorth = 500;
    tables->years[1].age = 61;
    tables->years[1].netWorth = 510;
    tables->years[1].totalOutgoing = 102;
    tables->accountValues[1][0] = 204;
    tables->ages.investment[62] = 1040.4f;
    // years[1] has age 61, factor 1/1.02, so 510, 102 and 204 become 500, 100 and 200, while the
    // age itself is left unscaled; ages.investment is indexed by age, and 62 gives 1040.4/1.0404 =
    // 1000.
    const auto today = inTodaysDollars(*tables, dollars);
    EXPECT_FLOAT_EQ(today->years[0].netWorth, 500);
    EXPECT_FLOAT_EQ(today->years[1].age, 61);
    EXPECT_FLOAT_EQ(today->years[1].netWorth, 500);
    EXPECT_FLOAT_EQ(today->years[1].totalOutgoing, 100);
    EXPECT_FLOAT_EQ(today->accountValues[1][0], 200);
    EXPECT_FLOAT_EQ(today->ages.investment[62], 1000);
}

} // namespace
} // namespace azodiva
