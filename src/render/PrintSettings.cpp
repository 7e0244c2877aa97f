/*
 * Turns stored print settings into device terms: margins from thousandths of an inch into device
 * pixels, and a plan's stored font description into a QFont and back.
 */
#include "render/PrintSettings.h"

#include "model/FixedText.h"

#include <QFontDatabase>
#include <algorithm>
#include <cstdint>

namespace azodiva {

DeviceMargins deviceMargins(const std::array<int, 4>& margins, const QPaintDevice& device) {
    // The product is taken in 64 bits. For example, 600 dpi and 750 thousandths give 450, with any
    // fraction truncated.
    const auto scale = [](int dots, int thousandths) {
        return static_cast<int>(std::int64_t{dots} * thousandths / 1000);
    };
    const int x = device.logicalDpiX();
    const int y = device.logicalDpiY();
    return {scale(x, margins[0]), scale(y, margins[1]), scale(x, margins[2]), scale(y, margins[3])};
}

QFont reportFontOf(const LogFont& stored) {
    const std::string_view face = fieldText(stored.faceName);
    // An empty face name falls back to the system's general font.
    QFont font = face.empty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                              : QFont(QString::fromStdString(std::string(face)));
    // A weight of 0 keeps the font's default weight; other weights are clamped to Qt's range of 1
    // to 1000.
    if (stored.weight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(stored.weight, 1, 1000)));
    font.setItalic(stored.italic != 0);
    return font;
}

void storeReportFont(const QFont& font, LogFont& stored) {
    setFieldText(stored.faceName, font.family().toStdString());
    // Only the face, weight and italic flag are written; the other stored fields keep their
    // values.
    stored.weight = font.weight();
    stored.italic = font.italic() ? 1 : 0;
}

} // namespace azodiva
