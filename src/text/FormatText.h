#pragma once

#include <cstdarg>
#include <string>

namespace azodiva {

/// printf into a string, as long as the text comes out.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

/// The same over a va_list, appended to `out`; a caller that prints many lines reuses one
/// string's capacity.
[[gnu::format(printf, 2, 0)]] void appendFormatted(std::string& out, const char* format,
                                                   std::va_list args);

/// A float as printf sees it: C's variadic calls pass floats as doubles.
inline double printable(float value) {
    return static_cast<double>(value);
}

} // namespace azodiva
