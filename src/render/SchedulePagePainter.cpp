/*
 * Paints the sheets of a schedule print: a title page like the report's but without a name line,
 * and numbered pages whose lines are laid out according to the text they contain. SchedulePage
 * bundles the painter, settings, area, fonts and column stops with a running y that textAt and
 * tableLine advance. paintNumberedPage draws fixed bands and headers, then passes each file line
 * through that cursor until the file or an end marker ends.
 */
#include "render/SchedulePagePainter.h"

#include "render/PageRow.h"
#include "render/PrintFonts.h"
#include "render/ReportPagePainter.h"
#include "reports/LineFile.h"
#include "reports/PageFields.h"
#include "reports/ResultsSchedulePages.h"

#include <array>

namespace azodiva {

namespace {

bool contains(std::string_view line, std::string_view part) {
    return line.find(part) != std::string_view::npos;
}

// An empty list of parts gives true.
bool containsAll(std::string_view line, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts)
        if (!contains(line, part))
            return false;
    return true;
}

// Section lines drawn at the left, a line apart.
constexpr std::array<std::string_view, 5> kSectionLines = {"Red flags at age", "Financial Events",
                                                           "Initial Rates:", "Summary",
                                                           "End Of Year Account Summary"};

bool isSectionLine(std::string_view line) {
    for (std::string_view section : kSectionLines)
        if (contains(line, section))
            return true;
    return false;
}

// Only 1 to 9 count, so a line starting with 0 is not a table row.
bool startsWithDigit(std::string_view text) {
    return !text.empty() && text.front() >= '1' && text.front() <= '9';
}

// True for either of the two table heading lines.
bool isTableHeading(std::string_view text) {
    return containsAll(text, {"Age", "Net Worth", "Accounts", "Liabilities"}) ||
           containsAll(text, {"Investment", "Retirement", "Equity", "Asset"});
}

/// Everything a numbered page draws with and where it has got to.
struct SchedulePage {
    QPainter& painter;
    const PrintSettings& settings;
    PrintableRect area;
    PageFonts fonts;
    ColumnStops stops;
    // The top of the next line; every draw through this struct moves it.
    int y = 0;

    int L() const { return fonts.lineHeight; }
    int u() const { return fonts.unit; }
    // Left-aligned from x to the area's right edge without clipping; y then moves by `advance`,
    // which is 0 for header lines.
    void textAt(int x, std::string_view text, int advance) {
        painter.drawText(QRect(x, y, area.right - x, L()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextExpandTabs,
                         QString::fromStdString(std::string(text)));
        y += advance;
    }
    /// A line of the account table; `text` is the line after its ten blanks.
    void tableLine(std::string_view line, std::string_view text) {
        // This heading gets a band two lines high. Only L follows it, so the next heading line
        // falls inside the same band.
        const bool firstHeading = contains(text, "Equity") || contains(text, "Asset");
        y += 3 * L() / 4;
        if (firstHeading || startsWithDigit(text)) {
            const int height = firstHeading ? 2 * L() + 10 : L() + 10;
            // The band runs from 12 pixels left of the area to 75 past its right edge, starting 5
            // pixels above the text. These are fixed device pixels, so on a finer device the band
            // reaches proportionally less far past the text.
            drawBand(painter,
                     QRect(area.left - 12, y - 5, area.right + 75 - (area.left - 12), height),
                     settings);
        }
        // The whole line, so that the heading's empty age cell keeps its column.
        drawPageRow(painter, QRect(area.left, y, area.width(), L()), stops, line,
                    CellStyle::FirstLeft, false);
        y += L();
        // Rows have 3L/4 above and below, so consecutive rows are 2.5L apart; with L 40, each row
        // band is 50 pixels high.
        if (!firstHeading)
            y += 3 * L() / 4;
    }
};

} // namespace

SchedulePagePainter::SchedulePagePainter(const PrintSettings& settings, WorkingDirectory dir)
    : m_settings(settings), m_dir(std::move(dir)) {}

bool SchedulePagePainter::paint(QPainter& painter, int page, int pageCount) const {
    return paintSheet(painter, [&] {
        if (page != 0)
            return paintNumberedPage(painter, page, pageCount);
        paintTitlePage(painter);
        return true;
    });
}

void SchedulePagePainter::paintTitlePage(QPainter& painter) const {
    const auto [margins, area, fonts] =
        pageFrame(m_settings, *painter.device(), PrintFamily::Schedule, ReportKind::NetWorth, true);
    const int L = fonts.lineHeight;
    // Four lines high rather than the report's five, since no name line follows.
    drawBand(painter, QRect(area.left, area.top + 3 * L, area.width(), 4 * L), m_settings);
    drawTitleLines(painter, area, fonts, m_settings.titles, {});
}

bool SchedulePagePainter::paintNumberedPage(QPainter& painter, int page, int pageCount) const {
    LineFile file(m_dir.file(schedulePageName(page)));
    if (!file.isOpen())
        return false;
    const PageFrame frame = pageFrame(m_settings, *painter.device(), PrintFamily::Schedule,
                                      ReportKind::NetWorth, false);
    // Named references, not structured bindings: the lambdas below capture them.
    const DeviceMargins& margins = frame.margins;
    const PrintableRect& area = frame.area;
    const PageFonts& fonts = frame.fonts;
    SchedulePage sheetPage{painter, m_settings, area, fonts, scheduleColumnStops(area, fonts.unit),
                           area.top};
    const int L = fonts.lineHeight;
    const int u = fonts.unit;
    const int marginLeft = margins[0];

    // Runs from 2 pixels left of the left margin to 70 past the area's right edge, four lines
    // high.
    drawBand(painter, QRect(marginLeft - 2, area.top, area.right + 70 - (marginLeft - 2), 4 * L),
             m_settings);
    // The left column's band is 7u wide and runs from below the header to the area bottom; after
    // page 1 it starts 2 pixels further left.
    const int bandLeft = page == 1 ? marginLeft : marginLeft - 2;
    drawBand(painter,
             QRect(bandLeft, area.top + 4 * L, marginLeft + 7 * u - bandLeft,
                   area.bottom - area.top - 4 * L),
             m_settings);
    painter.setFont(fonts.body);
    drawPageNumber(painter, page, pageCount);
    painter.setFont(fonts.title);
    // Page 1 centres its headers; later pages set them left at the area edge with advance 0, so y
    // is left at `top`.
    const auto header = [&](int top, const std::string& text) {
        if (page == 1)
            drawCentredLine(painter, (area.left + area.right) / 2, top,
                            QString::fromStdString(text));
        else
            sheetPage.y = top, sheetPage.textAt(area.left, text, 0);
    };
    header(area.top, "Financial Schedule");
    // Indexes entries 0 to 2 of pageHeader, so it must hold at least three.
    for (int i = 0; i < 3; ++i)
        header(area.top + (i + 1) * L, m_settings.titles.pageHeader[static_cast<std::size_t>(i)]);

    painter.setFont(fonts.body);
    sheetPage.y = area.top + 5 * L;
    for (std::string line; file.next(line) && !isEndMarker(line);) {
        // The scenario line is followed by one and a half lines of space.
        if (contains(line, "Financial Scenario")) {
            sheetPage.textAt(area.left + 2 * u, line, 3 * L / 2);
        } else if (isSectionLine(line)) {
            sheetPage.textAt(area.left + 2 * u, line, L);
        } else if (contains(line, "?BO") || contains(line, "-----")) {
            continue;
        } else if (contains(line, "?Bo")) {
            sheetPage.y += L / 2;
        } else {
            // Drops the ten leading columns. A shorter line gives empty text, which still takes a
            // plain line of height L.
            const std::string_view text =
                std::string_view(line).substr(std::min<std::size_t>(10, line.size()));
            // Plain text is indented 8u; rows and headings go to tableLine with the whole line, so
            // their cells stay aligned with the column stops.
            if (!startsWithDigit(text) && !isTableHeading(text))
                sheetPage.textAt(area.left + 8 * u, text, L);
            else
                sheetPage.tableLine(line, text);
        }
    }
    return true;
}

} // namespace azodiva
