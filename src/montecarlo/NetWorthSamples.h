#pragma once

#include "montecarlo/MonteCarlo.h"

#include <cstdint>
#include <vector>

namespace azodiva {

/// The net worth per age of a bounded sample of the runs of a Monte Carlo, from which its
/// percentiles are read. Up to kSampleRuns runs every run is kept, so the percentiles are exact;
/// beyond it every k-th run is kept, with k chosen so that at most kSampleRuns are. The runs are
/// independent draws, so runs picked by their number are a fair sample, and the memory stays
/// bounded for any number of runs.
class NetWorthSamples {
public:
    static constexpr int kSampleRuns = 16384;

    NetWorthSamples(int runs, int ageCount);

    /// The row of `ageCount` values where run `run` goes, or nullptr when that run is not kept.
    /// Rows of different runs never overlap, so that threads fill them at the same time.
    float* rowFor(int run);
    /// The run's row is filled; runs never marked (cancelled) take no part in the percentiles.
    void markFilled(int run);

    /// The percentiles of kPercentiles at each age (nearest rank), over the filled rows; empty
    /// when no row was filled.
    std::vector<AgePercentiles> percentiles(const std::vector<int>& ages) const;

private:
    int m_ageCount;
    int m_stride;
    std::vector<float> m_values;
    std::vector<std::uint8_t> m_filled;
};

} // namespace azodiva
