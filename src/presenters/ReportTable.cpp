/*
 * Loads the report viewer's table from the first screen page in the working folder, and supplies
 * the viewer's title and the age of a row. The page's first line gives the headings, and each
 * later line up to the end marker gives a row.
 */
#include "presenters/ReportTable.h"

#include "reports/LineFile.h"
#include "reports/PageFields.h"
#include "reports/PageWriter.h"

#include <array>
#include <cstdlib>

namespace azodiva {

namespace {

constexpr std::size_t kHeadingLength = 51;

constexpr std::array<std::string_view, 9> kViewerTitles = {
    "Net Worth Report",       "Incoming Report",        "Outgoing Report",
    "Accounts Report",        "Group Report",           "",
    "Incoming Events Report", "Outgoing Events Report", "Accounts/Incoming/Outgoing Report"};

} // namespace

std::optional<ReportTable> readReportTable(const WorkingDirectory& dir) {
    LineFile file(dir.file(pageFileName(PageVariant::Screen, 1)));
    if (!file.isOpen())
        return std::nullopt;
    ReportTable table;
    std::string line;
    // An empty page still yields a table with no headings or rows, unlike a page that cannot be
    // opened.
    if (!file.next(line))
        return table;
    for (const std::string& field : splitFields(line))
        table.headings.push_back(trimField(field).substr(0, kHeadingLength));
    while (file.next(line) && !isEndMarker(line)) {
        std::vector<std::string> fields = splitFields(line);
        // Lines with no fields are skipped rather than kept as empty rows.
        if (!fields.empty())
            table.rows.push_back(std::move(fields));
    }
    return table;
}

std::string reportViewerTitle(int command) {
    if (command < 891 || command > 899)
        return {};
    // Command 896 maps to an empty title.
    return std::string(kViewerTitles[static_cast<std::size_t>(command - 891)]);
}

int ageOfLabel(std::string_view label) {
    // With none of the marks present, npos keeps the whole label; a label with no leading number
    // gives 0.
    const std::size_t end = label.find_first_of(".IO");
    return std::atoi(std::string(label.substr(0, end)).c_str());
}

} // namespace azodiva
