/*
 * Runs the report and export commands on the example plan and inspects the files they leave in a
 * temporary folder. For report, standard output carries the number of pages written. Page N goes
 * to a file named spage plus N for the screen variant, or rpage plus N with --print. The tests
 * read each page back, check its first line against the report's heading and its last line as an
 * end marker, and make sure no page exists past the count. Export writes a tab or comma table with
 * one row per year and will not replace an existing file without --force.
 */
#include "CommandRun.h"
#include "reports/PageFields.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace azodiva {
namespace {

using test::kExamplePlan;

// Reads a file of the temporary folder and splits it into lines with their newlines removed.
std::vector<std::string> linesOf(const test::TempDir& dir, const std::string& file) {
    std::istringstream in(dir.read(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(ReportCommands, TheExamplePlansEightReportsInBothVariants) {
    // Pairs each report kind with the start of its pages' first line. Leading spaces and the
    // spacing inside each heading are part of what must match.
    const struct {
        const char* kind;
        const char* heading;
    } reports[] = {
        {"net-worth", " Age\tNet Worth\t"},
        {"incoming", " Age\tTotal Incoming\t"},
        {"outgoing", " Age\t Total Outgoing\t"},
        {"account", " Age\tChecking\t"},
        {"group", " Age\tStocks\tBonds\t"},
        {"incoming-events", "Age\tTotal Incoming Events \t"},
        {"outgoing-events", "Age\tTotal Outgoing Events \t"},
        {"account-flow", "Age\tChecking\t"},
    };
    for (const auto& report : reports) {
        // false gives the screen variant; true appends --print.
        for (const bool print : {false, true}) {
            test::TempDir dir;
            std::vector<std::string> arguments{"report", report.kind, kExamplePlan, "--dir",
                                               dir.path().string()};
            if (print)
                arguments.push_back("--print");
            const test::CommandOutcome outcome = test::runCommand(arguments);
            const std::string label = std::string(report.kind) + (print ? " --print" : "");
            EXPECT_EQ(outcome.status, 0) << label << ": " << outcome.err;
            EXPECT_EQ(outcome.err, "") << label;
            // stoi reads the leading page count and stops at the newline after it.
            const int pages = std::stoi(outcome.out);
            EXPECT_GE(pages, 1) << label;
            // Without --print, every one of these reports must fit on a single page.
            if (!print) {
                EXPECT_EQ(pages, 1) << label;
            }
            const std::string prefix = print ? "rpage" : "spage";
            for (int p = 1; p <= pages; ++p) {
                const std::string page = prefix + std::to_string(p);
                const auto lines = linesOf(dir, page);
                ASSERT_GE(lines.size(), 2u) << label << page;
                // The heading is checked on every page, not only the first, so a continuation page
                // must repeat it.
                EXPECT_TRUE(lines.front().starts_with(report.heading)) << label << page;
                // Each page, including a middle one, must close with a line that isEndMarker
                // accepts.
                EXPECT_TRUE(isEndMarker(lines.back())) << label << page;
            }
            // The page after the last counted one must not exist, so the printed count matches the
            // files actually written.
            EXPECT_FALSE(std::filesystem::exists(dir.file(prefix + std::to_string(pages + 1))))
                << label;
        }
    }
}

TEST(ReportCommands, TheExamplesFiftyOneYearsPrintOnTwoNetWorthPages) {
    test::TempDir dir;
    const test::CommandOutcome outcome = test::runCommand(
        {"report", "net-worth", kExamplePlan, "--print", "--dir", dir.path().string()});
    // Ages 45 through 95 make 51 rows, which the printed net-worth report spreads over two pages.
    // The second page carries age 93, written with a leading space and one decimal.
    EXPECT_EQ(outcome.out, "2\n");
    EXPECT_TRUE(dir.read("rpage2").find("\n 93.0\t") != std::string::npos);
}

// A printout without a page is no failure: the count is 0 and no page file is left.
TEST(ReportCommands, AnEmptyPrintoutPrintsZero) {
    test::TempDir dir;
    // Each case is a plan whose JSON leaves its report empty: an empty object for the account
    // report, and a plan with only a withdrawal for the incoming-events report.
    const std::string withdrawalOnly =
        R"({"accounts": [{"name": "Savings", "accountType": "Investment Savings",
            "initialAmount": 1000}],
            "events": [{"type": "Withdrawal", "description": "Rent", "startAge": 45,
            "endAge": 50, "amount": 100}]})";
    const struct {
        const char* json;
        const char* kind;
    } cases[] = {{"{}", "account"}, {withdrawalOnly.c_str(), "incoming-events"}};
    for (const auto& c : cases) {
        // The plan file is named after the report kind, so the second build does not meet an
        // existing output file, which build would refuse without --force.
        const std::string plan = dir.file(std::string(c.kind) + ".ret").string();
        ASSERT_EQ(test::runCommand({"build", dir.write("plan.json", c.json).string(), plan}).status,
                  0);
        const test::CommandOutcome outcome =
            test::runCommand({"report", c.kind, plan, "--print", "--dir", dir.path().string()});
        EXPECT_EQ(outcome.status, 0) << c.kind;
        EXPECT_EQ(outcome.out, "0\n") << c.kind;
        EXPECT_EQ(outcome.err, "") << c.kind;
        EXPECT_FALSE(std::filesystem::exists(dir.file("rpage1"))) << c.kind;
    }
}

TEST(ReportCommands, UsageAndFileErrors) {
    test::TempDir dir;
    // An unknown report kind and a missing plan argument are usage errors. A missing plan file and
    // a folder that does not exist fail with status 1 instead.
    EXPECT_EQ(test::runCommand({"report", "balance", kExamplePlan}).status, 2);
    EXPECT_EQ(test::runCommand({"report", "net-worth"}).status, 2);
    const test::CommandOutcome missing = test::runCommand(
        {"report", "net-worth", dir.file("none.ret").string(), "--dir", dir.path().string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err, "");
    const test::CommandOutcome noFolder = test::runCommand(
        {"report", "group", kExamplePlan, "--dir", dir.file("no-such-folder").string()});
    EXPECT_EQ(noFolder.status, 1);
}

TEST(ExportCommand, WritesTheHeadingAndALinePerYear) {
    test::TempDir dir;
    const std::string out = dir.file("plan.qve").string();
    // --tab selects the tab-separated form, written here to plan.qve.
    const test::CommandOutcome outcome = test::runCommand({"export", "--tab", kExamplePlan, out});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    const auto lines = linesOf(dir, "plan.qve");
    // One heading line plus one row per year, from 45 through 95.
    ASSERT_EQ(lines.size(), 1u + 51u);
    EXPECT_EQ(lines[0], "Age\tChecking\tBrokerage\tRoth IRA\tTraditional IRA\t401(k)\t"
                        "Home Equity\tCar\tEquity\tTotal");
    // Ages and amounts carry two decimals, and the first row starts from the example's opening
    // balances.
    EXPECT_TRUE(lines[1].starts_with("45.00\t12000.00\t85000.00\t"));
    EXPECT_TRUE(lines.back().starts_with("95.00\t"));

    EXPECT_EQ(
        test::runCommand({"export", "--csv", kExamplePlan, dir.file("plan.csv").string()}).status,
        0);
    EXPECT_TRUE(dir.read("plan.csv").starts_with("Age,Checking,Brokerage,"));
}

TEST(ExportCommand, AnExistingFileIsRefusedUnlessForced) {
    test::TempDir dir;
    // dir.write creates plan.csv holding "keep" and returns its path.
    const std::string out = dir.write("plan.csv", "keep").string();
    const test::CommandOutcome refused = test::runCommand({"export", "--csv", kExamplePlan, out});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "FILE WARNING: " + out + " exists; use --force to replace it\n");
    // The refusal must leave the old contents untouched.
    EXPECT_EQ(dir.read("plan.csv"), "keep");

    const test::CommandOutcome forced =
        test::runCommand({"export", "--csv", kExamplePlan, out, "--force"});
    EXPECT_EQ(forced.status, 0);
    EXPECT_EQ(forced.err, "");
    EXPECT_TRUE(dir.read("plan.csv").starts_with("Age,"));
}

TEST(ExportCommand, NeedsExactlyOneForm) {
    test::TempDir dir;
    const std::string out = dir.file("x.qve").string();
    // Giving neither --tab nor --csv, or giving both, is a usage error, and neither run may create
    // the output file.
    EXPECT_EQ(test::runCommand({"export", kExamplePlan, out}).status, 2);
    EXPECT_EQ(test::runCommand({"export", "--tab", "--csv", kExamplePlan, out}).status, 2);
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
} // namespace azodiva
