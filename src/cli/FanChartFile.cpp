/*
 * Paints a fan chart into a PNG or PDF of fixed size, making the GUI application the painter needs
 * for the length of the call.
 */
#include "cli/FanChartFile.h"

#include "cli/GuiApplication.h"
#include "cli/PictureFile.h"

#include <QFontDatabase>

namespace azodiva {

namespace {

// Fixed picture size in pixels; no size is taken from the caller.
constexpr QSize kFanChartSize{960, 640};

} // namespace

bool writeFanChartFile(const std::string& path, const FanChart& chart, Prompter& prompter) {
    const auto application = makeGuiApplication();
    const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    return writePicture(
        path, kFanChartSize,
        [&](QPainter& painter, const QRect& pane) {
            paintFanChart(painter, pane, chart, font, PaintTarget::Screen);
        },
        prompter);
}

} // namespace azodiva
