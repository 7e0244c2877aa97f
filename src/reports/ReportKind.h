#pragma once

#include <string>
#include <string_view>

namespace azodiva {

/// Which report a set of page files holds: tells the report printer its title, column widths
/// and row style.
enum class ReportKind : int {
    NetWorth = 1,
    Incoming = 2,
    Outgoing = 3,
    Account = 4,
    Group = 5,
    IncomingEvents = 6,
    OutgoingEvents = 7,
    AccountFlow = 8,
    AgeIncoming = 9,
    AgeOutgoing = 10,
    BudgetProjection = 11,
    MortgageSchedule = 12,
    BudgetItems = 13,
};

/// The kind for a code from outside (a command, a stored setting); nothing outside 1..13.
bool isReportKind(int code);

/// The report's name on its title page: "Net Worth Report", ..., "Accounts Incoming Report --
/// Age 65" with `age` for the two age breakdowns, and the trimmed `heldTitle` (the budget's or
/// the mortgage's name) for kinds 11 to 13.
std::string reportName(ReportKind kind, int age = 0, std::string_view heldTitle = {});

} // namespace azodiva
