#pragma once

#include "model/WorkingDirectory.h"
#include "platform/Prompter.h"
#include "reports/ReportPrinter.h"

#include <string_view>

namespace azodiva {

/// The mortgage schedule from "psched.tmp" (written by the mortgage schedule window): its
/// first 10 columns, one row per schedule line. The pages are handed to the printer as kind
/// 12, titled with `mortgageName`. Returns the number of page files written, 0 when a file
/// cannot be opened (reported).
int printMortgageSchedule(const WorkingDirectory& dir, Prompter& prompter, ReportPrinter& printer,
                          std::string_view mortgageName);

} // namespace azodiva
