#pragma once

#include <string_view>

namespace azodiva {

enum class LaunchResult {
    Started,
    NotInstalled, ///< no such program could be found
    Failed,       ///< the program exists but could not be started, or the link has no handler
};

/// Starts companion programs and opens links for the planner. Abstract so that the window uses
/// the desktop's services, the command-line tool starts processes itself and tests record the
/// requests.
class Launcher {
public:
    virtual ~Launcher() = default;

    /// Starts `program` (as the planner names it, e.g. "qvref.exe"; an implementation may look
    /// for it without the ".exe" where programs carry no suffix) with `argument` as its only
    /// argument (none when empty), without waiting for it to end.
    virtual LaunchResult startProgram(std::string_view program, std::string_view argument) = 0;

    /// Opens a web address or a "mailto:" link with the desktop's handler.
    virtual LaunchResult openUrl(std::string_view url) = 0;
};

} // namespace azodiva
