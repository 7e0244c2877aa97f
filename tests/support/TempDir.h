/*
 * Gives each test its own scratch folder under the system temporary folder, created on
 * construction and deleted with its contents on destruction. Copying is deleted, so exactly one
 * object owns the removal. write and read move raw bytes to and from files named relative to that
 * folder.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace azodiva::test {

/// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        // Two random numbers form the name so that concurrent test processes are unlikely to pick
        // the same folder; create_directories does not fail on an existing folder.
        std::random_device seed;
        m_path = std::filesystem::temp_directory_path() /
                 ("azodiva-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() {
        // The error_code overload of remove_all keeps the destructor from throwing when removal
        // fails.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path file(std::string_view name) const { return m_path / name; }

    // Binary mode writes bytes such as CR LF unchanged; opening truncates, so an existing file is
    // replaced.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const {
        std::ofstream out(file(name), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file(name);
    }
    // A missing file leaves the stream failed and yields an empty string.
    std::string read(std::string_view name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path m_path;
};

} // namespace azodiva::test
