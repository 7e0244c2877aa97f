/*
 * Asks before a file is replaced. A missing file, or one whose existence cannot be checked, may be
 * written without a question.
 */
#include "platform/OverwriteQuestion.h"

#include <string>

namespace azodiva {

bool mayOverwrite(const std::filesystem::path& file, OverwriteWording wording, Prompter& prompter) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return true;
    const std::string text =
        file.string() + " " + std::string(wording.verb) + " - Overwrite anyway?";
    return prompter.ask({text, "FILE WARNING", wording.icon, MessageButtons::YesNo}) == Answer::Yes;
}

} // namespace azodiva
