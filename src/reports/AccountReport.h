#pragma once

#include "reports/PageWriter.h"
#include "reports/ReportSources.h"

namespace azodiva {

/// Accounts to a column group of the printed Account and Accounts/Incoming/Outgoing reports.
inline constexpr int kAccountColumns = 10;

/// Each account's value at the start of every year of the run. The screen variant has one
/// column per account; the print variant writes column groups of 10 accounts, each over as
/// many pages as its rows need. Returns the number of page files written, 0 when a page cannot
/// be opened (reported, except for the first page).
int buildAccountReport(const ReportSources& sources, PageVariant variant);

/// One column group: the accounts `first` to `last` (inclusive, positions in the run's order),
/// from page `currentPage` on. Returns the last page number written, 0 on failure.
int buildAccountReportColumns(const ReportSources& sources, int first, int last,
                              PageVariant variant, int& currentPage);

} // namespace azodiva
