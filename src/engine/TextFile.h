#pragma once

#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace azodiva {

/// One text output of a run: a file it opens and owns, or a stream its caller lends (standard
/// output, an export file opened elsewhere). Writes to a closed TextFile are dropped, and
/// `print` formats nothing then, so that outputs that are off cost nothing.
class TextFile {
public:
    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    ~TextFile() { close(); }

    /// Opens the file for writing, truncating it. Returns false when it cannot be opened.
    bool open(const std::filesystem::path& path);
    /// Writes to `stream` until closed; the stream stays the caller's.
    void attach(std::ostream& stream);
    /// Flushes and closes (an attached stream is flushed and let go).
    void close();
    bool isOpen() const { return m_out != nullptr; }

    void write(std::string_view text);
    [[gnu::format(printf, 2, 3)]] void print(const char* format, ...);

private:
    std::unique_ptr<std::ofstream> m_file;
    std::ostream* m_out = nullptr;
    /// The line `print` formats into, kept so that its capacity is reused.
    std::string m_line;
};

} // namespace azodiva
