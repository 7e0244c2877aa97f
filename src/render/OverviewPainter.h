#pragma once

#include "render/PaintContext.h"
#include "render/PaneLayout.h"
#include "render/PaneView.h"

#include <vector>

namespace azodiva {

/// The four-graph overview in `pane`: net worth top left, incoming top right and outgoing
/// bottom right, each captioned under it, and bottom left the text summary of the selected year
/// with the figures of the quadrant last pointed at. No legend. The state's overview state
/// counts the quadrants and is left at 4. Returns the three plots.
std::vector<PlotArea> paintOverview(const PaintContext& context, PaneView& view, const QRect& pane);

/// The quadrant of the overview in `pane`: 1 top left, 2 top right, 3 bottom right, 4 bottom
/// left.
QRect overviewQuadrant(const QRect& pane, int quadrant);

/// The kinds of the overview's graph quadrants 1 to 3.
inline constexpr GraphKind kOverviewKinds[3] = {GraphKind::NetWorth, GraphKind::Incoming,
                                                GraphKind::Outgoing};

} // namespace azodiva
