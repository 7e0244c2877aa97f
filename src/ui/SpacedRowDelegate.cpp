/*
 * Each row is the style's usual height plus the set spacing, which stays 0 until setRowSpacing is
 * called.
 */
#include "ui/SpacedRowDelegate.h"

namespace azodiva {

QSize SpacedRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, m_rowSpacing);
}

} // namespace azodiva
