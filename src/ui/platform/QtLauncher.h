#pragma once

#include "platform/Launcher.h"

namespace azodiva {

/// Starts programs found on the search path, without waiting for them, and opens links with
/// the desktop's handlers.
class QtLauncher : public Launcher {
public:
    LaunchResult startProgram(std::string_view program, std::string_view argument) override;
    LaunchResult openUrl(std::string_view url) override;
};

} // namespace azodiva
