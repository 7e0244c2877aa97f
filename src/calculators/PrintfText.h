#pragma once

#include <cstdio>
#include <string>

namespace azodiva {

/// A value printed with a printf format, as the dialogs show their numbers. Floats are passed as
/// doubles, as C's variadic calls pass them.
template <typename... Args> std::string printfText(const char* format, Args... args) {
    // Wide enough for the largest float printed with any of the dialogs' formats.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

/// A float as printf sees it.
inline double printable(float value) {
    return static_cast<double>(value);
}

} // namespace azodiva
