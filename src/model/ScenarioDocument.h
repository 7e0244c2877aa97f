#pragma once

#include "model/Scenario.h"

#include <array>
#include <string>

namespace azodiva {

struct BudgetMenuEntry {
    std::string text;
    bool checked = false;
};

/// The open Scenario with the names the program keeps for it.
struct ScenarioDocument {
    Scenario scenario;
    /// What the title and the save question show, and what Open and Save use.
    std::string fileName;
    /// Set equal to the file name after every successful load, Save As and new scenario.
    std::string currentPath;
    /// The main window caption, kept by updateTitle.
    std::string caption;
    std::array<BudgetMenuEntry, kMaxBudgets> budgetMenu;
};

} // namespace azodiva
