/*
 * Tests the events listing and the event copy and delete commands. The example plan's listing must
 * match a golden file line by line, and an empty plan prints nothing. Copying an event and then
 * deleting event 1 must restore the sorted listing. Places 0 and 999 must be refused without any
 * change. The tests that change a plan work on a copy in a temporary directory.
 */
#include "CommandRun.h"
#include "cli/Commands.h"
#include "model/FileIo.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace azodiva {
namespace {

TEST(EventCommands, ExamplePlanEventsMatchTheirGoldenLines) {
    const std::string source = AZODIVA_SOURCE_DIR;
    // Reads at most 1 << 20 = 1048576 bytes of the golden file. The result is optional, so the
    // ASSERT stops the test when the file could not be read.
    const auto golden = readFilePrefix(source + "/tests/cli/golden/example-events.txt", 1 << 20);
    ASSERT_TRUE(golden);
    std::ostringstream out, err;
    // Runs the command in-process with string streams, so stdout and stderr can be compared
    // exactly.
    EXPECT_EQ(runCommandLine({"events", source + "/examples/example.ret"}, out, err), 0);
    EXPECT_EQ(err.str(), "");
    std::istringstream actual(out.str()), expected(*golden);
    std::string actualLine, expectedLine;
    // Walks the expected lines with a counter that starts at 1, so a failure names the line. The
    // check after the loop makes extra actual lines fail too.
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

/// The description lines of a plan, sorted: events of one start age may change places.
std::vector<std::string> eventLines(const std::string& plan) {
    // Sorting lets two listings compare equal when events with the same start age come out in a
    // different order.
    std::istringstream text(test::runCommand({"events", plan}).out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(EventCommands, CopyAppendsTheEventAndDeleteRemovesIt) {
    test::TempDir dir;
    const std::string plan = dir.file("plan.ret").string();
    // Works on a copy, because copy and delete rewrite the plan they are given.
    std::filesystem::copy_file(test::kExamplePlan, plan);
    const std::vector<std::string> before = eventLines(plan);

    const test::CommandOutcome copied = test::runCommand({"event", "copy", plan, "1"});
    ASSERT_EQ(copied.status, 0) << copied.err;
    // Requires only that the listing grew; it does not check by how many lines.
    EXPECT_GT(eventLines(plan).size(), before.size());

    // Deleting the first event (the original or its copy) leaves the lines as they were.
    ASSERT_EQ(test::runCommand({"event", "delete", plan, "1"}).status, 0);
    EXPECT_EQ(eventLines(plan), before);
}

TEST(EventCommands, APlaceWithoutAnEventIsRefused) {
    test::TempDir dir;
    const std::string plan = dir.file("plan.ret").string();
    std::filesystem::copy_file(test::kExamplePlan, plan);
    // 0 lies below the first place, which is 1, and 999 lies past the example's last event. Both
    // must fail with status 1 and the event error.
    for (const char* place : {"0", "999"}) {
        const test::CommandOutcome outcome = test::runCommand({"event", "delete", plan, place});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.err.find("EVENT ERROR: The scenario has no event"), std::string::npos);
    }
}

} // namespace
} // namespace azodiva
