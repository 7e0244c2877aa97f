#pragma once

#include "reports/PageWriter.h"
#include "reports/ReportSources.h"

#include <optional>
#include <string>
#include <vector>

namespace azodiva {

enum class EventDirection { Incoming = 0, Outgoing = 1 };

/// Event names to a column group of a printed events report.
inline constexpr int kEventColumns = 7;

/// The most distinct names an events report keeps: every event slot's name and the eight
/// names of the year totals. Only a damaged line file holds more; the rest are left out.
inline constexpr int kMaxEventNames = 158;

/// The event names of one direction in "tmpfile.tmp", in order of first appearance: a name is
/// taken at its first line with that direction's code and an amount above 0. Names keep their
/// trailing blank. Nothing when the file cannot be read (reported).
std::optional<std::vector<std::string>> eventColumnNames(const ReportSources& sources,
                                                         EventDirection direction);

/// The amounts of each event by age, one column per event name of the direction (the year
/// totals and "Total Incoming Events" or "Total Outgoing Events" among them). Writes
/// "tmpfile.tmp" first. The print variant writes column groups of 7 names. Returns the number
/// of page files written, 0 when a file cannot be opened (reported).
int buildEventsReport(const ReportSources& sources, EventDirection direction, PageVariant variant);

/// One column group: names[first] to names[end - 1], from page `currentPage` on, with a row for
/// every age of "tmpfile.tmp" ("0.00" for an event without a line at that age). Returns the last
/// page number written, 0 on failure (reported).
int buildEventsReportColumns(const ReportSources& sources, int first, int end,
                             const std::vector<std::string>& names, PageVariant variant,
                             int& currentPage);

} // namespace azodiva
