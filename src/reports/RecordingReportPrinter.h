#pragma once

#include "reports/ReportPrinter.h"

#include <vector>

namespace azodiva {

/// A ReportPrinter for tests and the command-line tool: records every request and prints
/// nothing.
class RecordingReportPrinter : public ReportPrinter {
public:
    bool printReportPages(const ReportPrint& print) override {
        m_requests.push_back(print);
        return true;
    }
    const std::vector<ReportPrint>& requests() const { return m_requests; }

private:
    std::vector<ReportPrint> m_requests;
};

} // namespace azodiva
