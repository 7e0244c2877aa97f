#pragma once

#include "reports/PageWriter.h"
#include "reports/ReportSources.h"

namespace azodiva {

/// The three reports of the year summaries: 1 Net Worth, 2 Incoming, 3 Outgoing.
enum class SummaryKind { NetWorth = 1, Incoming = 2, Outgoing = 3 };

/// Writes the report's pages, one row per year of the run. Returns the number of page files
/// written; 0 when the run has no years (the one page holds the heading) or a page cannot be
/// opened (reported, except for the first page).
int buildSummaryReport(const ReportSources& sources, SummaryKind kind, PageVariant variant);

} // namespace azodiva
