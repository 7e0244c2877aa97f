#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

namespace azodiva {

/// The folder that holds the settings and working files. Every working-file path is made here.
class WorkingDirectory {
public:
    /// The current directory.
    WorkingDirectory() : m_dir(std::filesystem::current_path()) {}
    explicit WorkingDirectory(std::filesystem::path dir) : m_dir(std::move(dir)) {}

    const std::filesystem::path& path() const { return m_dir; }
    std::filesystem::path file(std::string_view name) const { return m_dir / name; }

private:
    std::filesystem::path m_dir;
};

} // namespace azodiva
