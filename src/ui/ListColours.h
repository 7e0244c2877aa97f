#pragma once

#include <QColor>

class QAbstractItemView;
class QWidget;

namespace azodiva {

/// The colours every list of the folders is drawn with: alternate rows in the banding colour,
/// the selected row in the active-caption colour with white text, warnings in red.
struct ListColours {
    QColor banding;
    QColor selection;
    QColor warning{176, 0, 0};

    /// The colours of the system: banding from the scroll-bar grey of the style, lightened
    /// when `lighter` is set.
    static ListColours fromPalette(const QWidget& widget, bool lighter);

    /// Bands the rows of `view` and highlights its selection.
    void applyTo(QAbstractItemView& view) const;
};

} // namespace azodiva
