/*
 * Computes the printed page layout from the device size, the margins and the report kind. The
 * printable rectangle and the body font are derived first. The column stops follow from the column
 * width chosen for each kind, and the rule positions, cell alignment, row banding, titles and page
 * order are then decided for each kind.
 */
#include "reports/PageGeometry.h"

#include "reports/PageFields.h"

#include <cstdint>
#include <cstdlib>

namespace azodiva {

namespace {

int code(ReportKind kind) {
    return static_cast<int>(kind);
}

bool isAgeBreakdown(ReportKind kind) {
    return kind == ReportKind::AgeIncoming || kind == ReportKind::AgeOutgoing;
}

// Kinds whose columns are all alike, without a wider age column.
bool hasEvenColumns(ReportKind kind) {
    return isAgeBreakdown(kind) || kind == ReportKind::MortgageSchedule ||
           kind == ReportKind::BudgetItems;
}

struct Factors {
    int widthDivisor;
    int heightDivisor;
};

// The usable width and height are divided by these numbers: 4600 pixels across at 118 give a
// character width of 38.
Factors fontFactors(PrintFamily family, ReportKind kind) {
    if (family == PrintFamily::Schedule)
        return {118, 63};
    switch (kind) {
    case ReportKind::NetWorth:
    case ReportKind::Incoming:
        return {118, 55};
    case ReportKind::Account:
    case ReportKind::Group:
    case ReportKind::AccountFlow:
        return {250, 55};
    case ReportKind::BudgetProjection:
    case ReportKind::BudgetItems:
        return {120, 55};
    case ReportKind::MortgageSchedule:
        return {160, 55};
    default: // 3, 6, 7, 9, 10
        return {103, 55};
    }
}

int evenColumnWidth(ReportKind kind, int width, int unit) {
    // rest is the width left once an age column of 8 units is taken off: 4600 wide with a unit of
    // 40 leaves 4280, and the default kind splits that into columns of 611.
    const int rest = width - 8 * unit;
    switch (kind) {
    case ReportKind::Outgoing:
    case ReportKind::BudgetItems:
        return rest / 6;
    case ReportKind::Account:
    case ReportKind::Group:
    case ReportKind::AccountFlow:
        return rest / 10;
    case ReportKind::AgeIncoming:
    case ReportKind::AgeOutgoing:
        return width / 3;
    case ReportKind::BudgetProjection:
        return rest / 8;
    case ReportKind::MortgageSchedule:
        return width / 10;
    default: // 1, 2, 6, 7
        return rest / 7;
    }
}

// Each column starts at the right edge of the one before it: left 100 with widths 320 and 611
// gives 100 to 420, then 420 to 1031.
ColumnStops layColumns(int left, int firstWidth, int width) {
    ColumnStops stops;
    int edge = left;
    for (int c = 0; c < kColumnStops; ++c) {
        stops.left[static_cast<std::size_t>(c)] = edge;
        edge += c == 0 ? firstWidth : width;
        stops.right[static_cast<std::size_t>(c)] = edge;
    }
    return stops;
}

int ruledColumnCount(ReportKind kind) {
    switch (kind) {
    case ReportKind::Outgoing:
    case ReportKind::BudgetItems:
        return 7;
    case ReportKind::Account:
    case ReportKind::Group:
    case ReportKind::AccountFlow:
    case ReportKind::MortgageSchedule:
        return 11;
    case ReportKind::AgeIncoming:
    case ReportKind::AgeOutgoing:
        return 1;
    case ReportKind::BudgetProjection:
        return 9;
    default:
        return 8;
    }
}

} // namespace

PrintableRect printableRect(PageSize page, const DeviceMargins& margins, PrintFamily family) {
    const int indent = family == PrintFamily::Schedule ? 10 : 0;
    return {margins[0] + indent, margins[1], page.width - margins[2], page.height - margins[3]};
}

FontSize bodyFontSize(PageSize page, const DeviceMargins& margins, PrintFamily family,
                      ReportKind kind) {
    const Factors factors = fontFactors(family, kind);
    // The differences are worked out in 64 bits and narrowed only after dividing.
    const std::int64_t across = std::int64_t{page.width} - margins[0] - margins[2];
    const std::int64_t down = std::int64_t{page.height} - margins[1] - margins[3];
    return {static_cast<int>(across / factors.widthDivisor),
            static_cast<int>(down / factors.heightDivisor)};
}

ColumnStops reportColumnStops(ReportKind kind, const PrintableRect& area, int unit) {
    const int width = evenColumnWidth(kind, area.width(), unit);
    // Kinds with even columns reuse the shared width for the first column; the others give it 8
    // units.
    return layColumns(area.left, hasEvenColumns(kind) ? width : 8 * unit, width);
}

ColumnStops scheduleColumnStops(const PrintableRect& area, int unit) {
    // The absolute value keeps the width positive when the area is narrower than six units.
    return layColumns(area.left, 6 * unit, std::abs(area.width() - 6 * unit) / 7);
}

int ageBandWidth(ReportKind kind, int unit) {
    return hasEvenColumns(kind) ? 0 : 9 * unit;
}

std::vector<int> columnRuleXs(ReportKind kind, const ColumnStops& stops) {
    std::vector<int> xs;
    const int count = ruledColumnCount(kind);
    if (isAgeBreakdown(kind))
        return xs;
    // These kinds rule 2 pixels to the left of columns 1 to count - 2: nine rules for the mortgage
    // schedule and five for the budget items.
    if (kind == ReportKind::MortgageSchedule || kind == ReportKind::BudgetItems) {
        for (int c = 1; c <= count - 2; ++c)
            xs.push_back(stops.left[static_cast<std::size_t>(c)] - 2);
        return xs;
    }
    // The other kinds rule 3 pixels to the right of columns 2 to count - 1, which for the default
    // count of 8 is six rules.
    for (int c = 2; c <= count - 1; ++c)
        xs.push_back(stops.left[static_cast<std::size_t>(c)] + 3);
    return xs;
}

CellStyle cellStyle(ReportKind kind) {
    switch (kind) {
    case ReportKind::AccountFlow:
        return CellStyle::FirstCentred;
    case ReportKind::AgeIncoming:
    case ReportKind::AgeOutgoing:
        return CellStyle::AllRight;
    case ReportKind::MortgageSchedule:
        return CellStyle::Mortgage;
    case ReportKind::BudgetItems:
        return CellStyle::BudgetItems;
    default:
        return CellStyle::Centred;
    }
}

int firstRowCounter(ReportKind kind) {
    // Kinds up to 8 start at 0, so their heading row counts as an even row.
    return code(kind) <= 8 ? 0 : 1;
}

bool isBandedRow(ReportKind kind, int rowCounter, std::string_view line) {
    if (isAgeBreakdown(kind) || rowCounter % 2 != 0)
        return false;
    // For kinds above 10, any even row gets the band, heading or not.
    return isDataLine(line) || code(kind) > 10;
}

std::string reportPageTitle(ReportKind kind, int page, int age, std::string_view heldTitle) {
    switch (kind) {
    case ReportKind::NetWorth:
    case ReportKind::Incoming:
    case ReportKind::Outgoing:
        // Pages after the first prefix the name with a blank.
        return (page == 1 ? "" : " ") + reportName(kind);
    case ReportKind::Account:
        return " Accounts";
    case ReportKind::Group:
        return " Groups";
    default:
        return reportName(kind, age, heldTitle);
    }
}

bool isReportTitleCentred(ReportKind kind, int page) {
    return page == 1 || code(kind) >= 11;
}

// For pages 1 to 3 and two copies, collated gives 1,2,3,1,2,3 and uncollated gives 1,1,2,2,3,3.
// The result is empty when copies is 0 or less, or when last is below first.
std::vector<int> printOrder(int first, int last, int copies, bool collate) {
    std::vector<int> pages;
    if (collate) {
        for (int copy = 0; copy < copies; ++copy)
            for (int p = first; p <= last; ++p)
                pages.push_back(p);
    } else {
        for (int p = first; p <= last; ++p)
            for (int copy = 0; copy < copies; ++copy)
                pages.push_back(p);
    }
    return pages;
}

} // namespace azodiva
