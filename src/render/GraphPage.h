#pragma once

#include "render/PaintContext.h"
#include "render/PaneView.h"

#include <QPainter>
#include <array>

namespace azodiva {

/// The font a graph is printed with.
QFont graphPrintFont();

/// The part of the painter's sheet inside the margins (thousandths of an inch) where a graph is
/// printed.
QRect graphPageArea(const QPaintDevice& device, const std::array<int, 4>& margins);

/// Paints the graph of `view` as a printed page: the current graph, or the four quadrants of
/// the summary, within the margins (thousandths of an inch) of the painter's sheet.
void paintGraphPage(QPainter& painter, const GraphSource& source, PaneView& view,
                    const std::array<int, 4>& margins);

} // namespace azodiva
