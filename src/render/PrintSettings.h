#pragma once

#include "model/LiveSettings.h"
#include "model/ScenarioBlocks.h"
#include "reports/PageGeometry.h"
#include "reports/PrintTitles.h"

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <array>

namespace azodiva {

/// What every printed page is drawn with: the report options, the margins, the band colour,
/// the report font (face, weight and style; each printout sizes it) and the title lines.
struct PrintSettings {
    ReportOptions options;
    /// Left, top, right, bottom in thousandths of an inch.
    std::array<int, 4> margins = PrintSetup::kDefaultMargins;
    QColor band{212, 208, 200};
    QFont reportFont{"Arial"};
    PrintTitles titles;
};

/// The margins in the device's pixels, from its own density: thousandths × dots per inch ÷
/// 1000, truncated.
DeviceMargins deviceMargins(const std::array<int, 4>& margins, const QPaintDevice& device);

/// The report font a plan stores: its face, weight, style and character set; a plan without
/// one prints in the desktop's general font.
QFont reportFontOf(const LogFont& stored);
/// The stored description of a chosen font, keeping its height and width.
void storeReportFont(const QFont& font, LogFont& stored);

/// The sheet of a device that draws from the paper's corner.
inline PageSize pageSizeOf(const QPaintDevice& device) {
    return {device.width(), device.height()};
}

} // namespace azodiva
