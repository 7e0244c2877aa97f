/*
 * Prints the mortgage schedule file. Its first line gives the column names, and each following
 * line up to the end marker becomes a row of exactly ten numbers; missing numbers print as 0.00
 * and any beyond ten are dropped. The pages are then handed to the printer.
 */
#include "reports/MortgageSchedulePages.h"

#include "engine/MortgageSchedule.h"
#include "reports/LineFile.h"
#include "reports/PageFields.h"
#include "reports/PageWriter.h"
#include "text/FormatText.h"

namespace azodiva {

namespace {

constexpr std::size_t kScheduleColumns = 10;
// Characters a column name of the schedule file holds.
constexpr std::size_t kColumnNameWidth = 30;

} // namespace

int printMortgageSchedule(const WorkingDirectory& dir, Prompter& prompter, ReportPrinter& printer,
                          std::string_view mortgageName) {
    LineFile in(dir.file(kMortgageScheduleFile));
    if (!in.isOpen()) {
        prompter.error("Cannot open temporary print file - psched.tmp", "FILE OPEN ERROR");
        return 0;
    }
    std::string line;
    // If the file is empty, line stays empty, so the heading is empty and no rows follow.
    in.next(line);
    std::string heading;
    const auto names = splitFields(line);
    for (std::size_t i = 0; i < names.size() && i < kScheduleColumns; ++i)
        heading += names[i].substr(0, kColumnNameWidth) + "\t";

    int currentPage = 1;
    PageWriter pages(dir, PageVariant::Print, currentPage, prompter);
    pages.setScheduleHeading(heading + "\n");
    if (!pages.startPage())
        return 0;
    while (in.nextBeforeEnd(line)) {
        if (!pages.breakIfFull())
            return 0;
        const auto numbers = splitFields(line);
        std::string row;
        for (std::size_t i = 0; i < kScheduleColumns; ++i)
            row += formatText("%13.2f\t",
                              printable(i < numbers.size() ? fieldNumber(numbers[i]) : 0.0f));
        pages.writeRow(row + "\n");
    }
    pages.finish();
    printer.printReportPages(
        {currentPage, ReportKind::MortgageSchedule, 0, std::string(mortgageName)});
    return currentPage;
}

} // namespace azodiva
