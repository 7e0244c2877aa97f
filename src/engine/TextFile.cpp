/*
 * Writes a run's text either to a file it creates or to a stream lent by the caller, keeping only
 * the first error. close flushes and finishes the output. For a Beside replacement, close commits
 * the staged file over the target only when no error was seen.
 */
#include "engine/TextFile.h"

#include "text/FormatText.h"

#include <cerrno>
#include <cstdarg>
#include <ostream>

namespace azodiva {

bool TextFile::open(const std::filesystem::path& path, Replace replace) {
    close();
    m_error.clear();
    m_name = path.string();
    std::filesystem::path file = path;
    if (replace == Replace::Beside) {
        // A Beside write goes to a staging path; the target is touched only by the commit in
        // close.
        m_replacement = std::make_unique<StagedReplacement>(path);
        file = m_replacement->staging();
    }
    m_file = createFreshFile(file, m_error);
    // Dropping the staging object after a failed open leaves close nothing to commit.
    if (!m_file)
        m_replacement.reset();
    return m_file != nullptr;
}

void TextFile::attach(std::ostream& stream, std::string name) {
    close();
    m_error.clear();
    m_name = std::move(name);
    m_stream = &stream;
}

void TextFile::fail() {
    if (!m_error)
        m_error = lastSystemError();
}

bool TextFile::close() {
    // A file that never opened has nothing to report here: its opener reported it.
    if (!isOpen())
        return true;
    if (m_stream) {
        errno = 0;
        if (!m_stream->flush())
            fail();
        m_stream = nullptr;
    }
    if (m_file) {
        if (!finishFile(m_file, m_error) && !m_error)
            fail();
        m_file = nullptr;
    }
    if (m_replacement) {
        // After any failed write, flush or finish, the commit is skipped and the target stays as
        // it was.
        if (!m_error)
            m_replacement->commit(m_error);
        m_replacement.reset();
    }
    return !m_error;
}

bool closeReporting(TextFile& file, Prompter& prompter) {
    if (file.close())
        return true;
    prompter.error("Cannot write " + fileFailure(file.name(), file.error()), "FILE ERROR");
    return false;
}

void TextFile::discard() {
    // Resetting the replacement before closing means close cannot commit the staged file.
    m_replacement.reset();
    close();
}

void TextFile::write(std::string_view text) {
    if (m_error)
        return;
    errno = 0;
    if (m_file) {
        if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size())
            fail();
    } else if (m_stream) {
        if (!m_stream->write(text.data(), static_cast<std::streamsize>(text.size())))
            fail();
    }
}

void TextFile::print(const char* format, ...) {
    // A closed or failed file costs no formatting work.
    if (!isOpen() || m_error)
        return;
    m_line.clear();
    std::va_list args;
    va_start(args, format);
    appendFormatted(m_line, format, args);
    va_end(args);
    write(m_line);
}

} // namespace azodiva
