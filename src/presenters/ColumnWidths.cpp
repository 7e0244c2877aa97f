#include "presenters/ColumnWidths.h"

#include <numeric>

namespace azodiva {

std::vector<int> fitColumns(const std::vector<int>& minimum, const std::vector<int>& weight,
                            int width) {
    const std::size_t count = minimum.size();
    std::vector<int> widths = minimum;
    if (count == 0 || weight.size() != count ||
        std::accumulate(minimum.begin(), minimum.end(), 0) >= width)
        return widths;
    // Columns whose share falls below their minimum are held there; the rest share what is left.
    // Each pass holds at least one more column or ends, so there are at most `count` passes.
    std::vector<bool> held(count, false);
    for (bool changed = true; changed;) {
        changed = false;
        int free = width;
        int freeWeight = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (held[i])
                free -= minimum[i];
            else
                freeWeight += weight[i];
        }
        if (freeWeight <= 0)
            break;
        int given = 0;
        std::size_t last = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (held[i])
                continue;
            widths[i] = weight[i] * free / freeWeight;
            given += widths[i];
            last = i;
            if (widths[i] < minimum[i]) {
                held[i] = true;
                widths[i] = minimum[i];
                changed = true;
            }
        }
        // The rounding's few pixels go to the last free column.
        if (!changed && last < count)
            widths[last] += free - given;
    }
    return widths;
}

} // namespace azodiva
