#pragma once

#include "engine/ResultTables.h"
#include "graphs/GraphKind.h"
#include "graphs/PlotFileReader.h"
#include "model/Scenario.h"

#include <array>
#include <memory>
#include <string>

namespace azodiva {

/// A plot file made into what the graphs draw from: the run's tables, and a plan that holds
/// only the accounts and groups the file names. It shows the file, never the plan open in the
/// window.
class PlottedRun {
public:
    explicit PlottedRun(PlotFileContents contents);

    const ResultTables& tables() const { return *m_tables; }
    const Scenario& scenario() const { return *m_scenario; }
    const PlotFileContents& contents() const { return m_contents; }
    const std::array<std::string, 3>& information() const { return m_contents.information; }
    /// The graph the run was showing; the net worth for a kind that is no year graph.
    GraphKind graphKind() const;
    /// The plan's file name as the file's first information line gives it, without "File: "
    /// and folders; a report title that took the line's place, as it stands.
    std::string planName() const;

private:
    PlotFileContents m_contents;
    std::unique_ptr<ResultTables> m_tables;
    std::unique_ptr<Scenario> m_scenario;
};

} // namespace azodiva
