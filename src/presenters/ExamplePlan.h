#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace azodiva {

/// Copies the bundled example plan (`bytes`) into `folder`, created when missing, under a name
/// that no file there has yet: "example.ret", else "example-2.ret", "example-3.ret", ... so that
/// a copy the user changed is never overwritten. The copy's path, or nothing when it could not
/// be written.
std::optional<std::filesystem::path> copyExamplePlan(std::string_view bytes,
                                                     const std::filesystem::path& folder);

} // namespace azodiva
