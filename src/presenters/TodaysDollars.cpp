/*
 * Converts a plan's money amounts into dollars of its start year. The constructor builds one
 * discount factor per whole age, from the start age to one past the end age, using the inflation
 * rate the run would use in each year. factor() looks an age up in that table, and the two
 * inTodaysDollars overloads apply it either to percentile net worths or to a copy of the full
 * result tables.
 */
#include "presenters/TodaysDollars.h"

#include "text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace azodiva {

namespace {

// The run steps through whole ages; an event starts in the first one not before its start age.
int firstYearOf(const Event& event) {
    // An event starting at 60.5 counts from age 61; one starting at exactly 60 counts from 60.
    return static_cast<int>(std::ceil(event.startAge));
}

// The inflation rate (%) of each year from `startAge` on: the plan's, or that of the Fundamentals
// event that started last before or in the year (of one year's, the later in the list).
std::vector<double> yearlyRates(const Scenario& plan, int startAge, std::size_t years) {
    // Each year starts at the plan's initial rate; a Fundamentals event only overrides it from its
    // first year on.
    std::vector<double> rates(years, plan.initial.inflationRate);
    for (std::size_t year = 0; year < years; ++year) {
        const int age = startAge + static_cast<int>(year);
        int latest = std::numeric_limits<int>::min();
        for (int i = 0; i < plan.eventCount(); ++i) {
            const Event& event = plan.events[i];
            const int first = firstYearOf(event);
            // Using ">=" means that, of two events with the same first year, the later one in the
            // list wins; events starting after the age are skipped for that year.
            if (event.type == Fundamentals && first <= age && first >= latest) {
                latest = first;
                rates[year] = event.newInflationRate;
            }
        }
    }
    return rates;
}

} // namespace

TodaysDollars::TodaysDollars(const Scenario& plan) : m_startAge(wholeAge(plan.initial.startAge)) {
    // The table runs one age past the end age, and the clamp keeps it between one entry and
    // kMaxAge + 1.
    const int lastAge = std::clamp(wholeAge(plan.initial.endAge) + 1, m_startAge, kMaxAge + 1);
    const std::vector<double> rates =
        yearlyRates(plan, m_startAge, static_cast<std::size_t>(lastAge - m_startAge + 1));
    m_factors.resize(rates.size());
    double grown = 1;
    // Each factor divides only by the growth of earlier years, so the start year gets 1. At a
    // steady 3%, the next two ages get 1/1.03 ≈ 0.971 and 1/1.0609 ≈ 0.943.
    for (std::size_t year = 0; year < rates.size(); ++year) {
        m_factors[year] = 1 / grown;
        grown *= 1 + rates[year] * 0.01;
    }
}

double TodaysDollars::factor(int age) const {
    if (age <= m_startAge)
        return 1;
    const auto year = static_cast<std::size_t>(age - m_startAge);
    // Ages beyond the table reuse its last factor; the table never has fewer than one entry.
    return m_factors[std::min(year, m_factors.size() - 1)];
}

std::vector<AgePercentiles> inTodaysDollars(std::vector<AgePercentiles> percentiles,
                                            const TodaysDollars& dollars) {
    for (AgePercentiles& row : percentiles) {
        // The percentiles are taken by value, so the caller's vector stays as it was.
        const double factor = dollars.factor(row.age);
        for (float& value : row.netWorth)
            value = static_cast<float>(value * factor);
    }
    return percentiles;
}

std::unique_ptr<ResultTables> inTodaysDollars(const ResultTables& tables,
                                              const TodaysDollars& dollars) {
    auto copy = std::make_unique<ResultTables>(tables);
    const auto scale = [](float& value, double factor) {
        value = static_cast<float>(value * factor);
    };
    // Only the recorded year lines are scaled, each by the factor of its own whole age.
    const int recorded = std::clamp(tables.yearCount, 0, kMaxYearRecords);
    for (int year = 0; year < recorded; ++year) {
        const auto at = static_cast<std::size_t>(year);
        YearSummary& line = copy->years[at];
        const double factor = dollars.factor(wholeAge(line.age));
        for (float* value :
             {&line.investmentTotal, &line.taxFreeTotal, &line.retirementTotal, &line.assetTotal,
              &line.equityTotal, &line.netWorth, &line.totalIncoming, &line.deposits,
              &line.taxableInterest, &line.nonTaxableInterest, &line.totalOutgoing,
              &line.withdrawals, &line.taxes, &line.interestPaid, &line.penalties,
              &line.loansIncoming, &line.equityIncoming, &line.assetSalesIncoming,
              &line.loanMortgagePayments})
            scale(*value, factor);
        for (float& balance : copy->accountValues[at])
            scale(balance, factor);
    }
    AgeColumns& columns = copy->ages;
    // Every age up to kMaxAge is scaled; ages before the start age keep factor 1.
    for (int age = 0; age <= kMaxAge; ++age) {
        const double factor = dollars.factor(age);
        const auto at = static_cast<std::size_t>(age);
        for (auto* column : {&columns.investment, &columns.taxFree, &columns.retirement,
                             &columns.assets, &columns.equity, &columns.liabilities})
            scale((*column)[at], factor);
    }
    return copy;
}

} // namespace azodiva
