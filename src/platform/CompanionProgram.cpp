/*
 * Starts a companion program with the file's path as its only argument. Any outcome other than
 * Started becomes a PROGRAM ERROR saying "is not installed." for NotInstalled and "could not be
 * started." otherwise.
 */
#include "platform/CompanionProgram.h"

#include <string>

namespace azodiva {

std::optional<FieldError> startCompanionProgram(Launcher& launcher, std::string_view program,
                                                std::string_view whatItIs,
                                                const std::filesystem::path& file) {
    const LaunchResult result = launcher.startProgram(program, file.string());
    if (result == LaunchResult::Started)
        return std::nullopt;
    std::string text = "The " + std::string(whatItIs) + " " + std::string(program);
    text += result == LaunchResult::NotInstalled ? " is not installed." : " could not be started.";
    return FieldError{std::move(text), "PROGRAM ERROR"};
}

} // namespace azodiva
