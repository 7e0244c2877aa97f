#pragma once

#include "model/FileIo.h"
#include "platform/Prompter.h"

#include <filesystem>
#include <initializer_list>
#include <string>

namespace azodiva {

/// A file the user named as a command's output (run --out, export, graph, build, print).
/// An existing file is refused unless the user forced it, and the command's own input always;
/// the new file is written beside the target and renamed over it, so that a failed write never
/// destroys what the target held.
class OutputFile {
public:
    /// Checks the target before anything is written. False, reported, when it exists and
    /// `force` is off ("out.sch exists; use --force to replace it"), or when it is one of the
    /// command's `inputs`.
    static bool mayWrite(const std::filesystem::path& target, bool force,
                         std::initializer_list<std::filesystem::path> inputs, Prompter& prompter);

    explicit OutputFile(const std::filesystem::path& target);

    /// Where the writer puts the new file.
    const std::filesystem::path& staging() const { return m_replacement.staging(); }
    /// Renames the written file over the target. False, reported with the target and the
    /// system's reason, when that fails.
    bool commit(Prompter& prompter);
    /// Reports a write that failed (`reason`) and drops what was written.
    void fail(const std::error_code& reason, Prompter& prompter);

private:
    std::filesystem::path m_target;
    StagedReplacement m_replacement;
};

} // namespace azodiva
