#pragma once

#include "platform/Prompter.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

namespace azodiva {

/// A file the user named as a command's output (run --out, export, graph, build, print).
/// An existing file is refused unless the user forced it, and the command's own input always;
/// the new file is written beside the target and renamed over it, so that a failed write never
/// destroys what the target held. (A PDF printout stages itself: see PdfDocument.)
class OutputFile {
public:
    /// Checks the target before anything is written. False, reported, when it exists and
    /// `force` is off ("out.sch exists; use --force to replace it"), or when it is one of the
    /// command's `inputs`.
    static bool mayWrite(const std::filesystem::path& target, bool force,
                         std::initializer_list<std::filesystem::path> inputs, Prompter& prompter);

    /// Writes `bytes` as the new target, beside it and then renamed over it. False, reported
    /// with the target and the system's reason, when that fails; the target is then as it was.
    static bool write(const std::filesystem::path& target, std::string_view bytes,
                      Prompter& prompter);
    /// Reports a failed write of `target` ("Cannot write out.png: No space left on device").
    static void reportFailure(const std::filesystem::path& target, const std::error_code& reason,
                              Prompter& prompter);
};

} // namespace azodiva
