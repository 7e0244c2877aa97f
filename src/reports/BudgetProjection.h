#pragma once

#include "model/WorkingDirectory.h"
#include "platform/Prompter.h"
#include "reports/ReportPrinter.h"

namespace azodiva {

inline constexpr std::string_view kBudgetPrintFile = "pbudout.tmp";

/// The budget projection from "pbudout.tmp" (written by the budget dialog's "Print Report"):
/// every item's yearly amount, grown each year by its inflation rate, and the yearly total,
/// from the budget's start age to its end age, in column groups of 8 columns. The pages are
/// handed to the printer as kind 11, titled with the budget's name. Returns the number of page
/// files written; 0 when a file cannot be opened (reported); 1, printing nothing, when the
/// file's item count is outside 1..30.
int printBudgetProjection(const WorkingDirectory& dir, Prompter& prompter, ReportPrinter& printer);

} // namespace azodiva
