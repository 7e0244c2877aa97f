#include "cli/OutputFile.h"

namespace azodiva {

namespace fs = std::filesystem;

bool OutputFile::mayWrite(const fs::path& target, bool force,
                          std::initializer_list<fs::path> inputs, Prompter& prompter) {
    std::error_code ec;
    for (const fs::path& input : inputs) {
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

OutputFile::OutputFile(const fs::path& target) : m_target(target), m_replacement(target) {}

bool OutputFile::commit(Prompter& prompter) {
    std::error_code reason;
    if (m_replacement.commit(reason))
        return true;
    fail(reason, prompter);
    return false;
}

void OutputFile::fail(const std::error_code& reason, Prompter& prompter) {
    m_replacement.discard();
    prompter.error("Cannot write " + fileFailure(m_target, reason), "FILE ERROR");
}

} // namespace azodiva
