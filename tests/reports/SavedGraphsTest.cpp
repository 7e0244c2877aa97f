/*
 * Tests saveGraphs, which copies the run's plot information file "plotinf01.tmp" from the working
 * folder to a chosen graph file, and saveGraphsAs, which first asks a file chooser for that name.
 * plotInfo builds a plot file with a header, a year count, two account names, ten group lines and
 * the end word. The fixture's save calls saveGraphs on a file in a temporary folder with a
 * scripted prompter. The tests cover a copy of a real run's file, copies cut short by the file's
 * counts, names like the plot file's, the overwrite question and a missing plot file.
 */
#include "reports/SavedGraphs.h"

#include "engine/EnginePlans.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::TempDir;

// A plot information file of `years` years and two accounts, with `extra` before its "Done".
std::string plotInfo(const std::string& years, const std::string& extra = "") {
    // Four header lines come first, then the year count, the account count 2 and the two account
    // names.
    std::string text = "1\nFile: plan.ret\nDate: March 5, 2024\nTime: 3:07:09 PM \n" + years +
                       "\n2\nSavings\nHouse\n";
    // Ten group lines are always written, and only the first two are named.
    for (int g = 1; g <= 10; ++g)
        text += g <= 2 ? "Group" + std::to_string(g) + "\n" : "\n";
    return text + "0\n1\n" + extra + "Done";
}

class SavedGraphs : public ::testing::Test {
protected:
    // saveGraphs returns 1 when it wrote a copy and 0 when it saved nothing.
    int save(const std::string& name) {
        return saveGraphs(dir.file(name), WorkingDirectory(dir.path()), prompter);
    }

    TempDir dir;
    ScriptedPrompter prompter;
};

TEST_F(SavedGraphs, TheCopyOfARunsPlotFileIsTheSameFile) {
    test::Plan plan;
    plan.setAges(60, 64);
    plan.addAccount("Savings", InvestmentSavings, 1000, 5);
    plan.addAccount("House", Equity, 5000, 3);
    test::RunHarness harness(plan.scenario());
    // The screen run writes plotinf01.tmp in the harness's folder, and that file is what gets
    // copied.
    harness.screenRun();
    EXPECT_EQ(saveGraphs(harness.dir.file("plan.qvp"), WorkingDirectory(harness.dir.path()),
                         harness.prompter),
              1);
    // The copy ends with "Done" and no line end.
    std::string plot = harness.dir.read("plotinf01.tmp");
    // One trailing line end is dropped, since the copy stops at "Done".
    if (plot.ends_with('\n'))
        plot.pop_back();
    EXPECT_EQ(harness.dir.read("plan.qvp"), plot);
    EXPECT_TRUE(harness.prompter.messages().empty());
}

TEST_F(SavedGraphs, AFileOfNoYearsIsCopiedAsFarAsItsCountsSay) {
    // With 0.00 years, the copy ends at "Done" and leaves out the extra line that follows the
    // counted lines.
    dir.write("plotinf01.tmp", plotInfo("0.00", "not a line of the plot\n"));
    EXPECT_EQ(save("empty.qvp"), 1);
    EXPECT_EQ(dir.read("empty.qvp"), plotInfo("0.00"));
}

TEST_F(SavedGraphs, AYearCountOutOfRangeStopsAfterTheHeader) {
    dir.write("plotinf01.tmp", plotInfo("100.00"));
    // The copy still counts as saved (1) even though it stops after the out-of-range year line and
    // shows a message.
    EXPECT_EQ(save("bad.qvp"), 1);
    EXPECT_EQ(dir.read("bad.qvp"),
              "1\nFile: plan.ret\nDate: March 5, 2024\nTime: 3:07:09 PM \n100.00\n");
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, "Problem saving graphs.\nPlease try again.");
}

TEST_F(SavedGraphs, AnExistingFileNamedLikeThePlotFileIsNeverOverwritten) {
    dir.write("plotinf01.tmp", plotInfo("0.00"));
    dir.write("PlotInf02.qvp", "kept");
    // An existing file named like the plot file, here with different letter case, is refused
    // without a question.
    EXPECT_EQ(save("PlotInf02.qvp"), 0);
    EXPECT_EQ(dir.read("PlotInf02.qvp"), "kept");
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text,
              "Cannot overwrite the system file plotinf. \nChoose another file name.");
    EXPECT_EQ(prompter.messages()[0].caption, "FILE WARNING");
    EXPECT_EQ(save("plotinf-copy.qvp"), 1); // a new file of such a name is fine
}

TEST_F(SavedGraphs, AnotherExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    dir.write("plotinf01.tmp", plotInfo("0.00"));
    dir.write("old.qvp", "kept");
    // One answer for each save: No for the first and Yes for the second.
    prompter.script({Answer::No, Answer::Yes});
    EXPECT_EQ(save("old.qvp"), 0);
    EXPECT_EQ(dir.read("old.qvp"), "kept");
    EXPECT_EQ(prompter.messages()[0].text,
              dir.file("old.qvp").string() + " exists - Overwrite anyway?");
    EXPECT_EQ(save("old.qvp"), 1);
    EXPECT_EQ(dir.read("old.qvp"), plotInfo("0.00"));
}

TEST_F(SavedGraphs, WithoutAPlotFileAnExistingTargetIsLeftAsItWas) {
    dir.write("old.qvp", "kept");
    prompter.script({Answer::Yes});
    // Even after the user agrees to overwrite, a missing plot file leaves the target unchanged,
    // and the read error is the last message.
    EXPECT_EQ(save("old.qvp"), 0);
    EXPECT_EQ(dir.read("old.qvp"), "kept");
    EXPECT_EQ(prompter.messages().back().text, "Cannot open plotinf for reading!");
    EXPECT_EQ(prompter.messages().back().caption, "FILE ERROR");
}

TEST_F(SavedGraphs, TheDialogAsksForAPlotFile) {
    ScriptedFileChooser chooser;
    // The chooser has no scripted path, so no file is chosen and 0 is returned; its single request
    // shows the dialog's title and extension.
    EXPECT_EQ(saveGraphsAs(chooser, WorkingDirectory(dir.path()), prompter), 0);
    ASSERT_EQ(chooser.requests().size(), 1u);
    EXPECT_EQ(chooser.requests()[0].title, "Save Graphs To a File");
    EXPECT_EQ(chooser.requests()[0].defaultExtension, "qvp");
}

} // namespace
} // namespace azodiva
