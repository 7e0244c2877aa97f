#pragma once

#include "engine/ResultTables.h"
#include "model/Scenario.h"
#include "montecarlo/MonteCarlo.h"

#include <memory>
#include <vector>

namespace azodiva {

/// What a dollar of each year of a plan is worth in dollars of its start year. The inflation
/// rate of a year is the one the run uses in it: the plan's starting rate until a Fundamentals
/// event replaces it in its start year (of two in one year, the later in the event list). A year
/// line shows the start of its year, so the value at an age has seen the inflation of every year
/// before it.
class TodaysDollars {
public:
    explicit TodaysDollars(const Scenario& plan);

    /// The start year's dollars of one dollar at whole age `age` (1 up to the start age).
    double factor(int age) const;

private:
    int m_startAge = 0;
    /// By age - m_startAge.
    std::vector<double> m_factors;
};

/// The percentiles with every net worth in the start year's dollars.
std::vector<AgePercentiles> inTodaysDollars(std::vector<AgePercentiles> percentiles,
                                            const TodaysDollars& dollars);

/// A copy of the run's tables whose amounts (the year lines, the account balances and the
/// columns by age) are in the start year's dollars.
std::unique_ptr<ResultTables> inTodaysDollars(const ResultTables& tables,
                                              const TodaysDollars& dollars);

} // namespace azodiva
