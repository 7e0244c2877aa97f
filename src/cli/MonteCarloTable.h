#pragma once

#include "montecarlo/MonteCarlo.h"
#include "presenters/MonteCarloText.h"

#include <iosfwd>
#include <string>

namespace azodiva {

/// The header "Age", "P5" ... "P95" and one line per age with the net worth percentiles,
/// separated by `separator`.
void writePercentileTable(std::ostream& out, const MonteCarloResult& result, char separator);

} // namespace azodiva
