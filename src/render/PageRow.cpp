/*
 * Draws one row of a printed report page. The line is split into fields, and each field is drawn
 * between its column's left and right stops. cellOf chooses each field's alignment, indent,
 * wrapping and trailing blank from the CellStyle, whether the line holds data, and whether the row
 * lies below a rule. The tallest drawn height is returned so the caller can move down by it.
 */
#include "render/PageRow.h"

#include "reports/PageFields.h"

#include <algorithm>

namespace azodiva {

namespace {

struct Cell {
    int alignment = Qt::AlignRight;
    int indent = 0;    ///< pixels in from the aligned edge
    bool wraps = true; ///< headings and text wrap at words
    // Adds a space after the text, so right-aligned text stands one blank in from the column's
    // edge.
    bool trailingBlank = false;
};

Cell dataCell(CellStyle style, int column) {
    // Data cells default to right-aligned text on a single line.
    Cell cell{Qt::AlignRight, 0, false, false};
    if (column == 0 && style == CellStyle::FirstLeft)
        cell = {Qt::AlignLeft, 1, false, false};
    else if (column == 0 && style == CellStyle::FirstCentred)
        cell.alignment = Qt::AlignHCenter;
    return cell;
}

Cell textCell(CellStyle style, int column, bool belowRule) {
    switch (style) {
    case CellStyle::FirstLeft:
        // Only the first column is left-aligned and indented by 1; the other columns take Cell's
        // defaults, right-aligned and wrapping.
        return column == 0 ? Cell{Qt::AlignLeft, 1} : Cell{};
    case CellStyle::FirstCentred:
        return {};
    case CellStyle::Mortgage:
        return belowRule ? Cell{Qt::AlignRight, 0, true, true} : Cell{Qt::AlignHCenter};
    case CellStyle::BudgetItems:
        // Below the rule, columns 1 and 4 onward are right-aligned, wrapping and given a trailing
        // blank; every other case is centred.
        if (!belowRule || column == 0 || column == 2 || column == 3)
            return {Qt::AlignHCenter};
        return {Qt::AlignRight, 0, true, true};
    default:
        return {Qt::AlignHCenter};
    }
}

Cell cellOf(CellStyle style, int column, bool dataLine, bool belowRule) {
    if (style == CellStyle::AllRight)
        return {Qt::AlignRight, 0, false, false};
    return dataLine ? dataCell(style, column) : textCell(style, column, belowRule);
}

} // namespace

int drawPageRow(QPainter& painter, const QRect& row, const ColumnStops& stops,
                std::string_view line, CellStyle style, bool belowRule) {
    const std::vector<std::string> fields = splitFields(line);
    const bool dataLine = isDataLine(line);
    int tallest = 0;
    // Fields beyond the number of column stops are not drawn.
    const std::size_t count = std::min<std::size_t>(fields.size(), kColumnStops);
    for (std::size_t i = 0; i < count; ++i) {
        const Cell cell = cellOf(style, static_cast<int>(i), dataLine, belowRule);
        QString text = QString::fromStdString(trimField(fields[i]));
        if (cell.trailingBlank)
            text += ' ';
        // The right stop is exclusive, so 1 comes off to get the box's inclusive right edge.
        QRect box(QPoint(stops.left[i], row.top()), QPoint(stops.right[i] - 1, row.bottom()));
        if (cell.alignment == Qt::AlignLeft)
            box.setLeft(box.left() + cell.indent);
        // TextDontClip lets text run past the box, and drawn reports the full height that text
        // actually took.
        const int flags = cell.alignment | Qt::AlignTop | Qt::TextDontClip | Qt::TextExpandTabs |
                          (cell.wraps ? Qt::TextWordWrap : Qt::TextSingleLine);
        QRect drawn;
        painter.drawText(box, flags, text, &drawn);
        tallest = std::max(tallest, drawn.height());
    }
    return tallest;
}

} // namespace azodiva
