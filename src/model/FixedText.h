#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace azodiva {

/// Text of a fixed-width, zero-terminated field. A field without a zero byte (as a damaged file
/// may hold) ends at the field's width, never beyond it.
template <std::size_t N> std::string_view fieldText(const char (&field)[N]) {
    const auto* end = static_cast<const char*>(std::memchr(field, 0, N));
    return {field, end ? static_cast<std::size_t>(end - field) : N};
}

/// Stores text into a fixed-width field: at most N-1 characters and a terminating zero. The bytes
/// after the zero keep what they held, as the file format expects.
template <std::size_t N> void setFieldText(char (&field)[N], std::string_view text) {
    const std::size_t length = std::min(text.size(), N - 1);
    // An empty view may hold no pointer at all, which memcpy must not be given.
    if (length > 0)
        std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

} // namespace azodiva
