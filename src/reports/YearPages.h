#pragma once

#include "reports/PageWriter.h"
#include "reports/ReportSources.h"

#include <functional>
#include <string>

namespace azodiva {

/// Writes the pages of a report with one row per year of the run, from page `currentPage` on:
/// `heading` on every page, whose counter starts at `topCount`, then `row(year)` for each year
/// (an index into the tables), then "Dooooone". Returns the last page number written, 0 when
/// a page cannot be opened (reported, except for the report's first page).
int writeYearPages(const ReportSources& sources, PageVariant variant, int& currentPage,
                   std::string heading, int topCount,
                   const std::function<std::string(int year)>& row);

/// "%5.1f\t" with the age of year `year`: the first cell of the Account and Group reports' rows.
std::string ageCell(const ReportSources& sources, int year);

} // namespace azodiva
