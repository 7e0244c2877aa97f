/*
 * Implements the number and text conversions and the JsonReader checks declared in the header.
 * Floats are written and read through their shortest decimal text, so a stored float makes an
 * exact round trip. Text bytes map one-to-one onto Latin-1 characters encoded as UTF-8. Each
 * reader check reports a problem through fail, which keeps only the first message and returns
 * false, so callers can return its result directly.
 */
#include "cli/ScenarioJsonFields.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace azodiva {

OrderedJson jsonNumber(float value) {
    if (!std::isfinite(value))
        return nullptr;
    // The float's shortest text, read as a double, prints back as that same short text.
    char text[32];
    // Example: 0.1f widened straight to double prints as 0.10000000149011612, but parsing the
    // float's text "0.1" as a double prints as 0.1.
    const auto printed = std::to_chars(text, text + sizeof text, value);
    double wide = 0;
    std::from_chars(text, printed.ptr, wide);
    return wide;
}

OrderedJson jsonNumber(std::int32_t value) {
    return value;
}

std::string jsonText(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // ASCII passes through. Bytes 0x80 to 0xFF become two UTF-8 bytes; for example, 0xE9 gives
        // 0xC3 0xA9.
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

namespace {

/// JSON text back to bytes; nothing when a character lies beyond Latin-1. The parser has
/// already checked that the text is well-formed UTF-8.
std::optional<std::string> textBytes(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            bytes += text[i];
        } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[++i]);
            bytes += static_cast<char>(((lead & 0x03) << 6) | (next & 0x3F));
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

} // namespace

bool JsonReader::fail(const std::string& where, const std::string& what) {
    if (!m_error)
        m_error = JsonError{where + ": " + what};
    return false;
}

bool JsonReader::read(const Json& value, const std::string& where, float& out) {
    if (!value.is_number())
        return fail(where, "expected a number");
    const double wide = value.get<double>();
    // A double beyond the float range is refused rather than becoming infinity.
    if (!(std::abs(wide) <= std::numeric_limits<float>::max()))
        return fail(where, "the number is too large");
    // Through the shortest text, so a float written by jsonNumber comes back bit for bit
    // (a plain conversion could round twice).
    char text[32];
    const auto printed = std::to_chars(text, text + sizeof text, wide);
    float narrow = 0;
    // If the parse reports an error, a plain conversion is used instead.
    if (std::from_chars(text, printed.ptr, narrow).ec != std::errc{})
        narrow = static_cast<float>(wide);
    out = narrow;
    return true;
}

bool JsonReader::readInteger(const Json& value, const std::string& where, std::int64_t min,
                             std::int64_t max, std::int64_t& out) {
    if (!value.is_number_integer())
        return fail(where, "expected a whole number");
    // This is checked before reading as int64, because an unsigned value above the int64 range
    // would wrap to a negative number and could pass the min/max test.
    const bool tooLarge =
        value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    if (tooLarge || value.get<std::int64_t>() < min || value.get<std::int64_t>() > max)
        return fail(where, "expected a whole number from " + std::to_string(min) + " to " +
                               std::to_string(max));
    out = value.get<std::int64_t>();
    return true;
}

bool JsonReader::readBytes(const Json& value, const std::string& where, std::size_t maxBytes,
                           std::string& bytes) {
    if (!value.is_string())
        return fail(where, "expected a text");
    auto converted = textBytes(value.get_ref<const std::string&>());
    if (!converted)
        return fail(where, "only Latin-1 characters can be stored");
    // Length counts stored bytes after conversion, so "é" counts as one, not as its two UTF-8
    // bytes.
    if (converted->size() > maxBytes)
        return fail(where, "longer than " + std::to_string(maxBytes) + " characters");
    bytes = std::move(*converted);
    return true;
}

bool JsonReader::expectObject(const Json& value, const std::string& where) {
    // Either true, or fail's false with the message recorded.
    return value.is_object() || fail(where, "expected an object");
}

bool JsonReader::expectArray(const Json& value, const std::string& where, std::size_t maxSize) {
    if (!value.is_array())
        return fail(where, "expected an array");
    // The cap holds the list sizes scenarioFromJson allows, such as 50 accounts or 120 events.
    if (value.size() > maxSize)
        return fail(where, "more than " + std::to_string(maxSize) + " entries");
    return true;
}

} // namespace azodiva
