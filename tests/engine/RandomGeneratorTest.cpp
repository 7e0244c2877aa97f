#include "engine/RandomGenerator.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace azodiva {
namespace {

// Worked by hand: seed 1 gives the state 22695478; each draw multiplies by 22695477, adds 1 and
// keeps the high 32 bits without the top bit.
TEST(RandomGenerator, SeededSequenceFollowsTheGenerator) {
    RandomGenerator generator(1);
    EXPECT_EQ(generator.state(), 22695478u);
    EXPECT_EQ(generator.next(), 119927);
    EXPECT_EQ(generator.next(), 950081144);
    EXPECT_EQ(generator.next(), 759785117);
}

TEST(RandomGenerator, ReseedingRepeatsTheSequence) {
    RandomGenerator a(1709651229);
    RandomGenerator b(1709651229);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.next(), b.next());
    b.seed(1709651229);
    RandomGenerator c(1709651229);
    EXPECT_EQ(b.next(), c.next());
}

TEST(RandomGenerator, DrawsRatesInWholePointsFromTheMinimum) {
    struct Case {
        float minimum;
        float maximum;
        std::set<float> possible;
    };
    const Case cases[] = {
        {5, 5, {5}},
        {4, 6.9f, {4, 5, 6}},
        {2.5f, 8, {2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f}},
        {-3, -1, {-3, -2, -1}},
        {3, 3.5f, {3}},
    };
    RandomGenerator generator(7);
    for (const Case& c : cases) {
        std::set<float> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(RandomRateRange(c.minimum, c.maximum).draw(generator));
        EXPECT_EQ(seen, c.possible) << c.minimum << ".." << c.maximum;
    }
}

// The range's multiplication stands in for the remainder of a division: they must agree for
// every count of steps a plan can hold, over draws from all parts of the generator's range.
TEST(RandomGenerator, RangeDrawsAgreeWithTheRemainderOfTheDraw) {
    const float spans[] = {0, 1, 2, 15, 16, 17, 99, 1000, 65535, 999999, 1e6f, -2, -17, -1e6f};
    RandomGenerator generator(11);
    for (const float span : spans) {
        const RandomRateRange range(0.5f, 0.5f + span);
        const auto steps = static_cast<std::int32_t>(span) + 1;
        for (int i = 0; i < 2000; ++i) {
            RandomGenerator copy = generator;
            const float expected = 0.5f + static_cast<float>(copy.next() % steps);
            ASSERT_EQ(range.draw(generator), expected) << span << " draw " << i;
        }
    }
    for (const std::int32_t steps : {1, 3, 7, 1000001}) {
        const RandomRateRange range(0, static_cast<float>(steps - 1));
        for (const std::int32_t drawn : {0, 1, steps - 1, steps, 2147483646, 2147483647})
            EXPECT_EQ(range.rateOf(drawn), static_cast<float>(drawn % steps))
                << drawn << " % " << steps;
    }
}

// An account or group without a range keeps its set rate: 0 to 0 stands for none.
TEST(RandomGenerator, ARangeOfZeroToZeroIsNone) {
    EXPECT_FALSE(RandomRateRange(0, 0).isSet());
    EXPECT_TRUE(RandomRateRange(0, 1).isSet());
    EXPECT_TRUE(RandomRateRange(-2, 0).isSet());
    EXPECT_TRUE(RandomRateRange(3, 3).isSet());
}

TEST(RandomGenerator, RangeOfMinusOnePointGivesTheMinimumWithoutADraw) {
    RandomGenerator generator(3);
    const auto before = generator.state();
    EXPECT_EQ(RandomRateRange(6, 5).draw(generator), 6);
    EXPECT_EQ(generator.state(), before);
}

TEST(RandomGenerator, RatesNoPlanHoldsDoNotOverflow) {
    RandomGenerator generator(3);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(std::isnan(RandomRateRange(nan, 5).draw(generator)));
    EXPECT_GE(RandomRateRange(-3e38f, 3e38f).draw(generator), -3e38f);
}

} // namespace
} // namespace azodiva
