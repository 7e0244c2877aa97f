#include "cli/Commands.h"

#include <gtest/gtest.h>
#include <sstream>

namespace azodiva {
namespace {

TEST(CommandLine, UnknownCommandIsAUsageError) {
    std::ostringstream out, err;
    EXPECT_EQ(runCommandLine({"frobnicate"}, out, err), 2);
    EXPECT_FALSE(err.str().empty());
}

} // namespace
} // namespace azodiva
