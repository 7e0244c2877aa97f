/*
 * Reads the number at the start of a text with std::from_chars, after copying the C library's
 * handling of leading blanks and "+". Out-of-range results become infinities or the int limits.
 * The whole-part helpers pin floats to a range before converting them.
 */
#include "text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace azodiva {

namespace {

// The same six characters that C's isspace accepts in the default locale.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/// The text from its first character that is not blank, a leading "+" dropped.
std::string_view numberStart(std::string_view text, std::size_t maxChars) {
    text = text.substr(0, maxChars);
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    // std::from_chars rejects a leading "+", so it is dropped. In "+-5" it stays, so the text
    // fails to parse and reads as 0.
    if (!text.empty() && text.front() == '+' && (text.size() < 2 || text[1] != '-'))
        text.remove_prefix(1);
    return text;
}

} // namespace

float readRealText(std::string_view text, std::size_t maxChars) {
    const std::string_view number = numberStart(text, maxChars);
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: an infinity, or (a negative exponent) zero.
        const bool negative = !number.empty() && number.front() == '-';
        // On out of range, end still marks the end of the matched number, so the exponent sign is
        // looked for only within it: "1e-400" gives 0, and "-1e400" gives minus infinity.
        const std::string_view parsed(number.data(), static_cast<std::size_t>(end - number.data()));
        const bool tiny = parsed.find("e-") != std::string_view::npos ||
                          parsed.find("E-") != std::string_view::npos;
        const float magnitude = tiny ? 0.0f : std::numeric_limits<float>::infinity();
        return negative ? -magnitude : magnitude;
    }
    if (ec != std::errc())
        return 0;
    // A double such as 1e39 is valid but beyond the float range, so it is mapped explicitly to the
    // infinity of its sign.
    if (std::abs(value) > std::numeric_limits<float>::max())
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

int readIntegerText(std::string_view text, std::size_t maxChars) {
    const std::string_view number = numberStart(text, maxChars);
    long long value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range)
        return !number.empty() && number.front() == '-' ? std::numeric_limits<int>::min()
                                                        : std::numeric_limits<int>::max();
    if (ec != std::errc())
        return 0;
    // from_chars stops at ".", so "12.7" gives 12. A long long beyond int, such as 3000000000, is
    // clamped to 2147483647.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

int wholePart(float value) {
    return pinnedWholePart(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int wholePartOrZero(float value, float limit) {
    // Written as a negated range test so that NaN, for which both comparisons are false, also
    // gives 0. With limit 100, 99.9 gives 99 and 100 gives 0.
    if (!(value > -limit && value < limit))
        return 0;
    return static_cast<int>(value);
}

} // namespace azodiva
