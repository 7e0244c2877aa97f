#pragma once

#include "graphs/CompanionGraphFile.h"
#include "render/PaintContext.h"

#include <QFont>
#include <QRect>
#include <QString>

namespace azodiva {

/// Paints a companion graph file's series into `pane` of any painter (the window, a PNG): white,
/// on screen the pane's framed box, the grid and value axis of the year graphs, the x positions
/// along the bottom, one line per series in the series colours with its legend, and `xTitle`
/// centred under the plot. A graph without points leaves the pane white.
void paintCompanionGraph(QPainter& painter, const QRect& pane, const CompanionGraph& graph,
                         const QString& xTitle, const QFont& font, PaintTarget target);

} // namespace azodiva
