#pragma once

#include "reports/ReportKind.h"

#include <map>
#include <string>

namespace azodiva {

/// The reports of the Reports menu by their command-line names.
inline const std::map<std::string, ReportKind> kReportNames{
    {"net-worth", ReportKind::NetWorth},
    {"incoming", ReportKind::Incoming},
    {"outgoing", ReportKind::Outgoing},
    {"account", ReportKind::Account},
    {"group", ReportKind::Group},
    {"incoming-events", ReportKind::IncomingEvents},
    {"outgoing-events", ReportKind::OutgoingEvents},
    {"account-flow", ReportKind::AccountFlow},
};

} // namespace azodiva
