#include "engine/TextFile.h"

#include <cstdarg>
#include <cstdio>
#include <ostream>

namespace azodiva {

namespace {

// Lines of the run are short; the rare longer text is printed a second time into the heap.
constexpr std::size_t kLineBuffer = 512;

std::string formatList(const char* format, std::va_list args) {
    char buffer[kLineBuffer];
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    std::string text;
    if (length < 0) {
        va_end(again);
        return text;
    }
    if (static_cast<std::size_t>(length) < sizeof buffer) {
        text.assign(buffer, static_cast<std::size_t>(length));
    } else {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
    return text;
}

} // namespace

std::string formatText(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string text = formatList(format, args);
    va_end(args);
    return text;
}

bool TextFile::open(const std::filesystem::path& path) {
    close();
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!file->is_open())
        return false;
    m_file = std::move(file);
    m_out = m_file.get();
    return true;
}

void TextFile::attach(std::ostream& stream) {
    close();
    m_out = &stream;
}

void TextFile::close() {
    if (m_out)
        m_out->flush();
    m_out = nullptr;
    m_file.reset();
}

void TextFile::write(std::string_view text) {
    if (m_out)
        m_out->write(text.data(), static_cast<std::streamsize>(text.size()));
}

void TextFile::print(const char* format, ...) {
    if (!m_out)
        return;
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    char buffer[kLineBuffer];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof buffer)
        write({buffer, static_cast<std::size_t>(length)});
    else if (length >= 0)
        write(formatList(format, again));
    va_end(again);
    va_end(args);
}

} // namespace azodiva
