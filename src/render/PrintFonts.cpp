/*
 * Builds the fonts for a printed page at pixel sizes measured on the target device. sizedFont aims
 * at a given cell height and average width, and fittedFont shrinks a font so a text fits a width.
 * The page-font builders pair a body font with a title font and take L and u from them through
 * measured. Every measurement uses the device it is given, so the fonts and measures belong to
 * that device's resolution.
 */
#include "render/PrintFonts.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdint>

namespace azodiva {

namespace {

constexpr int kHeavyWeight = 800;

// L is the body font's line spacing and u the title font's average width, each at least 1.
PageFonts measured(QFont body, QFont title, const QPaintDevice& device) {
    const QFontMetrics bodyMetrics(body, &device);
    const QFontMetrics titleMetrics(title, &device);
    return {std::move(body), std::move(title), std::max(bodyMetrics.lineSpacing(), 1),
            std::max(titleMetrics.averageCharWidth(), 1)};
}

} // namespace

QFont sizedFont(const QFont& base, FontSize size, const QPaintDevice& device) {
    QFont font(base);
    // Reset first, so that the natural width measured below is not skewed by the base font's
    // stretch.
    font.setStretch(QFont::Unstretched);
    const int height = std::max(size.height, 1);
    font.setPixelSize(height);
    // The pixel size is the em; the cell is taller by the accents and descenders.
    const int cell = QFontMetrics(font, &device).height();
    // One proportional correction. For example, a target of 40 with a cell of 48 at pixel size 40
    // sets 40×40/48 = 33.
    if (cell > 0)
        font.setPixelSize(std::max(1, height * height / cell));
    const int natural = QFontMetrics(font, &device).averageCharWidth();
    // The stretch is a percentage of the natural width; for example, a target of 10 against a
    // natural 8 gives 125. Qt accepts stretches from 1 to 4000.
    if (natural > 0 && size.width > 0)
        font.setStretch(std::clamp(size.width * 100 / natural, 1, 4000));
    return font;
}

QFont fittedFont(const QFont& font, const QString& text, int width, const QPaintDevice& device) {
    const int advance = QFontMetrics(font, &device).horizontalAdvance(text);
    // Returned unchanged when the text fits, when its advance is not positive, or when the font
    // has no pixel size.
    if (advance <= width || advance <= 0 || font.pixelSize() <= 0)
        return font;
    QFont smaller(font);
    // The product is taken in 64 bits. Example: pixel size 30, width 600 and advance 900 give 20.
    // The result is not re-measured.
    smaller.setPixelSize(
        std::max(1, static_cast<int>(std::int64_t{font.pixelSize()} * width / advance)));
    return smaller;
}

PageFonts numberedPageFonts(const QFont& reportFont, FontSize body, const QPaintDevice& device) {
    QFont bodyFont = sizedFont(reportFont, body, device);
    QFont title = bodyFont;
    // Same size as the body, only heavier.
    title.setWeight(static_cast<QFont::Weight>(kHeavyWeight));
    return measured(std::move(bodyFont), std::move(title), device);
}

PageFonts titlePageFonts(const QFont& reportFont, FontSize body, const QPaintDevice& device) {
    // Neither font is given a weight here, so both keep the report font's own weight.
    return measured(sizedFont(reportFont, {body.width * 3, body.height * 3}, device),
                    sizedFont(reportFont, {body.width * 2, body.height * 2}, device), device);
}

} // namespace azodiva
