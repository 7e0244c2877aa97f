#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace azodiva::test {

/// The bytes of a golden file kept beside the calculator tests.
inline std::string goldenFile(std::string_view name) {
    const std::filesystem::path path =
        std::filesystem::path(AZODIVA_SOURCE_DIR) / "tests" / "calculators" / "golden" / name;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace azodiva::test
