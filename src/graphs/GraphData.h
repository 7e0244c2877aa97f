#pragma once

#include "engine/ResultTables.h"
#include "graphs/GraphColours.h"
#include "graphs/GraphState.h"
#include "model/Scenario.h"

#include <string>
#include <vector>

namespace azodiva {

/// The series of the graphs over the last run's tables: what each kind draws, under which
/// names and colours, for the window of years of the graph state. Reads the tables, the
/// Scenario (accounts and groups) and the state; changes none of them. Years, series and
/// folders out of range read as 0 or as nothing.
class GraphData {
public:
    GraphData(const ResultTables& tables, const Scenario& scenario, const GraphState& state);

    /// Years of the window that the run recorded.
    int yearCount() const { return m_count; }
    /// The index into the year summaries of year `year` of the window.
    int tableYear(int year) const { return m_first + year; }
    /// The age of year `year` of the window.
    float ageOf(int year) const;

    /// How many series kind draws: 6, 2, 7, 6, the accounts of the folder, 0 for the pie, the
    /// shown groups.
    int seriesCount(GraphKind kind) const;
    /// The legend name of a series.
    std::string seriesName(GraphKind kind, int series) const;
    /// The value drawn for a series in year `year` of the window.
    float seriesValue(GraphKind kind, int series, int year) const;
    /// The sum, in year `year` of the window, of the Scenario's accounts in the group of
    /// column `groupColumn` of the Groups graph.
    float groupYearValue(int year, int groupColumn) const;
    /// The same for an index into the year summaries, as the pie reads it.
    float valueInTableYear(GraphKind kind, int series, int tableYear) const;

    /// The account positions shown by the current account folder.
    int firstAccount() const;
    int folderAccountCount() const;

    const GraphState& state() const { return m_state; }

private:
    const ResultTables& m_tables;
    const Scenario& m_scenario;
    const GraphState& m_state;
    int m_first = 0;
    int m_count = 0;
    std::vector<int> m_groups;
};

} // namespace azodiva
