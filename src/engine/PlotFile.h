#pragma once

#include "engine/ResultTables.h"
#include "engine/TextFile.h"
#include "model/Scenario.h"
#include "platform/Clock.h"

#include <filesystem>
#include <string_view>

namespace azodiva {

/// "plotinf01.tmp", read by the graphs and the plotting program: a header, the account names,
/// for every year each account's balance and a line of totals, and a trailer ending in "Done".
class PlotFile {
public:
    static constexpr std::string_view kFileName = "plotinf01.tmp";

    bool open(const std::filesystem::path& path) { return m_file.open(path); }
    bool isOpen() const { return m_file.isOpen(); }
    TextFile& file() { return m_file; }

    /// The graph kind, then "File: ", "Date: " and "Time: " lines; each of the three is replaced
    /// by the matching report title when its use flag is 1.
    void writeHeader(int graphKind, const Scenario& scenario, std::string_view scenarioFileName,
                     const LocalDateTime& now);
    void writeYearCount(float years);
    /// The account count, then each name in the run's order.
    void writeAccountNames(const Scenario& scenario);
    /// One account's balance at the start of a year.
    void writeAccountValue(float amount);
    /// The first half of a year line; `writeYearTotals` ends it at the end of the year.
    void writeYearValues(float age, float investment, float taxFree, float retirement, float assets,
                         float equity, float netWorth);
    /// The end of a year line: the year's flows as plotted.
    void writeYearTotals(const YearFlows& year);
    /// The ten group names, each account's group, and "Done".
    void writeTrailer(const Scenario& scenario);

private:
    TextFile m_file;
};

/// "Date: " text: "March 5, 2024" (the year as 2000 + its last two digits).
std::string plotDateText(const LocalDateTime& now);
/// "Time: " text: "3:07:09 PM " with its trailing blank.
std::string plotTimeText(const LocalDateTime& now);

} // namespace azodiva
