#include "cli/Commands.h"

int main(int argc, char** argv) {
    return azodiva::runCommandLine(argc, argv);
}
