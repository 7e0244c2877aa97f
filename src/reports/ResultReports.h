#pragma once

#include "reports/PageWriter.h"
#include "reports/ReportKind.h"
#include "reports/ReportPrinter.h"
#include "reports/ReportSources.h"

namespace azodiva {

/// Builds one of the reports of the last run (kinds 1 to 8) in the variant. Returns the number
/// of page files written, 0 when there is nothing to show or a file cannot be opened (reported),
/// and 0 for any other kind.
int buildResultReport(const ReportSources& sources, ReportKind kind, PageVariant variant);

/// The viewer's Print button: builds the print variant and, when it wrote a page, hands the
/// pages to the printer. Returns the page count.
int printResultReport(const ReportSources& sources, ReportKind kind, ReportPrinter& printer);

} // namespace azodiva
