#pragma once

#include "model/WorkingDirectory.h"
#include "render/PrintFonts.h"
#include "render/PrintSettings.h"
#include "reports/ReportPrinter.h"

#include <QPainter>
#include <functional>

namespace azodiva {

/// Paints the pages of a report print ("rpage%d" of the working directory) onto a painter
/// whose device is one sheet: page 0 is the title page, page p the file "rpage<p>".
class ReportPagePainter {
public:
    ReportPagePainter(const PrintSettings& settings, WorkingDirectory dir, ReportPrint print);

    /// Paints page `page` of `pageCount` numbered pages. False when its file cannot be read.
    bool paint(QPainter& painter, int page, int pageCount) const;

private:
    void paintTitlePage(QPainter& painter) const;
    bool paintNumberedPage(QPainter& painter, int page, int pageCount) const;

    const PrintSettings& m_settings;
    WorkingDirectory m_dir;
    ReportPrint m_print;
};

/// The header band or a row's band: filled when banding, outlined when boxing.
void drawBand(QPainter& painter, const QRect& band, const PrintSettings& settings);

/// "Page %d of %d", centred across the sheet at its very top.
void drawPageNumber(QPainter& painter, int page, int pageCount);

/// Where one sheet's drawing goes: the margins and printable rectangle on the painter's device
/// and the fonts sized for it.
struct PageFrame {
    DeviceMargins margins;
    PrintableRect area;
    PageFonts fonts;
};

/// The frame of a title page (`titlePage`) or a numbered page of the family and kind.
PageFrame pageFrame(const PrintSettings& settings, const QPaintDevice& device, PrintFamily family,
                    ReportKind kind, bool titlePage);

/// Runs `paint` with a black one-pixel pen and a transparent text background, leaving the
/// painter as it was; returns what `paint` returned.
bool paintSheet(QPainter& painter, const std::function<bool()>& paint);

/// The title page's lines, centred from 3.5 lines down: title 1 in the body font, titles 2
/// and 3 in the title font, then the report's `name` (when there is one) in the body font.
void drawTitleLines(QPainter& painter, const PrintableRect& area, const PageFonts& fonts,
                    const PrintTitles& titles, const std::string& name);

/// The text centred on `x` with its top at `top`; returns its height.
int drawCentredLine(QPainter& painter, int x, int top, const QString& text);

} // namespace azodiva
