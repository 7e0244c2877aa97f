#pragma once

#include <QStyledItemDelegate>

namespace azodiva {

/// Draws a folder list's rows as usual, each taller by the plan's extra row spacing (which the
/// Preferences give a large folder font).
class SpacedRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// The extra height of every row, in pixels.
    void setRowSpacing(int pixels) { m_rowSpacing = pixels; }
    int rowSpacing() const { return m_rowSpacing; }

private:
    int m_rowSpacing = 0;
};

} // namespace azodiva
