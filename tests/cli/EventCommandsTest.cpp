#include "cli/Commands.h"
#include "model/FileIo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sstream>

namespace azodiva {
namespace {

TEST(EventCommands, ExamplePlanEventsMatchTheirGoldenLines) {
    const std::string source = AZODIVA_SOURCE_DIR;
    const auto golden = readFilePrefix(source + "/tests/cli/golden/example-events.txt", 1 << 20);
    ASSERT_TRUE(golden);
    std::ostringstream out, err;
    EXPECT_EQ(runCommandLine({"events", source + "/examples/example.ret"}, out, err), 0);
    EXPECT_EQ(err.str(), "");
    std::istringstream actual(out.str()), expected(*golden);
    std::string actualLine, expectedLine;
    for (int line = 1; std::getline(expected, expectedLine); ++line) {
        ASSERT_TRUE(std::getline(actual, actualLine)) << "missing line " << line;
        EXPECT_EQ(actualLine, expectedLine) << "line " << line;
    }
    EXPECT_FALSE(std::getline(actual, actualLine)) << "extra line: " << actualLine;
}

TEST(EventCommands, APlanWithoutEventsPrintsNothing) {
    test::TempDir dir;
    const std::string json = dir.write("empty.json", "{}").string();
    const std::string plan = dir.file("empty.ret").string();
    std::ostringstream out, err;
    ASSERT_EQ(runCommandLine({"build", json, plan}, out, err), 0);
    EXPECT_EQ(runCommandLine({"events", plan}, out, err), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
}

} // namespace
} // namespace azodiva
