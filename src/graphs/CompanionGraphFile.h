#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

/// The points of a graph file written for a companion plotting program ("trade.tmp",
/// "ref.tmp"): named series of values at the same x positions.
struct CompanionGraph {
    std::vector<std::string> names;
    std::vector<double> x;
    /// One row per series, one value per x.
    std::vector<std::vector<double>> values;
};

/// Reads a graph file: "1", three "Dummy" lines, the number of points, the number of series, a
/// name per series, then per point one line per series (ignored) and the point's line "x v1 v2
/// ...", up to "Done". Damaged text gives the points read before the damage; a file that is no
/// graph file gives no series and no points.
CompanionGraph readCompanionGraph(std::string_view text);

} // namespace azodiva
