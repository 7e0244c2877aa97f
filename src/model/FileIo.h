#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace azodiva {

/// The reason given for a file that exists but is no regular file (a folder, a pipe, a device).
std::error_code notARegularFile();

/// The reason of the C library's last failure (errno), or an I/O error when it left none.
std::error_code lastSystemError();

/// A failed file as messages name it: "path: reason".
std::string fileFailure(const std::filesystem::path& file, const std::error_code& reason);

/// Why `file` could not be opened: `known` when set, else the C library's last error (the
/// openers below clear it first), else why it is no regular file.
std::error_code failureReason(const std::filesystem::path& file, std::error_code known);

/// True when `file` is a regular file (a link to one counts); otherwise false with the reason.
/// Only regular files are read: a pipe would block the reader for ever.
bool isRegularFile(const std::filesystem::path& file, std::error_code& reason);

/// Up to `limit` bytes from the start of a regular file, or nothing (with the reason when
/// `reason` is given) when it cannot be opened or is no regular file.
std::optional<std::string> readFilePrefix(const std::filesystem::path& file, std::size_t limit,
                                          std::error_code* reason = nullptr);

/// True when an existing regular file can be opened for writing (it is not truncated).
bool canOpenForWriting(const std::filesystem::path& file);

/// Creates an empty file; false when it cannot be created.
bool createEmptyFile(const std::filesystem::path& file);

/// Creates `file` new and empty for writing: whatever is there is removed first (a link itself,
/// never the file it points at) and the file is created exclusively, so that no write goes
/// through a link planted under the name. Null, with the reason, when that fails.
std::FILE* createFreshFile(const std::filesystem::path& file, std::error_code& reason);

/// Flushes and closes `file`; false, with the reason, when a write, the flush or the close
/// failed.
bool finishFile(std::FILE* file, std::error_code& reason);

/// How a replacement treats a target that is a symbolic link: a file the user chose is replaced
/// where the link points; a working file replaces the link itself, so that nothing is written
/// outside the working folder.
enum class LinkTarget { Follow, Replace };

/// A new version of `target` written beside it and renamed over it once complete, so that a
/// failed or interrupted write never destroys what `target` held. The staging file is removed
/// unless the replacement is committed.
class StagedReplacement {
public:
    explicit StagedReplacement(const std::filesystem::path& target,
                               LinkTarget links = LinkTarget::Follow);
    ~StagedReplacement() { discard(); }
    StagedReplacement(const StagedReplacement&) = delete;
    StagedReplacement& operator=(const StagedReplacement&) = delete;

    /// The file to write the new version into.
    const std::filesystem::path& staging() const { return m_staging; }
    /// Renames the staging file over the target, keeping the target's permissions. False, with
    /// the reason, when it failed; the staging file is removed then.
    bool commit(std::error_code& reason);
    void discard();

private:
    std::filesystem::path m_destination;
    std::filesystem::path m_staging;
    bool m_pending = true;
};

/// Writes `bytes` to a new file beside `target` and renames it over `target`. False (with the
/// reason when `reason` is given) when anything failed; `target` is then as it was.
bool replaceFile(const std::filesystem::path& target, std::string_view bytes,
                 LinkTarget links = LinkTarget::Follow, std::error_code* reason = nullptr);

} // namespace azodiva
