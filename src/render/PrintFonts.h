#pragma once

#include "reports/PageGeometry.h"

#include <QFont>
#include <QPaintDevice>

namespace azodiva {

/// `base` (its face, weight and style) made `size.height` pixels high from the top of its
/// tallest letter to the bottom of its lowest, and `size.width` pixels wide on average.
QFont sizedFont(const QFont& base, FontSize size, const QPaintDevice& device);

/// `font`, made smaller when `text` would be wider than `width` in it.
QFont fittedFont(const QFont& font, const QString& text, int width, const QPaintDevice& device);

/// The fonts of one printed page and the measures taken from them.
struct PageFonts {
    QFont body;
    QFont title;
    int lineHeight = 1; ///< L: the body font's height plus its leading
    int unit = 1;       ///< u: the title font's average character width
};

/// A numbered page: the body font and a heavy copy of it for the titles. The title page: the
/// body font three times as large, and the titles twice the numbered pages' body font at the
/// report font's own weight.
PageFonts numberedPageFonts(const QFont& reportFont, FontSize body, const QPaintDevice& device);
PageFonts titlePageFonts(const QFont& reportFont, FontSize body, const QPaintDevice& device);

} // namespace azodiva
