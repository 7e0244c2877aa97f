/*
 * Builds the three lines shown under a graph from the scenario's file name and the time of the
 * run, and lets each report title take over its line.
 */
#include "graphs/InformationLines.h"

#include "engine/PlotFile.h"
#include "model/FixedText.h"

namespace azodiva {

std::array<std::string, 3> informationLines(const Scenario& scenario,
                                            std::string_view scenarioFileName,
                                            const LocalDateTime& runTime) {
    std::array<std::string, 3> lines{"File: " + std::string(scenarioFileName),
                                     "Date: " + plotDateText(runTime),
                                     "Time: " + plotTimeText(runTime)};
    const ReportTitles& titles = scenario.titles;
    // Title i replaces line i only when its useTitle flag is exactly 1; any other value keeps the
    // default line.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (titles.useTitle[i] == 1)
            lines[i] = std::string(fieldText(titles.title[i]));
    return lines;
}

} // namespace azodiva
