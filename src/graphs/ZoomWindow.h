#pragma once

#include "engine/ResultTables.h"
#include "graphs/GraphState.h"

#include <optional>

namespace azodiva {

/// Shows every year of the run: no zoom, the window from the first year.
void showAllYears(GraphState& state, const ResultTables& tables);

/// Zooms the year graphs to the ages `firstAge` to `lastAge` (swapped when given in reverse
/// order; without `lastAge`, from the window's first age to `firstAge`), with `top` as the top
/// of the value axis. The window is kept within the years of the run. Needs at least two years
/// in the window; false, and the state unchanged, otherwise.
bool zoomToAges(GraphState& state, const ResultTables& tables, int firstAge,
                std::optional<int> lastAge, float top);

} // namespace azodiva
