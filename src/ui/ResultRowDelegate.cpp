/*
 * Paints each row of the results list by hand. The background comes from the selection and banding
 * state, and the ink from the selection and warning state. The whole line is then drawn as text
 * or, for a year line, as tab-split fields placed under the shared header's sections. The header
 * is read on every paint, so resizing or scrolling it moves the fields with it.
 */
#include "ui/ResultRowDelegate.h"

#include "presenters/ResultLineStyle.h"

#include <QHeaderView>
#include <QPainter>

namespace azodiva {

ResultRowDelegate::ResultRowDelegate(const QHeaderView& header, const ListColours& colours,
                                     QObject* parent)
    : SpacedRowDelegate(parent), m_header(header), m_colours(colours) {}

void ResultRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    const std::string line = text.toStdString();
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    QColor background = option.palette.color(QPalette::Base);
    // Selection takes precedence over banding; when banding is on, it colours odd rows only.
    if (selected)
        background = m_colours.selection;
    else if (m_banded && index.row() % 2 == 1)
        background = m_colours.banding;
    painter->fillRect(option.rect, background);

    QColor ink = option.palette.color(QPalette::Text);
    // Selected rows draw in white, ahead of the warning colour.
    if (selected)
        ink = Qt::white;
    else if (isWarningLine(line))
        ink = m_colours.warning;
    painter->setPen(ink);
    painter->setFont(option.font);
    if (isYearLine(line))
        paintYearLine(painter, option.rect, line);
    else
        painter->drawText(
            option.rect.adjusted(kPadding, 0, -kPadding, 0),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextSingleLine, text);
    painter->restore();
}

// The height is the font height plus 2 pixels plus the base delegate's row spacing.
QSize ResultRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // As wide as the columns, so the list scrolls sideways when they do not fit.
    return {m_header.length(), option.fontMetrics.height() + 2 + rowSpacing()};
}

void ResultRowDelegate::paintYearLine(QPainter* painter, const QRect& row,
                                      const std::string& line) const {
    const std::vector<std::string> fields = splitYearLine(line);
    const QColor ink = painter->pen().color();
    for (int column = 0; column < static_cast<int>(fields.size()); ++column) {
        // The row scrolls with the header: both start at the row's left edge.
        const int left = row.left() + m_header.sectionPosition(column);
        const QRect cell(left, row.top(), m_header.sectionSize(column), row.height());
        // The age reads from the left, the money columns from the right, as in the header.
        const Qt::Alignment align = column == 0 ? Qt::AlignLeft : Qt::AlignRight;
        painter->drawText(
            cell.adjusted(kPadding, 0, -kPadding, 0), align | Qt::AlignVCenter | Qt::TextSingleLine,
            QString::fromStdString(fields[static_cast<std::size_t>(column)]).trimmed());
        // Each column after the first gets a rule on its left edge in a darker shade of the
        // banding colour. The pen is then restored so the next field keeps the row's ink.
        if (column > 0) {
            painter->setPen(m_colours.banding.darker(130));
            painter->drawLine(cell.topLeft(), cell.bottomLeft());
            painter->setPen(ink);
        }
    }
}

} // namespace azodiva
