#pragma once

#include "graphs/GraphKind.h"
#include "graphs/PieSlices.h"
#include "render/PlotFrame.h"

#include <QRect>
#include <optional>
#include <vector>

namespace azodiva {

/// A year graph as it was painted: its kind, its pane or quadrant, its plot and value axis.
struct PlotArea {
    GraphKind kind = GraphKind::NetWorth;
    QRect area;
    PlotFrame frame;
    AxisScale axis;
    /// How the graph draws its values: lines join points at the years' left edges.
    bool lines = false;
};

/// A pie as it was painted: the circle and its slices.
struct PieArea {
    QRect circle;
    Pie pie;
};

/// Where the last paint put things, so that the mouse can be matched to years, values,
/// quadrants and slices without painting again.
struct PaneLayout {
    QRect pane;
    std::vector<PlotArea> plots;
    std::optional<PieArea> pie;
};

} // namespace azodiva
