#include "text/FormatText.h"

#include <gtest/gtest.h>
#include <string>

namespace azodiva {
namespace {

TEST(FormatText, PrintsShortAndLongTextsWhole) {
    EXPECT_EQ(formatText("%5.1f %s", printable(65.0f), "Retire"), " 65.0 Retire");
    EXPECT_EQ(formatText("%s", ""), "");
    // Longer than any buffer a caller used to print into.
    const std::string name(1000, 'x');
    EXPECT_EQ(formatText("<%s>", name.c_str()), "<" + name + ">");
    EXPECT_EQ(formatText("%13.2f", printable(3.4e38f)).size(), 42u);
}

} // namespace
} // namespace azodiva
