/*
 * Tests the money and number text helpers: formatMoney on right-aligned printed numbers, money,
 * percentText and plainNumber on floats, and cleanNumberText on typed input. A table drives the
 * cases when many inputs share one rule.
 */
#include "text/MoneyText.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

struct MoneyCase {
    const char* printed;
    const char* money;
};

TEST(MoneyText, FormatsPrintedNumbersAsMoney) {
    const MoneyCase cases[] = {
        {"      1234.50", "$1,234.50"},
        {"  -1234567.89", "$-1,234,567.89"},
        {"      -123.45", "$-123.45"},
        {"         0.00", "$0.00"},
        {"        -5.00", "$-5.00"},
        {"     123456.00", "$123,456.00"},
        {"    -123456.00", "$-123,456.00"},
        {"999999999.99", "$999,999,999.99"},
        {"12", "12"}, // no point: not formatted
    };
    // Each printed input is streamed on failure so that the failing case is named.
    for (const auto& c : cases)
        EXPECT_EQ(formatMoney(c.printed), c.money) << c.printed;
}

TEST(MoneyText, MoneyPrintsWithTwoDecimals) {
    EXPECT_EQ(money(12500.0f), "$12,500.00");
    // -0.004 rounds to zero at two decimals yet keeps its sign, giving $-0.00.
    EXPECT_EQ(money(-0.004f), "$-0.00");
    EXPECT_EQ(money(1258.59f), "$1,258.59");
}

TEST(MoneyText, CleanNumberTextRemovesBlanksAndCutsAtOtherCharacters) {
    // Blanks anywhere are dropped and reading stops at the first other character: $ and - survive
    // but abc is cut, and a leading x leaves nothing.
    EXPECT_EQ(cleanNumberText("  12 .5 0"), "12.50");
    EXPECT_EQ(cleanNumberText("$-3.25abc"), "$-3.25");
    EXPECT_EQ(cleanNumberText("x1"), "");
    EXPECT_EQ(cleanNumberText(""), "");
}

TEST(MoneyText, PercentTextAndPlainNumbers) {
    EXPECT_EQ(percentText(" Tax=", 15.0f), " Tax=15.00%");
    EXPECT_EQ(percentText("", -2.5f), "-2.50%");
    EXPECT_EQ(plainNumber(65.0f), "65.00");
}

} // namespace
} // namespace azodiva
