#pragma once

#include "cli/Commands.h"

#include <sstream>
#include <string>
#include <vector>

namespace azodiva::test {

inline const std::string kExamplePlan = std::string(AZODIVA_SOURCE_DIR) + "/examples/example.ret";

/// What one in-process run of the command line gave.
struct CommandOutcome {
    int status = 0;
    std::string out;
    std::string err;
};

inline CommandOutcome runCommand(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int status = runCommandLine(arguments, out, err);
    return {status, out.str(), err.str()};
}

} // namespace azodiva::test
