/*
 * Exercises the run command in four ways. With --seed 1, its standard output must equal the stored
 * example results byte for byte. With --out, it writes the results to that file and leaves
 * fixed-name working files in --dir. Repeating a seed must reproduce a random run, while changing
 * it must not. Bad arguments map to exit status 1 for files and 2 for usage.
 */
#include "CommandRun.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace azodiva {
namespace {

using test::kExamplePlan;

// Reads in binary mode so line endings are compared exactly as stored. A file that cannot be
// opened yields an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The golden results of the example plan: every kind of event acting over its fifty years.
// Made with the command the README shows.
TEST(RunCommand, TheExamplePlansResultsAreItsGoldenFile) {
    test::TempDir dir;
    const test::CommandOutcome outcome =
        test::runCommand({"run", kExamplePlan, "--seed", "1", "--dir", dir.path().string()});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    const std::string golden =
        readFile(std::filesystem::path(AZODIVA_SOURCE_DIR) / "examples" / "example-results.sch");
    // Without this, an unreadable golden file and a run that printed nothing would compare equal
    // and pass.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(outcome.out, golden);
}

TEST(RunCommand, WritesTheResultsFileAndTheWorkingFiles) {
    test::TempDir dir;
    const std::string out = dir.file("plan.sch").string();
    const test::CommandOutcome outcome = test::runCommand(
        {"run", kExamplePlan, "--out", out, "--summary", "--dir", dir.path().string()});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // With --out, nothing may go to standard output.
    EXPECT_EQ(outcome.out, "");
    const std::string results = dir.read("plan.sch");
    EXPECT_NE(results.find("Summary:"), std::string::npos);
    EXPECT_EQ(results.find("??"), std::string::npos); // as the Results folder's Save writes it
    // Each working file must end with its closing line. The three .tmp files share one closing
    // line, and plotinf01.tmp has another, preceded by a newline.
    for (const char* name : {"bigfile.tmp", "infile.tmp", "outfile.tmp"})
        EXPECT_TRUE(dir.read(name).ends_with("Dooone\n")) << name;
    EXPECT_TRUE(dir.read("plotinf01.tmp").ends_with("\nDone\n"));
}

TEST(RunCommand, ASeedRepeatsARandomRun) {
    auto randomRun = [](const char* seed) {
        test::TempDir dir;
        return test::runCommand({"run", kExamplePlan, "--random-accounts", "--detailed", "--seed",
                                 seed, "--dir", dir.path().string()})
            .out;
    };
    const std::string first = randomRun("7");
    // --detailed adds the rate statistics section, which makes the random draws visible in the
    // output being compared.
    EXPECT_NE(first.find("Rate Statistics:"), std::string::npos);
    EXPECT_EQ(randomRun("7"), first);
    // A different seed must change the output, which shows the seed reaches the random draws
    // rather than being ignored.
    EXPECT_NE(randomRun("8"), first);
}

TEST(RunCommand, ExitCodes) {
    test::TempDir dir;
    const std::string folder = dir.path().string();
    const test::CommandOutcome missing =
        test::runCommand({"run", dir.file("none.ret").string(), "--dir", folder});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err, "");
    const test::CommandOutcome unwritable = test::runCommand(
        {"run", kExamplePlan, "--out", dir.file("no/such/folder.sch").string(), "--dir", folder});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("FILE ERROR: Cannot open "), std::string::npos);
    // A missing plan argument, and --random-accounts together with --random-groups, are both usage
    // errors with status 2.
    EXPECT_EQ(test::runCommand({"run"}).status, 2);
    EXPECT_EQ(test::runCommand(
                  {"run", kExamplePlan, "--random-accounts", "--random-groups", "--dir", folder})
                  .status,
              2);
}

} // namespace
} // namespace azodiva
