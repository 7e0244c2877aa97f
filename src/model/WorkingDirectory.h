#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace azodiva {

/// The folder that holds the settings and working files. Every working-file path is made here.
class WorkingDirectory {
public:
    /// The current directory ("." when the system cannot say which it is).
    WorkingDirectory() : m_dir(currentDirectory()) {}
    explicit WorkingDirectory(std::filesystem::path dir) : m_dir(std::move(dir)) {}

    const std::filesystem::path& path() const { return m_dir; }
    std::filesystem::path file(std::string_view name) const { return m_dir / name; }

private:
    static std::filesystem::path currentDirectory() {
        std::error_code ec;
        std::filesystem::path dir = std::filesystem::current_path(ec);
        return ec ? std::filesystem::path(".") : dir;
    }

    std::filesystem::path m_dir;
};

} // namespace azodiva
