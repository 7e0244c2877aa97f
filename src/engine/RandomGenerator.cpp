#include "engine/RandomGenerator.h"

#include <algorithm>
#include <cmath>

namespace azodiva {

float drawRandomRate(RandomGenerator& generator, float minimum, float maximum) {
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
