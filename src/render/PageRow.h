#pragma once

#include "reports/PageGeometry.h"

#include <QPainter>
#include <QRect>
#include <string_view>

namespace azodiva {

/// Draws one line of a page file as a row of cells: field i, trimmed, in column i between the
/// stops, within the row's height but never clipped, tabs expanded and headings wrapped at
/// words. `belowRule`: the line comes after the heading's rule. Returns the height of the
/// tallest cell drawn (0 for a line without fields).
int drawPageRow(QPainter& painter, const QRect& row, const ColumnStops& stops,
                std::string_view line, CellStyle style, bool belowRule);

} // namespace azodiva
