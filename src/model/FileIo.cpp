/*
 * Reads files and replaces them in place, reporting failures as error codes. Readers first check
 * that the path is a regular file. replaceFile runs in order: StagedReplacement picks a ".saving"
 * sibling, createFreshFile creates that sibling exclusively, the bytes are written, finishFile
 * flushes and closes, and commit renames the sibling over the target. On any early exit, the
 * StagedReplacement destructor removes the staging file, so the target keeps what it held. errno
 * is cleared before each C library call, so that lastSystemError reports that call's failure.
 */
#include "model/FileIo.h"

#include <cerrno>
#include <fstream>
#include <memory>

namespace azodiva {

namespace fs = std::filesystem;

namespace {

// The message ignores the code, because notARegularFile only ever uses 1.
class FileKindCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "azodiva.file"; }
    std::string message(int) const override { return "Not a regular file"; }
};

// What is left at `file` after a failed write: removed, so that no half file stays behind.
void removeQuietly(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
}

} // namespace

std::error_code notARegularFile() {
    // A function-local static, so the category outlives every error_code that refers to it.
    static const FileKindCategory category;
    return {1, category};
}

std::error_code lastSystemError() {
    const int code = errno;
    // An errno of 0 becomes io_error, so a failure never reports success.
    return std::make_error_code(code != 0 ? static_cast<std::errc>(code) : std::errc::io_error);
}

std::string fileFailure(const fs::path& file, const std::error_code& reason) {
    return file.string() + ": " + reason.message();
}

std::error_code failureReason(const fs::path& file, std::error_code known) {
    if (known)
        return known;
    if (errno != 0)
        return lastSystemError();
    // known is empty here and is reused as the out-parameter for the file-kind check.
    isRegularFile(file, known);
    return known ? known : std::make_error_code(std::errc::io_error);
}

bool isRegularFile(const fs::path& file, std::error_code& reason) {
    // fs::status follows links, so a link to a regular file counts as one.
    const fs::file_status status = fs::status(file, reason);
    if (reason)
        return false;
    if (fs::is_regular_file(status))
        return true;
    reason = fs::is_directory(status) ? std::make_error_code(std::errc::is_a_directory)
                                      : notARegularFile();
    return false;
}

std::optional<std::string> readFilePrefix(const fs::path& file, std::size_t limit,
                                          std::error_code* reason) {
    std::error_code ec;
    if (!isRegularFile(file, ec)) {
        if (reason)
            *reason = ec;
        return std::nullopt;
    }
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (reason)
            *reason = lastSystemError();
        return std::nullopt;
    }
    // The buffer is sized to the limit and then shrunk to what was read; a short file is not an
    // error. With limit 65536 and a 1200-byte file, the result holds 1200 bytes.
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool canOpenForWriting(const fs::path& file) {
    // Opening a pipe would wait for a reader.
    errno = 0;
    std::error_code ec;
    if (!isRegularFile(file, ec))
        return false;
    // Append mode opens the file without truncating its contents.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    return out.is_open();
}

bool createEmptyFile(const fs::path& file) {
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    return out.is_open();
}

std::FILE* createFreshFile(const fs::path& file, std::error_code& reason) {
    // A folder of that name is no file to replace.
    if (fs::is_directory(fs::symlink_status(file, reason))) {
        reason = std::make_error_code(std::errc::is_a_directory);
        return nullptr;
    }
    reason.clear();
    // Removing a name that does not exist reports no error, so a first save goes on to create the
    // file.
    fs::remove(file, reason);
    if (reason)
        return nullptr;
    errno = 0;
    // "x": created exclusively, and never through a link.
    std::FILE* handle = std::fopen(file.c_str(), "wbx");
    if (!handle)
        reason = lastSystemError();
    return handle;
}

StagedReplacement::StagedReplacement(const fs::path& target, LinkTarget links)
    : m_destination(target) {
    std::error_code ec;
    // A link that cannot be resolved leaves the link path itself as the destination.
    if (links == LinkTarget::Follow && fs::is_symlink(fs::symlink_status(target, ec))) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec)
            m_destination = resolved;
    }
    // The staging file sits beside the destination in the same folder, so the final step is a
    // rename within that folder.
    m_staging = m_destination;
    m_staging += ".saving";
}

bool StagedReplacement::commit(std::error_code& reason) {
    std::error_code ec;
    // Copying permissions is best effort: any error is ignored, and a target that does not exist
    // yet leaves the new file's defaults in place.
    const auto permissions = fs::status(m_destination, ec).permissions();
    if (!ec)
        fs::permissions(m_staging, permissions, ec);
    fs::rename(m_staging, m_destination, reason);
    if (reason) {
        discard();
        return false;
    }
    // Cleared so that the destructor's discard leaves the renamed file alone.
    m_pending = false;
    return true;
}

void StagedReplacement::discard() {
    if (m_pending)
        removeQuietly(m_staging);
    m_pending = false;
}

bool finishFile(std::FILE* file, std::error_code& reason) {
    errno = 0;
    // ferror also catches a write that failed earlier. Only the first reason found is kept.
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    if (!flushed && !reason)
        reason = lastSystemError();
    errno = 0;
    // fclose runs even after a failed flush, so the handle is always released.
    const bool closed = std::fclose(file) == 0;
    if (!closed && !reason)
        reason = lastSystemError();
    return flushed && closed;
}

bool replaceFile(const fs::path& target, std::string_view bytes, LinkTarget links,
                 std::error_code* reason) {
    std::error_code ec;
    StagedReplacement replacement(target, links);
    std::FILE* file = createFreshFile(replacement.staging(), ec);
    bool written = file != nullptr;
    if (written) {
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
            ec = lastSystemError();
        // Short-circuiting means commit runs only after a complete write and a clean close.
        // Otherwise the destructor removes the staging file and the target is untouched.
        written = finishFile(file, ec) && !ec && replacement.commit(ec);
    }
    if (!written && reason)
        *reason = ec;
    return written;
}

} // namespace azodiva
