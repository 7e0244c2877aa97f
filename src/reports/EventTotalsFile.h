#pragma once

#include "model/WorkingDirectory.h"
#include "platform/Prompter.h"

#include <string_view>

namespace azodiva {

inline constexpr std::string_view kEventTotalsFile = "tmpfile.tmp";

/// Writes "tmpfile.tmp": the lines of "bigfile.tmp", each whole age headed by two lines with
/// the age's sums of incoming (code 2) and outgoing (code 6) amounts, named "Total Incoming
/// Events" and "Total Outgoing Events". False when a file cannot be opened (reported).
bool buildEventTotalsFile(const WorkingDirectory& dir, Prompter& prompter);

} // namespace azodiva
