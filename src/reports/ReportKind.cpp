/*
 * Maps report kinds to their title-page names and checks codes from outside against the kinds'
 * range.
 */
#include "reports/ReportKind.h"

#include "engine/TextFile.h"
#include "reports/PageFields.h"
#include "text/FormatText.h"

#include <array>

namespace azodiva {

namespace {

constexpr std::array<std::string_view, 8> kResultReportNames = {
    "Net Worth Report",       "Incoming Report",
    "Outgoing Report",        "Account Report",
    "Group Report",           "Incoming Events Report",
    "Outgoing Events Report", "Accounts/Incoming/Outgoing Report",
};

} // namespace

bool isReportKind(int code) {
    return code >= 1 && code <= 13;
}

std::string reportName(ReportKind kind, int age, std::string_view heldTitle) {
    const int code = static_cast<int>(kind);
    // Kinds 1 to 8 index the fixed name table: code 4 gives "Account Report".
    if (code >= 1 && code <= 8)
        return std::string(kResultReportNames[static_cast<std::size_t>(code - 1)]);
    if (kind == ReportKind::AgeIncoming)
        return formatText("Accounts Incoming Report -- Age %d", age);
    if (kind == ReportKind::AgeOutgoing)
        return formatText("Accounts Outgoing Report -- Age %d", age);
    // Kinds 11 to 13, and any code not caught above, take the held title, trimmed.
    return trimField(heldTitle);
}

} // namespace azodiva
