#pragma once

#include "graphs/GraphData.h"

#include <string>
#include <vector>

namespace azodiva {

/// One slice of the pie: the quantity's name and colour in its year graph, its value, its
/// cumulative bounds and its share of the total in percent.
struct PieSlice {
    std::string name;
    Rgb colour;
    float value = 0;
    float start = 0;
    float end = 0;
    float share = 0;
};

struct Pie {
    std::string title;
    std::vector<PieSlice> slices;
    /// The last bound: the sum of the values above 0.
    float total = 0;
};

/// The pie of year `selectedYear` (an index into the year summaries) of source kind
/// `pieSource`: 1 the five account totals, 2 incoming and outgoing, 3 the six kinds of
/// incoming, 4 the five kinds of outgoing, 5 the accounts of the current folder, 7 the group
/// sums. A value of 0 or below takes no room. Another source gives an empty pie.
Pie pieSlices(const GraphData& data, int pieSource, int selectedYear);

} // namespace azodiva
