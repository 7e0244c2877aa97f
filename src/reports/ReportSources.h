#pragma once

#include "engine/ResultTables.h"
#include "model/Scenario.h"
#include "model/WorkingDirectory.h"
#include "platform/Prompter.h"

#include <algorithm>

namespace azodiva {

/// What the page builders read and where they write: the last run's tables, the Scenario it
/// ran (its accounts in the run's order, its groups), the working directory that holds the
/// run's line files and receives the page files, and the Prompter for file errors.
struct ReportSources {
    const ResultTables& tables;
    const Scenario& scenario;
    WorkingDirectory workDir;
    Prompter& prompter;

    /// The run's years in its tables.
    int yearCount() const { return std::clamp(tables.yearCount, 0, kMaxYearRecords); }
    /// The accounts named in the run's tables.
    int accountCount() const { return std::clamp(tables.accountCount, 0, kMaxAccounts); }
};

} // namespace azodiva
