/*
 * Writes the group report: the heading names each shown group, and writeYearPages calls the lambda
 * for each year to build a row of the age cell followed by every group's summed value.
 */
#include "reports/GroupReport.h"

#include "engine/GroupSums.h"
#include "model/FixedText.h"
#include "reports/YearPages.h"
#include "text/FormatText.h"

namespace azodiva {

int buildGroupReport(const ReportSources& sources, PageVariant variant) {
    const std::vector<int> groups = shownGroups(sources.scenario);
    std::string heading = " Age\t";
    for (const int g : groups)
        heading += std::string(fieldText(sources.scenario.groups.groupName[g])) + "\t";
    heading += "\n";

    int currentPage = 1;
    return writeYearPages(sources, variant, currentPage, std::move(heading), 7, [&](int year) {
        std::string row = ageCell(sources, year);
        for (const int g : groups)
            row += formatText("%13.2f\t",
                              printable(groupValue(sources.tables, sources.scenario, year, g)));
        return row + "\n";
    });
}

} // namespace azodiva
