#include "cli/Commands.h"

#include <csignal>

int main(int argc, char** argv) {
    // Over a file-size limit a write fails with "File too large", which the command reports and
    // recovers from, instead of the signal ending the program with a half-written file.
    std::signal(SIGXFSZ, SIG_IGN);
    return azodiva::runCommandLine(argc, argv);
}
