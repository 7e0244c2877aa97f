/*
 * Formats a budget's items as a tab-separated page and, for printing, writes that page to "rpage1"
 * and asks the report printer for it.
 */
#include "reports/BudgetItemsPage.h"

#include "model/BudgetEditing.h"
#include "model/FileIo.h"
#include "model/FixedText.h"
#include "text/FormatText.h"

#include <algorithm>

namespace azodiva {

namespace {

// Item names longer than 20 characters are cut to 20.
constexpr std::size_t kItemNameChars = 20;

const char* mark(std::int16_t flag) {
    // Only a flag of exactly 1 gives the X; any other value leaves a blank.
    return flag == 1 ? "X\t" : " \t";
}

} // namespace

std::string budgetItemsPageText(const Budget& budget) {
    std::string text = "Name\tAmount \tMonth\tTrack\tInflation Rate \tYearly Amount\n"
                       "------------------------\n";
    float total = 0;
    // The stored count is clamped to 0..kMaxBudgetItems so the fixed item arrays are never read
    // past their end.
    const int count = std::clamp<int>(budget.itemCount, 0, kMaxBudgetItems);
    for (int i = 0; i < count; ++i) {
        const std::string_view name = fieldText(budget.itemName[i]);
        const std::string cut(name.substr(0, std::min(name.size(), kItemNameChars)));
        const float amount = budget.itemAmount[i];
        // The total adds these yearly amounts, not the amounts as entered.
        const float yearly = budgetItemYearlyAmount(budget, i);
        text += formatText("%s\t%13.2f \t", cut.c_str(), printable(amount));
        text += mark(budget.itemMonthly[i]);
        text += mark(budget.itemTrack[i]);
        text += formatText("%8.3f \t%13.2f \n", printable(budget.itemInflationRate[i]),
                           printable(yearly));
        total += yearly;
    }
    text += formatText("\t\t\t\tTotal\t%13.2f\n", printable(total));
    // The end marker gets no newline after it.
    return text + "Dooone";
}

bool printBudgetItems(const Budget& budget, const WorkingDirectory& dir, Prompter& prompter,
                      ReportPrinter& printer) {
    if (!replaceFile(dir.file("rpage1"), budgetItemsPageText(budget), LinkTarget::Replace)) {
        prompter.error("Cannot open the budget output file rpage1.", "File Open Error");
        return false;
    }
    // One page of the budget items kind, titled with the budget's name.
    return printer.printReportPages(
        {1, ReportKind::BudgetItems, 0, std::string(fieldText(budget.name))});
}

} // namespace azodiva
