/*
 * Exercises the compare and graph commands on plot files made from the example plan run with
 * shifted account rates, checking the picture size, the CSV table, the rule against overwriting
 * without --force, and the exit status and message for each input it refuses.
 */
#include "cli/Commands.h"
#include "engine/EnginePlans.h"
#include "model/ScenarioFile.h"

#include <QImage>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace azodiva {
namespace {

struct Outcome {
    int status;
    std::string err;
};

// Returns the exit status and the error stream; the normal output is thrown away.
Outcome command(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCommandLine(arguments, out, err);
    return {status, err.str()};
}

/// The example plan's plot file with every account's rate moved by `change` points and its
/// ages ending `shorter` years early, copied to `target`.
void writeExamplePlot(const std::filesystem::path& target, float change, float shorter) {
    std::ifstream example(std::string(AZODIVA_SOURCE_DIR) + "/examples/example.ret",
                          std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(example), {}};
    auto plan = std::make_unique<Scenario>();
    // The decode result is not checked here; a bad example file would show up as failed
    // comparisons in the tests.
    decodeScenario(bytes, *plan);
    for (int i = 0; i < plan->accountCount(); ++i) {
        const float rate = plan->accountTable.accounts[i].rate;
        plan->accountTable.accounts[i].rate = rate + change;
    }
    // Shortening the end age makes this plan's series stop early, which the CSV check below relies
    // on.
    plan->initial.endAge -= shorter;
    test::RunHarness harness(*plan);
    harness.screenRun();
    // std::filesystem::copy_file throws if the target exists, so each target is written once per
    // fixture.
    std::filesystem::copy_file(harness.dir.file("plotinf01.tmp"), target);
}

class CompareCommand : public ::testing::Test {
protected:
    CompareCommand() {
        // The low plan's rates fall by two points; the high plan's rise by two and it ends ten
        // years sooner.
        writeExamplePlot(low, -2, 0);
        writeExamplePlot(high, 2, 10);
    }

    // Declared before low and high, so the folder exists when their paths are built.
    test::TempDir dir;
    std::string low = dir.file("low.qvp").string();
    std::string high = dir.file("high.qvp").string();
};

TEST_F(CompareCommand, DrawsAndTabulatesTheSeriesOfEachFile) {
    const std::string png = dir.file("compare.png").string();
    const std::string csv = dir.file("compare.csv").string();
    const Outcome outcome = command({"compare", low, high, "--out", png, "--csv", csv});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QImage image(QString::fromStdString(png));
    // Without a size option the picture is 960 by 640.
    EXPECT_EQ(image.size(), QSize(960, 640));

    // The second plan ends ten years earlier: its column is empty there.
    const std::string table = dir.read("compare.csv");
    // The header lists the plot file names; the first age row is 45.
    EXPECT_TRUE(table.starts_with("Age,low.qvp,high.qvp\n45,")) << table;
    EXPECT_NE(table.find("\n95,"), std::string::npos);
    const std::size_t last = table.rfind("\n95,");
    // The last row, age 95, ends in an empty cell for the shorter plan.
    EXPECT_TRUE(table.substr(last).ends_with(",\n")) << table.substr(last);
    // One header line and 51 rows, one for each age from 45 to 95.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 1 + 51);

    // An existing picture is replaced only when forced.
    EXPECT_EQ(command({"compare", low, high, "--out", png, "--series", "total incoming"}).status,
              1);
    ASSERT_EQ(command({"compare", low, high, "--out", png, "--series", "total incoming", "--force"})
                  .status,
              0);
    EXPECT_EQ(command({"graph", "net-worth", high, dir.file("graph.pdf").string()}).status, 0);
}

TEST_F(CompareCommand, RefusesWhatItCannotCompare) {
    const std::string png = dir.file("out.png").string();
    dir.write("bad.qvp", "7\nnot a plot file\n");
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"compare", low, "--out", png}, 2, "at least two plot files"},
        {{"compare", low, high, "--out", png, "--series", "Yacht"},
         1,
         "SERIES ERROR: Not every plot file has the series \"Yacht\""},
        {{"compare", low, dir.file("bad.qvp").string(), "--out", png},
         1,
         "not a readable plot file"},
        {{"compare", low, dir.file("gone.qvp").string(), "--out", png}, 1, "gone.qvp"},
        {{"graph", "groups", dir.file("bad.qvp").string(), png}, 1, "not a readable plot file"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = command(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.message;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
    // Every case fails, so none of them may leave a picture behind.
    EXPECT_FALSE(std::filesystem::exists(png));
}

} // namespace
} // namespace azodiva
