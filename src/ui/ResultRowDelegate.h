#pragma once

#include "ui/ListColours.h"
#include "ui/SpacedRowDelegate.h"

#include <string>

class QHeaderView;

namespace azodiva {

/// Draws a row of the Results folder: banded or selected background, warnings in red, and a
/// year line split at its tabs into the columns of the header, with rules between them.
class ResultRowDelegate : public SpacedRowDelegate {
    Q_OBJECT
public:
    /// Space between a cell's edge and its text.
    static constexpr int kPadding = 4;

    ResultRowDelegate(const QHeaderView& header, const ListColours& colours, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// The "Use color banding" preference: alternate rows in the banding colour or not.
    void setBanded(bool banded) { m_banded = banded; }

private:
    void paintYearLine(QPainter* painter, const QRect& row, const std::string& line) const;

    const QHeaderView& m_header;
    ListColours m_colours;
    bool m_banded = true;
};

} // namespace azodiva
