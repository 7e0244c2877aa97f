/*
 * Tests exporting a run's results through exportResults to a tab- or comma-separated file whose
 * path comes from a scripted file chooser. The fixture builds a plan of three accounts from age 60
 * to 62 and a RunHarness on the same Scenario. exportTo scripts the chooser and then calls
 * exportResults, so each export takes its path from that script. The tests check the heading and
 * the year lines, the dialog that was requested, the question before replacing a file, and what a
 * cancelled dialog or an unopenable path leaves behind.
 */
#include "reports/ResultsExport.h"

#include "engine/EnginePlans.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::Plan;
using test::RunHarness;

// A line with no separator counts as one field; a separator inside quotes is counted too, so this
// is only used on tab lines.
int splitFieldCount(const std::string& line, char separator) {
    return static_cast<int>(std::count(line.begin(), line.end(), separator)) + 1;
}

class ResultsExport : public ::testing::Test {
protected:
    ResultsExport() {
        plan.setAges(60, 62);
        // The accounts are added in an order other than the one the heading shows, so the tests
        // can tell the run's order from the order of adding.
        plan.addAccount("Savings", InvestmentSavings, 1000, 0, "2");
        plan.addAccount("Smith, Jones", TaxFreeSavings, 2000, 0, "1");
        plan.addAccount("House", Equity, 5000, 0, "3");
    }
    // The chooser must be scripted before the call, because exportResults takes its path from the
    // chooser.
    bool exportTo(const std::filesystem::path& file, ExportMode mode) {
        harness.chooser.script(file);
        return exportResults(mode, plan.scenario(), harness.run, harness.chooser, harness.prompter);
    }

    Plan plan;
    // Members are built in declaration order, so plan exists before the harness takes its
    // Scenario.
    RunHarness harness{plan.scenario()};
};

TEST_F(ResultsExport, TabFileHasAHeadingInTheRunsOrderAndOneLinePerYear) {
    EXPECT_TRUE(exportTo(harness.dir.file("out.qve"), ExportMode::Tab));
    const auto lines = test::splitLines(harness.dir.read("out.qve"));
    // The run lists the accounts in access order, and the heading names them so.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Age\tSmith, Jones\tSavings\tHouse\tEquity\tTotal");
    // The Equity column repeats House's 5000, and Total adds all four amount columns: 2000 + 1000
    // + 5000 + 5000 = 13000.
    EXPECT_EQ(lines[1], "60.00\t2000.00\t1000.00\t5000.00\t5000.00\t13000.00");
    EXPECT_EQ(lines[3].substr(0, 6), "62.00\t");
    for (const std::string& line : lines)
        EXPECT_EQ(splitFieldCount(line, '\t'), 6) << line;

    const FileDialogRequest& dialog = harness.chooser.requests().at(0);
    EXPECT_EQ(dialog.title, "Export Results To a Tab-delimited File (*.QVE)");
    EXPECT_EQ(dialog.defaultExtension, "qve");
    // A tab export offers three filters and a comma export offers four.
    ASSERT_EQ(dialog.filters.size(), 3u);
    EXPECT_EQ(dialog.filters[0].description, "Export Tab Files (*.QVE)");
    EXPECT_EQ(dialog.filters[1].pattern, "*.txt");
    // After the export returns, the run holds no export stream.
    EXPECT_EQ(harness.run.outputs().exportStream, nullptr);
}

TEST_F(ResultsExport, CommaFileQuotesANameThatHoldsAComma) {
    EXPECT_TRUE(exportTo(harness.dir.file("out.csv"), ExportMode::Comma));
    const auto lines = test::splitLines(harness.dir.read("out.csv"));
    // Only the heading ends with a separator; the year lines do not.
    EXPECT_EQ(lines[0], "Age,\"Smith, Jones\",Savings,House,Equity,Total,");
    EXPECT_EQ(lines[1], "60.00,2000.00,1000.00,5000.00,5000.00,13000.00");
    const FileDialogRequest& dialog = harness.chooser.requests().at(0);
    EXPECT_EQ(dialog.defaultExtension, "csv");
    ASSERT_EQ(dialog.filters.size(), 4u);
    EXPECT_EQ(dialog.filters[0].description, "Export CSV Files (*.CSV)");
    EXPECT_EQ(dialog.filters[2].description, "'123' Files (*.PRN)");
}

TEST_F(ResultsExport, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    const auto file = harness.dir.write("out.qve", "keep me");
    harness.prompter.script({Answer::No});
    // A No answer returns false before any run, so the table of years stays empty and the file is
    // untouched.
    EXPECT_FALSE(exportTo(file, ExportMode::Tab));
    EXPECT_EQ(harness.dir.read("out.qve"), "keep me");
    EXPECT_EQ(harness.run.results().tables().yearCount, 0); // no run
    ASSERT_EQ(harness.prompter.messages().size(), 1u);
    const Message& question = harness.prompter.messages()[0];
    EXPECT_EQ(question.text, file.string() + " exits - Overwrite anyway?");
    EXPECT_EQ(question.caption, "FILE WARNING");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);

    harness.prompter.script({Answer::Yes});
    EXPECT_TRUE(exportTo(file, ExportMode::Tab));
    EXPECT_EQ(test::splitLines(harness.dir.read("out.qve")).size(), 4u);
}

TEST_F(ResultsExport, ACancelledDialogOrAnUnwritableFileExportsNothing) {
    // An empty path stands for a cancelled dialog: nothing is exported and no message is shown.
    harness.chooser.script("");
    EXPECT_FALSE(exportResults(ExportMode::Tab, plan.scenario(), harness.run, harness.chooser,
                               harness.prompter));
    EXPECT_TRUE(harness.prompter.messages().empty());
    // A path inside a folder that does not exist gives one FILE ERROR message, and its text
    // carries the system's reason.
    EXPECT_FALSE(exportTo(harness.dir.file("no-such-folder") / "out.qve", ExportMode::Tab));
    ASSERT_EQ(harness.prompter.messages().size(), 1u);
    EXPECT_EQ(harness.prompter.messages()[0].text,
              "Cannot open export file (" +
                  (harness.dir.file("no-such-folder") / "out.qve").string() +
                  ": No such file or directory)");
    EXPECT_EQ(harness.prompter.messages()[0].caption, "FILE ERROR");
}

} // namespace
} // namespace azodiva
