/*
 * Maps command ids to the report kind or results-export form they produce. An empty answer lets
 * CommandHandler::dispatch fall through to its next branch.
 */
#include "presenters/CommandOutputs.h"

#include "presenters/CommandId.h"

namespace azodiva {

std::optional<ReportKind> reportOfCommand(int command) {
    switch (command) {
    case CmdNetWorthReport:
        return ReportKind::NetWorth;
    case CmdIncomingReport:
        return ReportKind::Incoming;
    case CmdOutgoingReport:
        return ReportKind::Outgoing;
    case CmdAccountReport:
        return ReportKind::Account;
    case CmdGroupReport:
        return ReportKind::Group;
    case CmdIncomingEventsReport:
        return ReportKind::IncomingEvents;
    case CmdOutgoingEventsReport:
        return ReportKind::OutgoingEvents;
    case CmdAccountsFlowReport:
        return ReportKind::AccountFlow;
    // Any other command, the export commands included, yields no report.
    default:
        return std::nullopt;
    }
}

std::optional<ExportMode> exportModeOfCommand(int command) {
    if (command == CmdExportTabFile)
        return ExportMode::Tab;
    if (command == CmdExportCsvFile)
        return ExportMode::Comma;
    return std::nullopt;
}

} // namespace azodiva
