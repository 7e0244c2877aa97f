#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace azodiva {

/// The program's one linear congruential generator: a 64-bit state multiplied by 22695477 and
/// incremented by 1 at each draw; a draw is the high 32 bits of the new state with the top bit
/// cleared. The application owns one and hands it to every run, so its position runs on from
/// run to run.
class RandomGenerator {
public:
    /// Seeded with 0 until `seed` is called.
    RandomGenerator() { seed(0); }
    explicit RandomGenerator(std::uint32_t seedValue) { seed(seedValue); }

    /// Restarts the sequence: the low 32 bits become seed x 22695477 + 1, the high 32 bits 0.
    void seed(std::uint32_t seedValue) {
        m_state = static_cast<std::uint32_t>(seedValue * kMultiplier + 1u);
    }
    /// The next draw, 0 to 2147483647.
    std::int32_t next() {
        m_state = m_state * kMultiplier + 1u;
        return static_cast<std::int32_t>((m_state >> 32) & 0x7fffffffu);
    }
    std::uint64_t state() const { return m_state; }

private:
    static constexpr std::uint32_t kMultiplier = 22695477u;
    std::uint64_t m_state = 0;
};

/// A rate between `minimum` and `maximum` in whole steps of one percentage point from the
/// minimum: a range of 2.5 to 8 gives one of 2.5, 3.5, ... 7.5. A range narrower than one point
/// gives the minimum. Inline: every account draws one every year.
inline float drawRandomRate(RandomGenerator& generator, float minimum, float maximum) {
    // The span counts whole points; rates outside any sensible range (or not numbers) from a
    // damaged file must not overflow the conversion.
    const float difference = maximum - minimum;
    const float bounded = std::isnan(difference) ? 0.0f : std::clamp(difference, -1e6f, 1e6f);
    const std::int32_t span = static_cast<std::int32_t>(bounded);
    if (span + 1 == 0)
        return minimum;
    return minimum + static_cast<float>(generator.next() % (span + 1));
}

} // namespace azodiva
