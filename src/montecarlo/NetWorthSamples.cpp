/*
 * Keeps a strided sample of Monte Carlo runs in one flat float array, with one row of per-age net
 * worth for each kept run and a filled flag for each row. A worker takes a row with rowFor, writes
 * it, then calls markFilled. percentiles gathers only the flagged rows, copies one age column at a
 * time, and picks nearest-rank values from it with nth_element.
 */
#include "montecarlo/NetWorthSamples.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace azodiva {

NetWorthSamples::NetWorthSamples(int runs, int ageCount)
    : m_ageCount(std::max(ageCount, 0)),
      m_stride(std::max(1, (std::max(runs, 0) + kSampleRuns - 1) / kSampleRuns)) {
    // The kept runs are 0, stride, 2·stride and so on. For example, 40000 runs with stride 3 keep
    // ceil(40000/3) = 13334 rows.
    const int rows = (std::max(runs, 0) + m_stride - 1) / m_stride;
    m_values.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(m_ageCount));
    m_filled.resize(static_cast<std::size_t>(rows));
}

float* NetWorthSamples::rowFor(int run) {
    if (run % m_stride != 0)
        return nullptr;
    return m_values.data() + static_cast<std::size_t>(run / m_stride) * m_ageCount;
}

void NetWorthSamples::markFilled(int run) {
    if (run % m_stride == 0)
        m_filled[static_cast<std::size_t>(run / m_stride)] = 1;
}

std::vector<AgePercentiles> NetWorthSamples::percentiles(const std::vector<int>& ages) const {
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < m_filled.size(); ++row)
        if (m_filled[row])
            rows.push_back(row);
    std::vector<AgePercentiles> result;
    if (rows.empty())
        return result;

    std::vector<float> column(rows.size());
    const auto count = static_cast<double>(rows.size());
    // Ages beyond either m_ageCount or the given list are skipped, so the result has the shorter
    // of the two lengths.
    for (int age = 0; age < m_ageCount && age < static_cast<int>(ages.size()); ++age) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            column[i] = m_values[rows[i] * static_cast<std::size_t>(m_ageCount) +
                                 static_cast<std::size_t>(age)];
        AgePercentiles entry;
        entry.age = ages[static_cast<std::size_t>(age)];
        for (std::size_t p = 0; p < kPercentiles.size(); ++p) {
            // Nearest rank: the smallest value with at least p % of the runs at or below it.
            const auto rank = static_cast<std::size_t>(std::ceil(kPercentiles[p] * count / 100.0));
            const std::size_t index = std::clamp<std::size_t>(rank, 1, rows.size()) - 1;
            // nth_element only reorders the column copy, so each percentile can partition it
            // afresh around its own index.
            std::nth_element(column.begin(), column.begin() + static_cast<std::ptrdiff_t>(index),
                             column.end());
            entry.netWorth[p] = column[index];
        }
        result.push_back(entry);
    }
    return result;
}

} // namespace azodiva
