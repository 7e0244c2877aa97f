#pragma once

#include "engine/ResultTables.h"
#include "model/ScenarioBlocks.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace azodiva {

/// One year of a plot file: each account's balance at its start and the year's line.
struct PlottedYear {
    std::vector<float> accountValues;
    YearSummary summary{};
};

/// What a plot file ("plotinf01.tmp" or a saved "*.QVP") holds: the graph kind of the run, its
/// three information lines, the account names, every year and the groups.
struct PlotFileContents {
    int graphKind = 1;
    /// "File: ...", "Date: ...", "Time: ..." (or the report titles that replaced them).
    std::array<std::string, 3> information;
    /// The year count of the file's header, as written.
    float plottedYears = 0;
    std::vector<std::string> accountNames;
    std::vector<PlottedYear> years;
    std::array<std::string, kMaxGroups> groupNames;
    /// Each account's group (0-9), or -1 for none.
    std::vector<int> accountGroups;
};

/// Why a plot file was refused: a sentence for the user, naming the line when one is at fault.
struct PlotFileError {
    std::string message;
};

using PlotFileReading = std::variant<PlotFileContents, PlotFileError>;

/// The largest plot file read; the largest a run writes is far smaller.
inline constexpr std::size_t kMaxPlotFileBytes = 4 * 1024 * 1024;

/// Reads the bytes of a plot file. Lines may end in "\r\n". Every count must fit its table
/// (at most 50 accounts and 100 years), every value must be a finite number, and the file must
/// end in the group trailer and "Done"; anything else is refused with the reason.
PlotFileReading readPlotFile(std::string_view bytes);

/// Reads the plot file at `path`; a file that cannot be read, or is too large, is refused
/// naming the path and the reason.
PlotFileReading loadPlotFile(const std::filesystem::path& path);

} // namespace azodiva
