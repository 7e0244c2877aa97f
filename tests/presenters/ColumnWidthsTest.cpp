#include "presenters/ColumnWidths.h"

#include <gtest/gtest.h>
#include <numeric>

namespace azodiva {
namespace {

TEST(ColumnWidthsTest, SharesByWeightAboveTheMinimums) {
    const struct {
        std::vector<int> minimum;
        std::vector<int> weight;
        int width;
        std::vector<int> expected;
    } cases[] = {
        // Room for every share: by weight, the rounding to the last column.
        {{10, 10, 10}, {1, 1, 1}, 301, {100, 100, 101}},
        // A column held at its minimum leaves the rest to the others.
        {{200, 10, 10}, {1, 1, 1}, 300, {200, 50, 50}},
        // Holding one column can push another below its minimum.
        {{150, 70, 10}, {1, 1, 2}, 300, {150, 70, 80}},
        // Minimums wider than the list: each at its minimum, to scroll.
        {{200, 200}, {1, 1}, 300, {200, 200}},
        {{}, {}, 300, {}},
    };
    for (const auto& c : cases) {
        const std::vector<int> widths = fitColumns(c.minimum, c.weight, c.width);
        EXPECT_EQ(widths, c.expected) << c.width;
        if (!c.minimum.empty() &&
            std::accumulate(c.minimum.begin(), c.minimum.end(), 0) < c.width) {
            EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), c.width);
        }
    }
}

} // namespace
} // namespace azodiva
