/*
 * Compares one named series across several plotted runs, by age. Series names are collected from
 * each run's year-graph series, accounts and shown groups, and matched ignoring case.
 * sharedSeriesNames keeps the first run's names that every other run also has. compareSeries finds
 * the series in each run, turns its years into whole ages and merges them in an age-ordered map
 * into one row per age with one column per run. readAgeList and pickAges narrow the rows to the
 * ages a user typed, and comparisonCsv writes the table out.
 */
#include "graphs/ScenarioComparison.h"

#include "engine/GroupSums.h"
#include "graphs/GraphData.h"
#include "model/FixedText.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

namespace azodiva {

namespace {

// Lookups search these graphs first, then accounts, then groups. An account or group named like a
// graph series is therefore never reached by name.
constexpr GraphKind kSummaryKinds[] = {GraphKind::NetWorth, GraphKind::IncomingOutgoing,
                                       GraphKind::Incoming, GraphKind::Outgoing};

// Compares byte by byte with tolower, so only single-byte letters fold; lengths must match
// exactly.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A default state whose year count is the run's own, so the series cover every recorded year.
GraphState allYears(const PlottedRun& run) {
    GraphState state;
    state.yearCount = run.tables().yearCount;
    return state;
}

/// The run's own series names: the year graphs', its accounts' and its shown groups'.
std::vector<std::string> seriesNamesOf(const PlottedRun& run) {
    std::vector<std::string> names;
    // Drops a name that is already present ignoring case, keeping the first spelling.
    auto add = [&names](std::string name) {
        if (std::none_of(names.begin(), names.end(),
                         [&](const std::string& known) { return sameName(known, name); }))
            names.push_back(std::move(name));
    };
    const GraphState state = allYears(run);
    const GraphData data(run.tables(), run.scenario(), state);
    for (GraphKind kind : kSummaryKinds)
        for (int series = 0; series < data.seriesCount(kind); ++series)
            add(data.seriesName(kind, series));
    for (int account = 0; account < run.tables().accountCount; ++account)
        add(std::string(run.tables().accountName(account)));
    for (int group : shownGroups(run.scenario()))
        add(std::string(fieldText(run.scenario().groups.groupName[group])));
    return names;
}

/// The series' value in each recorded year of the run, or nothing.
std::optional<std::vector<float>> seriesValues(const PlottedRun& run, std::string_view name) {
    const ResultTables& tables = run.tables();
    // Clamped so the vector size and the year indexes stay inside the tables.
    const int years = std::clamp(tables.yearCount, 0, kMaxYearRecords);
    std::vector<float> values(static_cast<std::size_t>(years));
    const GraphState state = allYears(run);
    const GraphData data(tables, run.scenario(), state);
    for (GraphKind kind : kSummaryKinds)
        for (int series = 0; series < data.seriesCount(kind); ++series)
            if (sameName(data.seriesName(kind, series), name)) {
                for (int year = 0; year < years; ++year)
                    values[static_cast<std::size_t>(year)] =
                        data.valueInTableYear(kind, series, year);
                return values;
            }
    for (int account = 0; account < tables.accountCount; ++account)
        if (sameName(tables.accountName(account), name)) {
            for (int year = 0; year < years; ++year)
                values[static_cast<std::size_t>(year)] =
                    tables.accountValues[static_cast<std::size_t>(year)]
                                        [static_cast<std::size_t>(account)];
            return values;
        }
    for (int group : shownGroups(run.scenario()))
        if (sameName(fieldText(run.scenario().groups.groupName[group]), name)) {
            for (int year = 0; year < years; ++year)
                values[static_cast<std::size_t>(year)] =
                    groupValue(tables, run.scenario(), year, group);
            return values;
        }
    return std::nullopt;
}

// Quotes only when needed and doubles inner quotes: `a "b", c` becomes `"a ""b"", c"`.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only ages from 0 to kMaxAge are accepted. No blanks are trimmed, because readAgeList has
    // already split on them.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > kMaxAge)
        return std::nullopt;
    return value;
}

} // namespace

std::string comparisonRunName(const PlottedRun& run, std::string_view fileName) {
    constexpr std::string_view datePrefix = "Date: ";
    std::string_view date = run.information()[1];
    if (date.starts_with(datePrefix))
        date.remove_prefix(datePrefix.size());
    std::string name = run.planName();
    // With "Date: March 5", plan "plan.ret" and file "low.qvp", this gives "plan.ret, March 5
    // (low.qvp)". With no plan name the comma is left out.
    if (!date.empty())
        name += (name.empty() ? "" : ", ") + std::string(date);
    return name + " (" + std::string(fileName) + ")";
}

std::vector<std::string> sharedSeriesNames(std::span<const PlottedRun* const> runs) {
    if (runs.empty())
        return {};
    // The result keeps the first run's order and spelling.
    std::vector<std::string> names = seriesNamesOf(*runs.front());
    for (const PlottedRun* run : runs.subspan(1)) {
        const std::vector<std::string> own = seriesNamesOf(*run);
        std::erase_if(names, [&own](const std::string& name) {
            return std::none_of(own.begin(), own.end(),
                                [&](const std::string& other) { return sameName(name, other); });
        });
    }
    return names;
}

std::optional<std::vector<AgeValue>> seriesByAge(const PlottedRun& run, std::string_view series) {
    const auto values = seriesValues(run, series);
    if (!values)
        return std::nullopt;
    std::vector<AgeValue> byAge;
    for (std::size_t year = 0; year < values->size(); ++year)
        byAge.push_back({wholeAge(run.tables().years[year].age), (*values)[year]});
    return byAge;
}

std::optional<ComparisonTable> compareSeries(std::span<const PlottedRun* const> runs,
                                             std::string_view series) {
    std::map<int, std::vector<std::optional<float>>> byAge;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const auto values = seriesByAge(*runs[r], series);
        // A single run without the series cancels the whole table.
        if (!values)
            return std::nullopt;
        for (const AgeValue& point : *values) {
            // The map keeps the ages in ascending order. When one run has two years with the same
            // whole age, the later year's value replaces the earlier one.
            auto& row = byAge[point.age];
            // Every row gets one slot per run; runs that do not cover an age stay empty.
            row.resize(runs.size());
            row[r] = point.value;
        }
    }
    ComparisonTable table;
    for (auto& [age, row] : byAge) {
        table.ages.push_back(age);
        table.rows.push_back(std::move(row));
    }
    return table;
}

ComparisonTable pickAges(const ComparisonTable& table, const std::vector<int>& ages) {
    // An empty list means every age; readAgeList returns an empty list for blank text.
    if (ages.empty())
        return table;
    ComparisonTable picked;
    // The table's order is kept, and listed ages that the table lacks are ignored.
    for (std::size_t i = 0; i < table.ages.size(); ++i)
        if (std::find(ages.begin(), ages.end(), table.ages[i]) != ages.end()) {
            picked.ages.push_back(table.ages[i]);
            picked.rows.push_back(table.rows[i]);
        }
    return picked;
}

std::optional<std::vector<int>> readAgeList(std::string_view text) {
    std::vector<int> ages;
    std::size_t at = 0;
    while (true) {
        const std::size_t start = text.find_first_not_of(" ,\t", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find_first_of(" ,\t", start), text.size());
        const std::string_view item = text.substr(start, end - start);
        // An item such as "65-70" is a range. "-5" and "65-" fail because one side is empty.
        const std::size_t dash = item.find('-');
        const auto first = wholeNumber(item.substr(0, dash));
        const auto last =
            dash == std::string_view::npos ? first : wholeNumber(item.substr(dash + 1));
        if (!first || !last || *last < *first)
            return std::nullopt;
        // Overlapping items add each age only once; the list is sorted at the end.
        for (int age = *first; age <= *last; ++age)
            if (std::find(ages.begin(), ages.end(), age) == ages.end())
                ages.push_back(age);
        at = end;
    }
    std::sort(ages.begin(), ages.end());
    return ages;
}

std::string comparisonCsv(const ComparisonTable& table, const std::vector<std::string>& columns) {
    std::string csv = "Age";
    for (const std::string& column : columns)
        csv += ',' + csvField(column);
    csv += '\n';
    for (std::size_t i = 0; i < table.ages.size(); ++i) {
        csv += std::to_string(table.ages[i]);
        for (const std::optional<float>& value : table.rows[i]) {
            csv += ',';
            // A run that does not cover the age leaves an empty field between the commas.
            if (value)
                csv += formatText("%.2f", printable(*value));
        }
        csv += '\n';
    }
    return csv;
}

} // namespace azodiva
