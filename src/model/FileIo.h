#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace azodiva {

/// Up to `limit` bytes from the start of a file, or nothing when it cannot be opened.
std::optional<std::string> readFilePrefix(const std::filesystem::path& file, std::size_t limit);

/// True when an existing file can be opened for writing (it is not truncated).
bool canOpenForWriting(const std::filesystem::path& file);

/// Creates an empty file; false when it cannot be created.
bool createEmptyFile(const std::filesystem::path& file);

/// Writes `bytes` to a new file beside `target` and renames it over `target`, so that a failed
/// or interrupted write never destroys what `target` held. False when anything failed; `target`
/// is then as it was.
bool replaceFile(const std::filesystem::path& target, std::string_view bytes);

} // namespace azodiva
