#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace azodiva {

/// The number at the start of `text` as the standard text-to-number conversion reads it: leading
/// blanks are skipped, and text that does not begin with a number reads as 0. Only the first
/// `maxChars` characters count. A value beyond the float range reads as an infinity.
float readRealText(std::string_view text, std::size_t maxChars = std::string_view::npos);

/// The same for a whole number ("12.7" reads as 12); one beyond the int range reads as the nearest
/// int.
int readIntegerText(std::string_view text, std::size_t maxChars = std::string_view::npos);

/// The whole part of a float toward zero, the float first pinned to [lowest, highest]; a value
/// that is not a number gives 0. Stored floats of a damaged file thus never make the conversion
/// undefined.
inline int pinnedWholePart(float value, double lowest, double highest) {
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(static_cast<double>(value), lowest, highest));
}

/// The whole part of a stored float, for use as a count or an age: a value outside the int range
/// gives the nearest int.
int wholePart(float value);

/// The whole part of an age. Ages that no plan holds (beyond +-1000) are pinned there. Inline:
/// the run takes it of every event every year.
inline int wholeAge(float age) {
    constexpr double kAgeLimit = 1000;
    return pinnedWholePart(age, -kAgeLimit, kAgeLimit);
}

/// The whole part of a value strictly between -limit and limit; any other value gives 0.
int wholePartOrZero(float value, float limit);

} // namespace azodiva
