#include "model/FileIo.h"

#include <fstream>
#include <system_error>

namespace azodiva {

namespace fs = std::filesystem;

std::optional<std::string> readFilePrefix(const fs::path& file, std::size_t limit) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool canOpenForWriting(const fs::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    return out.is_open();
}

bool createEmptyFile(const fs::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    return out.is_open();
}

bool replaceFile(const fs::path& target, std::string_view bytes) {
    std::error_code ec;
    // Replace what a link points at, not the link itself.
    const fs::path destination =
        fs::is_symlink(fs::symlink_status(target, ec)) ? fs::weakly_canonical(target, ec) : target;
    if (ec && ec != std::errc::no_such_file_or_directory)
        return false;
    fs::path staging = destination;
    staging += ".saving";
    {
        std::ofstream out(staging, std::ios::binary | std::ios::trunc);
        if (!out.is_open())
            return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            fs::remove(staging, ec);
            return false;
        }
    }
    const auto permissions = fs::status(destination, ec).permissions();
    if (!ec)
        fs::permissions(staging, permissions, ec);
    fs::rename(staging, destination, ec);
    if (ec) {
        fs::remove(staging, ec);
        return false;
    }
    return true;
}

} // namespace azodiva
