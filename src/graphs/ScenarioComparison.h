#pragma once

#include "graphs/PlottedRun.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

/// How the legend names a run: its plan and date from the file's header, and the file
/// ("plan.ret, March 5, 2024 (low rates.qvp)").
std::string comparisonRunName(const PlottedRun& run, std::string_view fileName);

/// The series that every run of a comparison has: the year graphs' series under their legend
/// names ("Net Worth", "Investment Accounts", ..., "Total Incoming", ...), then the accounts and
/// the shown groups that all the runs name alike.
std::vector<std::string> sharedSeriesNames(std::span<const PlottedRun* const> runs);

/// One series of a run per whole age, in the run's order; nothing when the run lacks the
/// series. The name is matched as the legend writes it, ignoring case.
struct AgeValue {
    int age;
    float value;
};
std::optional<std::vector<AgeValue>> seriesByAge(const PlottedRun& run, std::string_view series);

/// A series of several runs side by side: every whole age that any run covers, in order, and
/// for each the value of each run (nothing where a run does not cover the age).
struct ComparisonTable {
    std::vector<int> ages;
    /// rows[age][run]
    std::vector<std::vector<std::optional<float>>> rows;
};

/// The table of `series` over the runs; nothing when a run lacks the series.
std::optional<ComparisonTable> compareSeries(std::span<const PlottedRun* const> runs,
                                             std::string_view series);

/// The rows of `table` at the ages in `ages` (all of them when `ages` is empty).
ComparisonTable pickAges(const ComparisonTable& table, const std::vector<int>& ages);

/// Ages as a user types them: whole numbers and ranges ("60, 65-70 80") separated by commas or
/// blanks; nothing when the text holds anything else or a range runs backwards.
std::optional<std::vector<int>> readAgeList(std::string_view text);

/// The table as CSV: "Age" and the column names, then one line per age with each run's value
/// ("%.2f", empty where the run does not cover the age). Names are quoted where CSV needs it.
std::string comparisonCsv(const ComparisonTable& table, const std::vector<std::string>& columns);

} // namespace azodiva
