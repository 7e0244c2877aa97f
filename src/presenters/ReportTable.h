#pragma once

#include "model/WorkingDirectory.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

/// The report viewer's table: the screen page "spage1" as column headings and rows.
struct ReportTable {
    /// The heading line's fields, trimmed, at most 51 characters each.
    std::vector<std::string> headings;
    /// Each data line's fields in file order; the first is the row's label (its trailing blank
    /// kept, as every field's).
    std::vector<std::vector<std::string>> rows;
};

/// Reads "spage1" up to its end marker. Nothing when it cannot be opened.
std::optional<ReportTable> readReportTable(const WorkingDirectory& dir);

/// The viewer's title for a Reports command (891 "Net Worth Report", ..., 894 "Accounts
/// Report"); empty for any other command.
std::string reportViewerTitle(int command);

/// The age that titles the breakdown of a row: the whole number before the label's first
/// ".", "I" or "O" (" 65.0-I " gives 65).
int ageOfLabel(std::string_view label);

/// The samples a column must be wide enough for: the age column's and the amounts'.
inline constexpr std::string_view kAgeSample = "99999";
inline constexpr std::string_view kAmountSample = "999999999.0";

} // namespace azodiva
