#include "graphs/ValueRange.h"

#include <algorithm>

namespace azodiva {

namespace {

struct Checked {
    int topSeries;    ///< the first series that counts for the top
    int topEnd;       ///< one past the last
    int bottomSeries; ///< series 0 to this one (exclusive) count for the bottom
};

// Which series of each kind count: incoming checks neither asset nor equity income for its
// bottom.
Checked checkedSeries(const GraphData& data, GraphKind kind) {
    const int all = data.seriesCount(kind);
    switch (kind) {
    case GraphKind::NetWorth:
        return {0, 1, all};
    case GraphKind::Incoming:
        return {0, 1, 5};
    case GraphKind::Outgoing:
        return {0, 1, all};
    default:
        return {0, all, all};
    }
}

} // namespace

ValueRange valueRange(const GraphData& data, GraphKind kind) {
    ValueRange range;
    if (kind == GraphKind::Pie)
        return range;
    const Checked checked = checkedSeries(data, kind);
    for (int year = 0; year < data.yearCount(); ++year) {
        for (int s = checked.topSeries; s < checked.topEnd; ++s)
            range.top = std::max(range.top, data.seriesValue(kind, s, year));
        for (int s = 0; s < checked.bottomSeries; ++s)
            range.bottom = std::min(range.bottom, data.seriesValue(kind, s, year));
    }
    if (data.state().zoomed)
        range.top = data.state().zoomTop;
    return range;
}

} // namespace azodiva
