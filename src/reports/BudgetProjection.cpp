/*
 * Turns the budget print file into report pages. readProjection reads the item count, the name,
 * the age range and each item's yearly amount and rate. printBudgetProjection then writes one page
 * run per group of up to eight columns, with a row per age in each run. An item's running amount
 * is printed and then grown, and the per-age totals gathered across the groups fill the Total
 * column, which is the last column of the last group.
 */
#include "reports/BudgetProjection.h"

#include "model/ScenarioBlocks.h"
#include "reports/LineFile.h"
#include "reports/PageFields.h"
#include "reports/PageWriter.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <optional>

namespace azodiva {

namespace {

// Columns to a group: the items, then the Total column in the last group.
constexpr int kBudgetColumns = 8;
// An age field of the budget dialog holds three characters.
constexpr int kLowestStartAge = -99;

struct BudgetItem {
    std::string name;
    float running = 0; ///< this age's amount, grown by the rate after each age
    float rate = 0;
};

struct Projection {
    std::string name;
    int startAge = 0;
    int endAge = 0;
    std::vector<BudgetItem> items;
};

int readAge(LineFile& in) {
    std::string line;
    in.next(line);
    return readIntegerText(line);
}

/// The file's budget; nothing when its item count is out of range.
std::optional<Projection> readProjection(LineFile& in) {
    std::string line;
    in.next(line);
    const int count = readIntegerText(line);
    // A count below 1 or above kMaxBudgetItems rejects the whole file, and the caller prints
    // nothing.
    if (count < 1 || count > kMaxBudgetItems)
        return std::nullopt;
    Projection budget;
    in.next(budget.name);
    // Start ages below -99 are raised to it, so a read of -150 becomes -99.
    budget.startAge = std::max(readAge(in), kLowestStartAge);
    budget.endAge = readAge(in);
    if (budget.endAge > 120)
        budget.endAge = 119;
    if (budget.startAge < 1)
        budget.endAge = 1;
    // Reading stops at kMaxBudgetItems items or at the end marker; lines with fewer than three
    // fields are skipped and not counted.
    while (static_cast<int>(budget.items.size()) < kMaxBudgetItems && in.nextBeforeEnd(line)) {
        const auto fields = splitFields(line);
        if (fields.size() < 3)
            continue;
        const float amount = fieldNumber(fields[1]);
        // A third field of 1 multiplies the amount by 12 (100 becomes 1200); any other value keeps
        // it.
        const float yearly = readIntegerText(fields[2]) == 1 ? amount * 12 : amount;
        // The rate is a percentage taken from the fifth field, or 0 when the line is shorter.
        const float rate = fields.size() >= 5 ? fieldNumber(fields[4]) : 0.0f;
        budget.items.push_back({fields[0], yearly, rate});
    }
    return budget;
}

} // namespace

int printBudgetProjection(const WorkingDirectory& dir, Prompter& prompter, ReportPrinter& printer) {
    LineFile in(dir.file(kBudgetPrintFile));
    if (!in.isOpen()) {
        prompter.error("Cannot open temporary print file - pbudout.tmp", "FILE OPEN ERROR");
        return 0;
    }
    std::optional<Projection> budget = readProjection(in);
    if (!budget)
        return 1;

    // There is one column per item plus Total: 10 items give 11 columns, grouped as 0 to 7 and 8
    // to 10.
    const int columns = static_cast<int>(budget->items.size()) + 1;
    const int ages = std::max(budget->endAge - budget->startAge + 1, 0);
    // Totals outlive each group, so when the last group reaches Total, every item of that age has
    // already been added.
    std::vector<float> totals(static_cast<std::size_t>(ages), 0.0f);
    int currentPage = 1;
    for (int first = 0; first < columns; first += kBudgetColumns) {
        const int end = std::min(first + kBudgetColumns, columns);
        std::string heading = "Age\t";
        for (int c = first; c < end; ++c)
            heading += c < columns - 1 ? budget->items[static_cast<std::size_t>(c)].name + "\t"
                                       : std::string("Total\t");
        PageWriter pages(dir, PageVariant::Print, currentPage, prompter);
        pages.setScheduleHeading(heading + "\n");
        if (!pages.startPage())
            return 0;
        for (int a = 0; a < ages; ++a) {
            if (!pages.breakIfFull())
                return 0;
            float& total = totals[static_cast<std::size_t>(a)];
            std::string row = formatText("%5.1f\t", static_cast<double>(budget->startAge + a));
            for (int c = first; c < end; ++c) {
                if (c == columns - 1) {
                    row += formatText("%13.2f\t", printable(total));
                    continue;
                }
                BudgetItem& item = budget->items[static_cast<std::size_t>(c)];
                row += formatText("%13.2f\t", printable(item.running));
                total += item.running;
                // Each item sits in one group only, so it grows once per age: 1200 at rate 3
                // becomes 1236 on the next row.
                item.running = static_cast<float>(item.running + item.running * item.rate * 0.01);
            }
            pages.writeRow(row + "\n");
        }
        pages.finish();
        ++currentPage;
    }
    const int pageCount = currentPage - 1;
    printer.printReportPages({pageCount, ReportKind::BudgetProjection, 0, budget->name});
    return pageCount;
}

} // namespace azodiva
