/*
 * Starts companion programs as processes of their own through posix_spawnp, which searches the
 * PATH, with at most one argument and the current environment. Links are opened by starting
 * xdg-open on them. A program that cannot be found is reported apart from other failures.
 */
#include "cli/ProcessLauncher.h"

#include <cerrno>
#include <spawn.h>
#include <string>
#include <sys/types.h>
#include <vector>

extern char** environ;

namespace azodiva {

LaunchResult ProcessLauncher::startProgram(std::string_view program, std::string_view argument) {
    std::string name(program);
    // Only a name longer than the suffix is cut: "tool.exe" becomes "tool", but ".exe" alone stays
    // as given.
    if (name.size() > 4 && name.ends_with(".exe"))
        name.resize(name.size() - 4);
    std::string arg(argument);
    std::vector<char*> argv{name.data()};
    if (!arg.empty())
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, name.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error == ENOENT)
        return LaunchResult::NotInstalled;
    return error == 0 ? LaunchResult::Started : LaunchResult::Failed;
}

LaunchResult ProcessLauncher::openUrl(std::string_view url) {
    return startProgram("xdg-open", url);
}

} // namespace azodiva
