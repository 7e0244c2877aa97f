/*
 * Checks how page lines are split into fields and trimmed, and how data lines and end markers are
 * recognised.
 */
#include "reports/PageFields.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

// Tabs and the newline separate fields. Each field gains one trailing blank, and empty pieces
// between tabs disappear.
TEST(PageFields, SplitKeepsOneTrailingBlankAndSkipsEmptyPieces) {
    const struct {
        std::string_view line;
        std::vector<std::string> fields;
    } cases[] = {
        {" 65.0\tInterest Earned\t2\t     12.50\n",
         {" 65.0 ", "Interest Earned ", "2 ", "     12.50 "}},
        {"Age\t\t\tTotal", {"Age ", "Total "}},
        {"\t\n", {}},
        {"", {}},
        {"one", {"one "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitFields(c.line), c.fields) << c.line;
}

// A piece longer than the slot is cut to kFieldSlot - 1 characters and gets no trailing blank.
TEST(PageFields, SplitCutsAPieceToItsSlot) {
    const auto fields = splitFields(std::string(100, 'x') + "\tnext");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0], std::string(kFieldSlot - 1, 'x'));
    EXPECT_EQ(fields[1], "next ");
}

// Trailing blanks go along with marks such as ')' and '.', and so do quotes and leading blanks. A
// field of blanks alone comes back unchanged.
TEST(PageFields, TrimRemovesQuotesTrailingMarksAndLeadingBlanks) {
    const struct {
        std::string_view field;
        std::string_view trimmed;
    } cases[] = {
        {"Interest Earned ", "Interest Earned"},
        {"401(k) ", "401(k"},
        {"  Savings. ", "Savings"},
        {"\"Brokerage\"", "Brokerage"},
        {"    -1234.50 ", "-1234.50"},
        {"   ", "   "},
        {"$", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimField(c.field), c.trimmed) << '"' << c.field << '"';
}

// Only the first four characters are looked at. "    1" has its digit fifth and is not data, and a
// leading 0 does not count.
TEST(PageFields, DataLinesHaveADigitFromOneToNineInTheirFirstFourCharacters) {
    const struct {
        std::string_view line;
        bool data;
    } cases[] = {
        {" 65.0\t   12.00", true},  {"   1", true},    {"100.0-I\t", true},
        {" Age\tNet Worth", false}, {"0.00\t", false}, {"    1", false},
        {"-----------", false},     {"", false},       {"\tTotal\t 3.00", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isDataLine(c.line), c.data) << c.line;
}

// Three or five o's are accepted but four are not, and the marker may sit inside other text.
TEST(PageFields, EndMarkersAreFoundAnywhereInALine) {
    EXPECT_TRUE(isEndMarker("Dooooone"));
    EXPECT_TRUE(isEndMarker("Dooone\n"));
    EXPECT_TRUE(isEndMarker("xxDooonexx"));
    EXPECT_FALSE(isEndMarker("Done"));
    EXPECT_FALSE(isEndMarker("Doooone"));
}

} // namespace
} // namespace azodiva
