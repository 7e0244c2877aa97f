#pragma once

#include "reports/PageWriter.h"
#include "reports/ReportSources.h"

namespace azodiva {

/// The Accounts/Incoming/Outgoing report from "infile.tmp" and "outfile.tmp": for every whole
/// age, a row of the money that entered each account ("65.0-I") and a row of the money that
/// left it ("65.0-O"), with a Total column in the last column group. The screen variant has one
/// column per account; the print variant column groups of 10 accounts, 26 ages to a page.
///
/// Every line of the two files counts, however many there are; ages outside 0..120 are left
/// out. A name count outside 1..50 on the first line of "infile.tmp", or no names, gives one
/// page with the heading alone. Returns the number of page files written, 0 when a file cannot
/// be opened (reported).
int buildAccountFlowReport(const ReportSources& sources, PageVariant variant);

} // namespace azodiva
