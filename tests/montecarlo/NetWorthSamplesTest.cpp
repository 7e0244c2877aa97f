/*
 * Tests NetWorthSamples. rowFor gives a row of per-age net worths for a run, or null when that run
 * is not sampled. Only rows passed to markFilled take part in the seven nearest-rank percentiles
 * that percentiles() returns for each age.
 */
#include "montecarlo/NetWorthSamples.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

TEST(NetWorthSamples, NearestRankPercentilesOfTheFilledRows) {
    NetWorthSamples samples(21, 2);
    // Runs 0..19 hold 1..20 at the first age and the negatives at the second; run 20 never
    // finishes (cancelled) and takes no part.
    for (int run = 0; run < 20; ++run) {
        // The 21 runs are fewer than kSampleRuns would need to be for thinning, so each run gets a
        // row.
        float* row = samples.rowFor(run);
        ASSERT_NE(row, nullptr);
        row[0] = static_cast<float>(20 - run);
        row[1] = -static_cast<float>(run + 1);
        samples.markFilled(run);
    }
    const auto result = samples.percentiles({65, 66});
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0].age, 65);
    // Nearest rank over the 20 values 1..20 at the 5, 10, 25, 50, 75, 90 and 95 percentiles: for
    // example 25 % of 20 is rank 5, which is the value 5, and 95 % is rank 19, which is the value
    // 19.
    const std::array<float, 7> first{1, 2, 5, 10, 15, 18, 19};
    EXPECT_EQ(result[0].netWorth, first);
    const std::array<float, 7> second{-20, -19, -16, -11, -6, -3, -2};
    EXPECT_EQ(result[1].netWorth, second);
}

TEST(NetWorthSamples, KeepsEveryRunUpToItsCapacityAndAFairShareBeyond) {
    NetWorthSamples exact(NetWorthSamples::kSampleRuns, 1);
    EXPECT_NE(exact.rowFor(NetWorthSamples::kSampleRuns - 1), nullptr);

    // With 3·kSampleRuns+1 runs some runs get no row: runs 1 and 3 are skipped, while runs 0 and 4
    // and the last run keep rows.
    NetWorthSamples sampled(3 * NetWorthSamples::kSampleRuns + 1, 1);
    EXPECT_NE(sampled.rowFor(0), nullptr);
    EXPECT_EQ(sampled.rowFor(1), nullptr);
    EXPECT_EQ(sampled.rowFor(3), nullptr);
    EXPECT_NE(sampled.rowFor(4), nullptr);
    EXPECT_NE(sampled.rowFor(3 * NetWorthSamples::kSampleRuns), nullptr);
}

TEST(NetWorthSamples, NoFilledRowGivesNoPercentiles) {
    NetWorthSamples samples(10, 3);
    // Rows exist but none is filled, so the result is empty instead of a list of zeros.
    EXPECT_TRUE(samples.percentiles({1, 2, 3}).empty());
}

} // namespace
} // namespace azodiva
