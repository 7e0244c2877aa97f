#pragma once

#include "platform/Prompter.h"

#include <filesystem>
#include <string_view>

namespace azodiva {

/// How one caller words its question before replacing a file: "exists" or the long-standing
/// "exits", with the icon that caller has always shown.
struct OverwriteWording {
    std::string_view verb;
    MessageIcon icon;
};

/// True when `file` may be written: it does not exist, or the user answered Yes to
/// "FILE - Overwrite anyway?".
bool mayOverwrite(const std::filesystem::path& file, OverwriteWording wording, Prompter& prompter);

} // namespace azodiva
