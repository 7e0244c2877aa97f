#pragma once

#include "reports/PageWriter.h"
#include "reports/ReportSources.h"

namespace azodiva {

/// The accounts' values of every year summed by group, one column per group with a name of at
/// least two characters. Returns the number of page files written, 0 when a page cannot be
/// opened (reported, except for the first page).
int buildGroupReport(const ReportSources& sources, PageVariant variant);

} // namespace azodiva
