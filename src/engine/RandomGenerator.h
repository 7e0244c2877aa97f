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
/// gives the minimum. Taken apart once per run, so that each year's draw is a multiplication
/// rather than a division: every account draws one every year.
class RandomRateRange {
public:
    RandomRateRange() = default;
    RandomRateRange(float minimum, float maximum)
        : m_minimum(minimum), m_set(minimum != 0 || maximum != 0) {
        // The span counts whole points; rates outside any sensible range (or not numbers) from
        // a damaged file must not overflow the conversion.
        const float difference = maximum - minimum;
        const float bounded = std::isnan(difference) ? 0.0f : std::clamp(difference, -1e6f, 1e6f);
        const std::int32_t steps = static_cast<std::int32_t>(bounded) + 1;
        // A draw modulo a negative count of steps keeps the draw's sign: modulo its magnitude.
        m_steps = static_cast<std::uint32_t>(steps < 0 ? -steps : steps);
        m_reciprocal = m_steps == 0 ? 0 : UINT64_MAX / m_steps + 1;
    }

    /// Whether a range was given: a range of 0 to 0 stands for none.
    bool isSet() const { return m_set; }
    /// The rate of the generator's next draw; a range of minus one point gives the minimum
    /// without a draw.
    float draw(RandomGenerator& generator) const {
        return m_steps == 0 ? m_minimum : rateOf(generator.next());
    }
    /// The minimum plus `drawn` (0 to 2147483647) modulo the number of steps.
    float rateOf(std::int32_t drawn) const {
        if (m_steps == 0)
            return m_minimum;
        // The remainder from the fraction the reciprocal leaves: exact for every 32-bit value
        // and count, as the high half of fraction x steps.
        const std::uint64_t fraction = m_reciprocal * static_cast<std::uint32_t>(drawn);
        return m_minimum + static_cast<float>(static_cast<std::uint32_t>(
                               (static_cast<Wide>(fraction) * m_steps) >> 64));
    }

private:
    // The product of the fraction and the steps needs 96 bits; GCC and Clang multiply into 128
    // in one instruction on 64-bit targets.
    __extension__ using Wide = unsigned __int128;

    float m_minimum = 0;
    bool m_set = false;
    std::uint32_t m_steps = 0;
    std::uint64_t m_reciprocal = 0;
};

} // namespace azodiva
