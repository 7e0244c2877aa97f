#pragma once

#include "reports/ReportKind.h"

#include <string>

namespace azodiva {

/// A request to print the page files "rpage1" to "rpage<pageCount>" of the working directory,
/// after a title page.
struct ReportPrint {
    int pageCount = 0;
    ReportKind kind = ReportKind::NetWorth;
    /// The selected age of the two age breakdowns.
    int age = 0;
    /// The budget's or the mortgage's name that titles kinds 11 to 13.
    std::string title;
};

/// Puts report pages on paper. Abstract so that the window prints with the desktop's printer,
/// while the command-line tool and tests record the requests; the page builders only hand over
/// what they wrote.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    /// Prints the pages. REQUIRES: pageCount >= 1 and the page files written. Returns false
    /// when the print was cancelled or a page could not be printed (reported by the printer).
    virtual bool printReportPages(const ReportPrint& print) = 0;
};

} // namespace azodiva
