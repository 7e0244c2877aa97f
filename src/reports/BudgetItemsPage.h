#pragma once

#include "model/ScenarioBlocks.h"
#include "model/WorkingDirectory.h"
#include "platform/Prompter.h"
#include "reports/ReportPrinter.h"

#include <string>

namespace azodiva {

/// The budget dialog's item list as the print page "rpage1": a heading, a rule, one row per
/// item (name, amount as entered, "X" for monthly and tracked items, inflation rate, yearly
/// amount) and the total of the yearly amounts, ending with "Dooone".
std::string budgetItemsPageText(const Budget& budget);

/// Writes "rpage1" and hands it to the printer as one page of kind 13 titled with the budget's
/// name. False when the page cannot be written ("Cannot open the budget output file rpage1.")
/// or the print failed.
bool printBudgetItems(const Budget& budget, const WorkingDirectory& dir, Prompter& prompter,
                      ReportPrinter& printer);

} // namespace azodiva
