#include "engine/TextFile.h"

#include "text/FormatText.h"

#include <cstdarg>
#include <ostream>

namespace azodiva {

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
    m_line.clear();
    std::va_list args;
    va_start(args, format);
    appendFormatted(m_line, format, args);
    va_end(args);
    write(m_line);
}

} // namespace azodiva
