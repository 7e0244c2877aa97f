#pragma once

#include "reports/ReportKind.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

/// A printed sheet in device pixels: its full size and the margins kept free.
struct PageSize {
    int width = 0;  ///< horizontal resolution: pixels across the sheet
    int height = 0; ///< vertical resolution: pixels down the sheet
};

/// The margins in device pixels: left, top, right, bottom.
using DeviceMargins = std::array<int, 4>;

/// Where a page's drawing goes, in device pixels.
struct PrintableRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

/// The two families of printouts: report pages ("rpage%d") and the results schedule
/// ("page%d"), which starts 10 pixels further in.
enum class PrintFamily { Report, Schedule };

/// The printable rectangle of a sheet.
PrintableRect printableRect(PageSize page, const DeviceMargins& margins, PrintFamily family);

/// The width (average character width) and the height (character cell) of a font in pixels.
struct FontSize {
    int width = 0;
    int height = 0;
};

/// The body font of a printout: the space between the margins divided by the printout's
/// factors, so that a report's columns fill the width and its lines the height. `kind` is
/// ignored for the schedule.
FontSize bodyFontSize(PageSize page, const DeviceMargins& margins, PrintFamily family,
                      ReportKind kind);

/// Stops laid out for every page: each column starts where the one before it ends.
inline constexpr int kColumnStops = 12;

struct ColumnStops {
    std::array<int, kColumnStops> left{};
    std::array<int, kColumnStops> right{};
};

/// The columns of a report page across the printable width, `unit` being the title font's
/// character width: the age column 8 units wide and the others sharing the rest, or, for the
/// age breakdowns, the mortgage schedule and the budget item list, columns all alike.
ColumnStops reportColumnStops(ReportKind kind, const PrintableRect& area, int unit);

/// The schedule's columns: the age 6 units wide, then 11 columns sharing the rest by sevenths.
ColumnStops scheduleColumnStops(const PrintableRect& area, int unit);

/// The width of the outlined age band at the left of a report's body (0: none).
int ageBandWidth(ReportKind kind, int unit);

/// Where the column rules of a report page stand (x in device pixels).
std::vector<int> columnRuleXs(ReportKind kind, const ColumnStops& stops);

/// How the cells of a row are aligned.
enum class CellStyle {
    Centred = 0,      ///< headings centred, data right-aligned with the age left-aligned
    FirstLeft = 1,    ///< the first cell left-aligned one pixel in, the others right-aligned
    FirstCentred = 2, ///< data rows with a centred first cell; headings right-aligned
    AllRight = 4,     ///< every cell right-aligned on one line
    Mortgage = 12,    ///< headings centred above the rule, right-aligned with a blank below
    BudgetItems = 13, ///< as Mortgage, with cells 0, 2 and 3 centred below the rule
};

CellStyle cellStyle(ReportKind kind);

/// The row counter at the top of a report page's body (the heading counts for kinds 1 to 8).
int firstRowCounter(ReportKind kind);

/// Whether the row with this counter and text gets the band (and the box): every even row
/// that holds data, or any even row of the budget and mortgage pages; never for the age
/// breakdowns.
bool isBandedRow(ReportKind kind, int rowCounter, std::string_view line);

/// The title in the header band of numbered page `page` of a report.
std::string reportPageTitle(ReportKind kind, int page, int age, std::string_view heldTitle);

/// Whether that title is centred (page 1, and every page of kinds 11 to 13) or left-aligned.
bool isReportTitleCentred(ReportKind kind, int page);

/// The pages of a job in the order they go to the printer: pages `first` to `last`, each
/// copy through in turn when collated, else each page `copies` times before the next.
std::vector<int> printOrder(int first, int last, int copies, bool collate);

} // namespace azodiva
