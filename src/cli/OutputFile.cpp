/*
 * Checks and performs writes of files the user named as a command's output. Refusals and failed
 * writes are reported through the prompter with a caption.
 */
#include "cli/OutputFile.h"

#include "model/FileIo.h"

namespace azodiva {

namespace fs = std::filesystem;

bool OutputFile::mayWrite(const fs::path& target, bool force,
                          std::initializer_list<fs::path> inputs, Prompter& prompter) {
    std::error_code ec;
    for (const fs::path& input : inputs) {
        // Equivalence is tested with an error code. A target that does not exist yet sets the code
        // and compares unequal, so a new file never matches an input.
        if (fs::equivalent(target, input, ec)) {
            prompter.error(target.string() + " is the command's input; name another file",
                           "FILE WARNING");
            return false;
        }
    }
    // A link counts as a file there, even when it points nowhere.
    if (!force && fs::exists(fs::symlink_status(target, ec))) {
        prompter.error(target.string() + " exists; use --force to replace it", "FILE WARNING");
        return false;
    }
    return true;
}

bool OutputFile::write(const fs::path& target, std::string_view bytes, Prompter& prompter) {
    std::error_code reason;
    if (replaceFile(target, bytes, LinkTarget::Follow, &reason))
        return true;
    reportFailure(target, reason, prompter);
    return false;
}

void OutputFile::reportFailure(const fs::path& target, const std::error_code& reason,
                               Prompter& prompter) {
    // fileFailure supplies the target and the system's reason, as in "out.png: No space left on
    // device".
    prompter.error("Cannot write " + fileFailure(target, reason), "FILE ERROR");
}

} // namespace azodiva
