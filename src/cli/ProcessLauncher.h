#pragma once

#include "platform/Launcher.h"

namespace azodiva {

/// The command-line tool's Launcher: starts companion programs as processes of their own, found
/// on the PATH (without the ".exe" the planner's names carry), and opens links with xdg-open.
class ProcessLauncher : public Launcher {
public:
    LaunchResult startProgram(std::string_view program, std::string_view argument) override;
    LaunchResult openUrl(std::string_view url) override;
};

} // namespace azodiva
