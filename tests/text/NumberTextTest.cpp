/*
 * Tests the text-to-number readers and the float-to-integer conversions. readRealText follows the
 * standard leading-number rules under a character cap, going to infinity on overflow and to zero
 * on underflow. readIntegerText stops at the point and clamps to the int range. wholePart,
 * wholeAge and wholePartOrZero each truncate toward zero but treat NaN and out-of-range values by
 * their own limit.
 */
#include "text/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace azodiva {
namespace {

struct RealTextCase {
    const char* text;
    std::size_t maxChars;
    float expected;
};

TEST(NumberText, RealTextReadsTheLeadingNumberLikeTheStandardConversion) {
    const float inf = std::numeric_limits<float>::infinity();
    // maxChars caps how much text is read, so "123456" with 3 reads as 123. A comma ends the
    // number, so "1,000" gives 1, and "$100" gives 0 because $ cannot start a number.
    const RealTextCase cases[] = {
        {"12.5", 10, 12.5f}, {"  7", 10, 7.0f},    {"abc", 10, 0.0f},    {"", 10, 0.0f},
        {"+3", 10, 3.0f},    {"-2.5x", 10, -2.5f}, {"1e3", 10, 1000.0f}, {"+-5", 10, 0.0f},
        {"1e999", 10, inf},  {"-1e999", 10, -inf}, {"1e-999", 10, 0.0f}, {"1e39", 10, inf},
        {"123456", 3, 123},  {"$100", 10, 0.0f},   {".5", 10, 0.5f},     {"1,000", 10, 1.0f},
    };
    for (const RealTextCase& c : cases)
        EXPECT_EQ(readRealText(c.text, c.maxChars), c.expected) << '"' << c.text << '"';
    // NaN never compares equal to itself, so it is checked with isnan rather than in the table.
    EXPECT_TRUE(std::isnan(readRealText("nan")));
}

TEST(NumberText, IntegerTextStopsAtThePointAndSaturates) {
    EXPECT_EQ(readIntegerText("12.7"), 12);
    EXPECT_EQ(readIntegerText(" -3"), -3);
    EXPECT_EQ(readIntegerText("x"), 0);
    // Values past the int range clamp to its limits instead of wrapping.
    EXPECT_EQ(readIntegerText("99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(readIntegerText("-99999999999999999999"), std::numeric_limits<int>::min());
    EXPECT_EQ(readIntegerText("12345", 2), 12);
}

TEST(NumberText, WholePartIsDefinedForEveryFloat) {
    EXPECT_EQ(wholePart(-3.7f), -3);
    EXPECT_EQ(wholePart(65.9f), 65);
    EXPECT_EQ(wholePart(std::nanf("")), 0);
    EXPECT_EQ(wholePart(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(wholePart(-1e20f), std::numeric_limits<int>::min());
}

// wholeAge clamps to plus or minus 1000, while wholePartOrZero returns 0 for anything beyond the
// given bound on either side, as 2e9 does against 1e9.
TEST(NumberText, EachWholePartKeepsItsOwnLimit) {
    EXPECT_EQ(wholeAge(65.9f), 65);
    EXPECT_EQ(wholeAge(-2.5f), -2);
    EXPECT_EQ(wholeAge(1e20f), 1000);
    EXPECT_EQ(wholeAge(-1e20f), -1000);
    EXPECT_EQ(wholeAge(std::nanf("")), 0);
    EXPECT_EQ(wholePartOrZero(64.5f, 1e9f), 64);
    EXPECT_EQ(wholePartOrZero(2e9f, 1e9f), 0);
    EXPECT_EQ(wholePartOrZero(-2e9f, 1e9f), 0);
    EXPECT_EQ(wholePartOrZero(std::nanf(""), 1e9f), 0);
}

} // namespace
} // namespace azodiva
