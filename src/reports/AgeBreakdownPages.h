#pragma once

#include "reports/ReportPrinter.h"
#include "reports/ReportSources.h"

#include <string_view>

namespace azodiva {

/// One age of the Accounts/Incoming/Outgoing report, from its screen page "spage1": `label` is
/// the first field of one of its rows ("65.0-I" or "65.0-O", blanks allowed). Writes "rpage1",
/// the row's amounts by account type with a subtotal per type, and "rpage2", the same by group
/// with a subtotal per group; both end with the total. The page's Total column is left out.
/// Returns 2, or 0 when a file cannot be opened (reported).
int buildAgeBreakdownPages(const ReportSources& sources, std::string_view label);

/// What a print of the two pages asks the printer for: kind 9 for an incoming row, 10 for an
/// outgoing one, with the row's age.
ReportPrint ageBreakdownPrint(std::string_view label);

} // namespace azodiva
