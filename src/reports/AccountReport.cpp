/*
 * Builds the account value report. buildAccountReport chooses the column groups, and
 * buildAccountReportColumns writes one group's pages through writeYearPages with one row per year.
 * The page number passes by reference through every group, so each print group starts after the
 * previous one's pages.
 */
#include "reports/AccountReport.h"

#include "reports/YearPages.h"
#include "text/FormatText.h"

#include <algorithm>

namespace azodiva {

int buildAccountReport(const ReportSources& sources, PageVariant variant) {
    int currentPage = 1;
    const int count = sources.accountCount();
    // The screen variant writes a single group holding every account.
    if (variant == PageVariant::Screen)
        return buildAccountReportColumns(sources, 0, count - 1, variant, currentPage);
    for (int first = 0; first < count; first += kAccountColumns) {
        const int last = std::min(first + kAccountColumns, count) - 1;
        if (buildAccountReportColumns(sources, first, last, variant, currentPage) == 0)
            return 0;
        ++currentPage;
    }
    return currentPage - 1;
}

int buildAccountReportColumns(const ReportSources& sources, int first, int last,
                              PageVariant variant, int& currentPage) {
    // The bounds are clamped to the run's accounts; with no accounts last becomes -1 and the
    // heading has only the age column.
    first = std::max(first, 0);
    last = std::min(last, sources.accountCount() - 1);
    std::string heading = " Age\t";
    for (int i = first; i <= last; ++i)
        heading += std::string(sources.tables.accountName(i)) + "\t";
    heading += "\n";

    // Each year's row is its age cell followed by each account's value at that year.
    return writeYearPages(sources, variant, currentPage, std::move(heading), 6, [&](int year) {
        const auto& values = sources.tables.accountValues[static_cast<std::size_t>(year)];
        std::string row = ageCell(sources, year);
        for (int i = first; i <= last; ++i)
            row += formatText("%13.2f\t", printable(values[static_cast<std::size_t>(i)]));
        return row + "\n";
    });
}

} // namespace azodiva
