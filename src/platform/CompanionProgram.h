#pragma once

#include "platform/FieldError.h"
#include "platform/Launcher.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace azodiva {

/// Starts a companion program on the file it was written for. When it cannot be started, the
/// error names the program by what it does and by its file name, and tells whether it is missing
/// ("The trade-off plotting program zezazod.exe is not installed.").
std::optional<FieldError> startCompanionProgram(Launcher& launcher, std::string_view program,
                                                std::string_view whatItIs,
                                                const std::filesystem::path& file);

} // namespace azodiva
