#pragma once

#include "model/FileIo.h"
#include "platform/Prompter.h"

#include <cstdio>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace azodiva {

/// One text output of a run: a file it opens and owns, or a stream its caller lends (standard
/// output, an export file opened elsewhere). Writes to a closed TextFile are dropped, and
/// `print` formats nothing then, so that outputs that are off cost nothing. The first failed
/// write is kept, and `close` reports it.
class TextFile {
public:
    /// How `open` replaces an existing file: a working file is created fresh (never through a
    /// link planted under its name); a file the user chose is written beside it and renamed
    /// over it when closed without a failure, so that a failed write leaves it as it was.
    enum class Replace { Fresh, Beside };

    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    /// An open file is closed; a file written beside its target is dropped, not renamed.
    ~TextFile() { discard(); }

    /// Opens the file for writing. False, with `error()` set, when it cannot be opened.
    bool open(const std::filesystem::path& path, Replace replace = Replace::Fresh);
    /// Writes to `stream` until closed; the stream stays the caller's. `name` names it in a
    /// message about a failed write.
    void attach(std::ostream& stream, std::string name = "standard output");
    /// Flushes and closes (an attached stream is flushed and let go). False when a write, the
    /// flush, the close or the final rename failed; `error()` says why. Closing a file that is
    /// not open does nothing and succeeds.
    bool close();
    /// Closes without replacing the target of a file written beside it; the target stays as it
    /// was.
    void discard();
    bool isOpen() const { return m_file != nullptr || m_stream != nullptr; }
    /// The first failure since the file was opened.
    const std::error_code& error() const { return m_error; }
    /// The file's path, or the name an attached stream was given.
    const std::string& name() const { return m_name; }

    void write(std::string_view text);
    [[gnu::format(printf, 2, 3)]] void print(const char* format, ...);

private:
    void fail();

    std::FILE* m_file = nullptr;
    std::ostream* m_stream = nullptr;
    std::unique_ptr<StagedReplacement> m_replacement;
    std::error_code m_error;
    std::string m_name;
    /// The line `print` formats into, kept so that its capacity is reused.
    std::string m_line;
};

/// Closes `file`; a failed write is reported ("Cannot write PATH: reason", "FILE ERROR"). False
/// then.
bool closeReporting(TextFile& file, Prompter& prompter);

} // namespace azodiva
