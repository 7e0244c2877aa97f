/*
 * Prints a graph page: a fixed Courier typewriter font and the report-family printable area inside
 * the margins, into which GraphPainter paints in print mode.
 */
#include "render/GraphPage.h"

#include "render/GraphPainter.h"
#include "render/PrintSettings.h"

namespace azodiva {

QFont graphPrintFont() {
    QFont font("Courier", 10, QFont::Normal);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QRect graphPageArea(const QPaintDevice& device, const std::array<int, 4>& margins) {
    const PrintableRect area =
        printableRect(pageSizeOf(device), deviceMargins(margins, device), PrintFamily::Report);
    // The corner points are inclusive, so 1 comes off right and bottom: left 100 and right 900
    // give a rect 800 pixels wide.
    return {QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1)};
}

void paintGraphPage(QPainter& painter, const GraphSource& source, PaneView& view,
                    const std::array<int, 4>& margins) {
    GraphPainter(painter, source, graphPrintFont(), PaintTarget::Print)
        .paint(graphPageArea(*painter.device(), margins), view);
}

} // namespace azodiva
