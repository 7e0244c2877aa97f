/*
 * Drives a PageWriter over the run's years: it sets the heading, opens the first page, then checks
 * for a page break before each row. A failed open or break ends the report with 0. ageCell formats
 * the shared first cell of per-year rows.
 */
#include "reports/YearPages.h"

#include "text/FormatText.h"

namespace azodiva {

int writeYearPages(const ReportSources& sources, PageVariant variant, int& currentPage,
                   std::string heading, int topCount,
                   const std::function<std::string(int year)>& row) {
    PageWriter pages(sources.workDir, variant, currentPage, sources.prompter);
    pages.setHeading(std::move(heading), topCount, topCount);
    if (!pages.startPage())
        return 0;
    for (int year = 0; year < sources.yearCount(); ++year) {
        if (!pages.breakIfFull())
            return 0;
        pages.writeRow(row(year));
    }
    pages.finish();
    return currentPage;
}

std::string ageCell(const ReportSources& sources, int year) {
    return formatText("%5.1f\t",
                      printable(sources.tables.years[static_cast<std::size_t>(year)].age));
}

} // namespace azodiva
