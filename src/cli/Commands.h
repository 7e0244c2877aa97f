#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace azodiva {

/// What every command shares: where it writes, and the exit status it leaves.
/// Status 0 on success, 1 when the operation failed, 2 on a usage error.
struct CommandContext {
    std::ostream& out;
    std::ostream& err;
    int status = 0;
};

/// Runs the command line in-process, writing to the given streams; returns the exit status.
int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int runCommandLine(int argc, char** argv);

} // namespace azodiva
