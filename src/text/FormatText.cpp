#include "text/FormatText.h"

#include <cstdio>

namespace azodiva {

namespace {

// Most texts fit here and are printed once; a longer one is printed a second time into `out`.
constexpr std::size_t kStackBuffer = 256;

} // namespace

std::string formatText(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text;
    appendFormatted(text, format, args);
    va_end(args);
    return text;
}

void appendFormatted(std::string& out, const char* format, std::va_list args) {
    char buffer[kStackBuffer];
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        out.append(buffer, static_cast<std::size_t>(length));
    } else if (length > 0) {
        const std::size_t start = out.size();
        out.resize(start + static_cast<std::size_t>(length) + 1);
        std::vsnprintf(out.data() + start, static_cast<std::size_t>(length) + 1, format, again);
        out.resize(start + static_cast<std::size_t>(length));
    }
    va_end(again);
}

} // namespace azodiva
