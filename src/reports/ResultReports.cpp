/*
 * Routes a result-report kind to its page builder. For printing, it builds the print variant and
 * passes the page count and the kind to the printer.
 */
#include "reports/ResultReports.h"

#include "reports/AccountFlowReport.h"
#include "reports/AccountReport.h"
#include "reports/EventsReport.h"
#include "reports/GroupReport.h"
#include "reports/SummaryReport.h"

namespace azodiva {

int buildResultReport(const ReportSources& sources, ReportKind kind, PageVariant variant) {
    switch (kind) {
    case ReportKind::NetWorth:
        return buildSummaryReport(sources, SummaryKind::NetWorth, variant);
    case ReportKind::Incoming:
        return buildSummaryReport(sources, SummaryKind::Incoming, variant);
    case ReportKind::Outgoing:
        return buildSummaryReport(sources, SummaryKind::Outgoing, variant);
    case ReportKind::Account:
        return buildAccountReport(sources, variant);
    case ReportKind::Group:
        return buildGroupReport(sources, variant);
    case ReportKind::IncomingEvents:
        return buildEventsReport(sources, EventDirection::Incoming, variant);
    case ReportKind::OutgoingEvents:
        return buildEventsReport(sources, EventDirection::Outgoing, variant);
    case ReportKind::AccountFlow:
        return buildAccountFlowReport(sources, variant);
    // Kinds 9 to 13 have no builder here, so they write no pages and yield 0.
    default:
        return 0;
    }
}

int printResultReport(const ReportSources& sources, ReportKind kind, ReportPrinter& printer) {
    const int pages = buildResultReport(sources, kind, PageVariant::Print);
    // Nothing is sent when no page was written. The age and the title are left empty, since kinds
    // 1 to 8 use neither. The printer's result does not change the returned count.
    if (pages >= 1)
        printer.printReportPages({pages, kind, 0, {}});
    return pages;
}

} // namespace azodiva
