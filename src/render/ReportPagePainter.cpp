/*
 * Paints the sheets of a report print: a title page from the settings' titles, and numbered pages
 * read line by line from page files in the working directory. paint wraps each sheet in
 * paintSheet, so the pen and background are set for it and restored afterwards. Each page builds a
 * PageFrame from the settings and the device, then draws the header band and titles, the body rows
 * from the file, and, when the option is on, the column rules. The schedule painter also calls
 * drawBand, drawCentredLine, drawPageNumber, drawTitleLines and pageFrame.
 */
#include "render/ReportPagePainter.h"

#include "render/PageRow.h"
#include "render/PrintFonts.h"
#include "reports/LineFile.h"
#include "reports/PageFields.h"
#include "reports/PageWriter.h"

#include <QFontMetrics>

namespace azodiva {

namespace {

/// Draws left-aligned at `left` or centred on the area; returns the text's height.
int drawHeaderLine(QPainter& painter, const PrintableRect& area, bool centred, int top,
                   const QString& text) {
    if (centred)
        return drawCentredLine(painter, (area.left + area.right) / 2, top, text);
    QRect drawn;
    // A one-pixel-high rectangle with TextDontClip only anchors the text's top-left corner. Qt
    // reports the actually drawn bounds in `drawn`, whose height moves the caller's y.
    painter.drawText(QRect(area.left, top, area.width(), 1),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextExpandTabs, text,
                     &drawn);
    return drawn.height();
}

} // namespace

void drawBand(QPainter& painter, const QRect& band, const PrintSettings& settings) {
    // Banding and boxing are independent: both give a filled, outlined band, and neither draws
    // nothing.
    if (settings.options.banding)
        painter.fillRect(band, settings.band);
    if (settings.options.boxing) {
        // Without NoBrush, drawRect would also fill the band with the painter's current brush.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(band);
    }
}

int drawCentredLine(QPainter& painter, int x, int top, const QString& text) {
    QRect drawn;
    // A zero-width rectangle at x, so the centred text spreads evenly to both sides of x.
    painter.drawText(QRect(x, top, 0, 1),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip | Qt::TextExpandTabs, text,
                     &drawn);
    return drawn.height();
}

void drawPageNumber(QPainter& painter, int page, int pageCount) {
    // Centred on the full device width at y 0, ignoring the margins. It draws in the painter's
    // current font, so callers set the body font first.
    drawCentredLine(painter, painter.device()->width() / 2, 0,
                    QString::asprintf("Page %d of %d", page, pageCount));
}

void drawTitleLines(QPainter& painter, const PrintableRect& area, const PageFonts& fonts,
                    const PrintTitles& titles, const std::string& name) {
    const int L = fonts.lineHeight;
    const int x = (area.left + area.right) / 2;
    // A long file name is set smaller rather than run past the margins.
    const auto line = [&](const QFont& font, int top, const std::string& text) {
        const QString shown = QString::fromStdString(text);
        // Each line is fitted on its own, and the painter keeps the last fitted font afterwards.
        painter.setFont(fittedFont(font, shown, area.width(), *painter.device()));
        drawCentredLine(painter, x, top, shown);
    };
    // The lines fall 3.5L, 4.75L, 5.75L and 6.75L below the area top; with L 40, at 140, 190, 230
    // and 270.
    int y = area.top + 7 * L / 2;
    line(fonts.body, y, titles.titlePage[0]);
    y += 5 * L / 4;
    line(fonts.title, y, titles.titlePage[1]);
    y += L;
    line(fonts.title, y, titles.titlePage[2]);
    if (!name.empty())
        line(fonts.body, y + L, name);
}

ReportPagePainter::ReportPagePainter(const PrintSettings& settings, WorkingDirectory dir,
                                     ReportPrint print)
    : m_settings(settings), m_dir(std::move(dir)), m_print(std::move(print)) {}

PageFrame pageFrame(const PrintSettings& settings, const QPaintDevice& device, PrintFamily family,
                    ReportKind kind, bool titlePage) {
    const DeviceMargins margins = deviceMargins(settings.margins, device);
    const PageSize sheet = pageSizeOf(device);
    // The body font size depends on the sheet, the margins, the family and the kind together.
    const FontSize body = bodyFontSize(sheet, margins, family, kind);
    return {margins, printableRect(sheet, margins, family),
            titlePage ? titlePageFonts(settings.reportFont, body, device)
                      : numberedPageFonts(settings.reportFont, body, device)};
}

bool paintSheet(QPainter& painter, const std::function<bool()>& paint) {
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBackgroundMode(Qt::TransparentMode);
    const bool painted = paint();
    painter.restore();
    return painted;
}

bool ReportPagePainter::paint(QPainter& painter, int page, int pageCount) const {
    return paintSheet(painter, [&] {
        // Page 0 is the title page, which has no file, so it cannot fail.
        if (page != 0)
            return paintNumberedPage(painter, page, pageCount);
        paintTitlePage(painter);
        return true;
    });
}

void ReportPagePainter::paintTitlePage(QPainter& painter) const {
    const auto [margins, area, fonts] =
        pageFrame(m_settings, *painter.device(), PrintFamily::Report, m_print.kind, true);
    const int L = fonts.lineHeight;
    // Spans 3L to 8L below the area top and so encloses all four title lines.
    drawBand(painter, QRect(area.left, area.top + 3 * L, area.width(), 5 * L), m_settings);
    drawTitleLines(painter, area, fonts, m_settings.titles,
                   reportName(m_print.kind, m_print.age, m_print.title));
}

bool ReportPagePainter::paintNumberedPage(QPainter& painter, int page, int pageCount) const {
    // Returns false before anything is drawn when the page file cannot be opened.
    LineFile file(m_dir.file(pageFileName(PageVariant::Print, page)));
    if (!file.isOpen())
        return false;
    const ReportKind kind = m_print.kind;
    const PageFrame frame =
        pageFrame(m_settings, *painter.device(), PrintFamily::Report, kind, false);
    // Named references, not structured bindings: the lambdas below capture them.
    const PrintableRect& area = frame.area;
    const PageFonts& fonts = frame.fonts;
    const int L = fonts.lineHeight;

    painter.setFont(fonts.body);
    drawPageNumber(painter, page, pageCount);
    // The body starts below the four-line header band drawn next.
    const int bodyTop = area.top + 4 * L;
    drawBand(painter, QRect(area.left, area.top, area.width(), 4 * L), m_settings);
    painter.setFont(fonts.title);
    const bool centred = isReportTitleCentred(kind, page);
    drawHeaderLine(painter, area, centred, area.top,
                   QString::fromStdString(reportPageTitle(kind, page, m_print.age, m_print.title)));
    // The page header lines start one line down, each advancing by its drawn height; they are
    // centred only on page 1.
    int y = area.top + L;
    for (const std::string& line : m_settings.titles.pageHeader)
        y += drawHeaderLine(painter, area, page == 1, y, QString::fromStdString(line));

    painter.setFont(fonts.body);
    const ColumnStops stops = reportColumnStops(kind, area, fonts.unit);
    const CellStyle style = cellStyle(kind);
    // The counter starts at a kind-dependent value, and isBandedRow decides from it, and from the
    // line, which rows are banded.
    int counter = firstRowCounter(kind);
    bool belowRule = false;
    y = bodyTop;
    for (std::string line; file.next(line) && !isEndMarker(line);) {
        // A dashed line becomes a one-pixel black rule without advancing y, and every later row is
        // drawn as below the rule.
        if (line.find("---------") != std::string::npos) {
            painter.fillRect(QRect(area.left, y, area.width(), 1), Qt::black);
            belowRule = true;
            continue;
        }
        const QRect row(area.left, y, area.width(), L);
        if (isBandedRow(kind, counter, line))
            drawBand(painter, row, m_settings);
        ++counter;
        // Advances by the height the row actually drew, not by L.
        y += drawPageRow(painter, row, stops, line, style, belowRule);
    }

    if (m_settings.options.columns) {
        // Draws the column rules from bodyTop to `bottom`, a box around the age column when the
        // kind has one, and the outer box.
        const auto outline = [&](int bottom) {
            for (const int x : columnRuleXs(kind, stops))
                painter.drawLine(x, bodyTop, x, bottom);
            painter.setBrush(Qt::NoBrush);
            if (const int band = ageBandWidth(kind, fonts.unit); band > 0)
                painter.drawRect(QRect(area.left, bodyTop, band, bottom - bodyTop));
            painter.drawRect(QRect(area.left, bodyTop, area.width(), bottom - bodyTop));
        };
        // Drawn once to the last row, and again to the area bottom when more than a line is left,
        // so the grid also runs over the empty rest of the page.
        outline(y);
        if (y + L < area.bottom)
            outline(area.bottom);
    }
    return true;
}

} // namespace azodiva
