/*
 * Tests how ResultsStream routes result lines: a screen run fills a MemoryResultList with row tags
 * and a table of each age's first row, while a save run writes the plain text to a stream. Lines
 * for ages before the start age are dropped in both forms. The last two tests cover the plot
 * file's date and time texts and its header.
 */
#include "engine/ResultsStream.h"

#include "engine/PlotFile.h"
#include "model/FixedText.h"
#include "platform/FixedClock.h"
#include "platform/ScriptedFileChooser.h"
#include "platform/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sstream>

namespace azodiva {
namespace {

class ResultsStreamTest : public ::testing::Test {
protected:
    // Starts a screen run into the list with no working files, then sets the current and start
    // ages both to 30.
    void screen(bool eventsOnly = false) {
        RunOutputs outputs;
        outputs.resultsList = &list;
        outputs.workingFiles = false;
        stream.beginRun(RunMode::Screen, outputs, eventsOnly);
        stream.setAges(30, 30);
    }
    std::vector<std::string> rows() const {
        std::vector<std::string> texts;
        for (const auto& row : list.rows())
            texts.push_back(row.text);
        return texts;
    }

    MemoryResultList list;
    ResultsStream stream;
};

TEST_F(ResultsStreamTest, ListDropsHyphenLinesMarkersAndYearsBeforeTheStart) {
    screen();
    stream.addResultLine("??", 0);
    stream.addResultLine(std::string(184, '-'), -1);
    stream.addResultLine("30.0 \t$1.00", -1);
    stream.addResultLine("Financial Events:", -1);
    stream.setAges(29, 30);
    stream.addResultLine("an early line", 4);
    EXPECT_EQ(rows(), (std::vector<std::string>{"30.0 \t$1.00", "Financial Events:"}));
}

TEST_F(ResultsStreamTest, ListKeepsTagsAndTheFirstLineOfEachAge) {
    screen();
    stream.addResultLine("Financial Events:", -1);
    stream.addResultLine("30.0 \tyear line", -1);
    stream.addResultLine("  Living - Withdraw $1.00", 3);
    stream.setAges(31, 30);
    stream.addResultLine("31.0 \tyear line", -1);
    const ResultTables& t = stream.tables();
    // Four rows in all; age 30 begins at row 1 because the heading took row 0, age 31 at row 3,
    // and an age without lines holds -1.
    EXPECT_EQ(t.rowCount, 4);
    EXPECT_EQ(t.firstLineOfAge[30], 1);
    EXPECT_EQ(t.firstLineOfAge[31], 3);
    EXPECT_EQ(t.firstLineOfAge[29], -1);
    EXPECT_EQ(t.lineTags[2], 3);
    EXPECT_EQ(list.rows()[2].tag, 3);
}

TEST_F(ResultsStreamTest, RowsBeyondTheTagTableAreStillListed) {
    screen();
    for (int i = 0; i < kMaxTaggedRows + 5; ++i)
        stream.addResultLine("row", i);
    EXPECT_EQ(list.rows().size(), static_cast<std::size_t>(kMaxTaggedRows + 5));
    EXPECT_EQ(stream.tables().lineTags[kMaxTaggedRows - 1], kMaxTaggedRows - 1);
}

TEST_F(ResultsStreamTest, EventsOnlyWritesNoResultLine) {
    screen(true);
    // An events-only run turns the result text off, so not even a heading reaches the list.
    EXPECT_FALSE(stream.textOn());
    stream.addResultLine("Financial Events:", -1);
    EXPECT_TRUE(list.rows().empty());
}

TEST_F(ResultsStreamTest, FileFormKeepsHyphensAndPrecedesTheMarkerWithTwoEmptyLines) {
    std::ostringstream text;
    RunOutputs outputs;
    outputs.resultsText = &text;
    outputs.workingFiles = false;
    ScriptedPrompter prompter;
    ScriptedFileChooser chooser;
    FixedClock clock;
    RunEnvironment env{prompter, chooser, clock, WorkingDirectory(".")};
    stream.beginRun(RunMode::Save, outputs, false);
    ASSERT_TRUE(stream.openResultsDestination(env));
    stream.setAges(30, 30);
    stream.descriptionFile().addDescriptionLine(" 30.0 Initial Rates");
    stream.addResultLine("??", 0);
    stream.addResultLine("-----", -1);
    stream.setAges(29, 30);
    stream.addResultLine("dropped", -1);
    stream.finishRun();
    EXPECT_EQ(text.str(), " 30.0 Initial Rates\n\n\n??\n-----\n");
    // The results stream was given in the outputs, so the chooser is never asked for a file.
    EXPECT_TRUE(chooser.requests().empty());
}

TEST_F(ResultsStreamTest, SummaryLineShowsValuesBelowOneAsZero) {
    screen();
    // Values between -1 and 1 show as $0.00 while -1 shows as $-1.00; each amount follows a tab,
    // right-aligned in 15 characters.
    stream.writeSummaryLine(30, {0.4f, -0.6f, 1234.5f, -1, 0, 12500, 1000000});
    ASSERT_EQ(list.rows().size(), 1u);
    EXPECT_EQ(list.rows()[0].text, "30.0 \t          $0.00\t          $0.00\t      $1,234.50\t"
                                   "         $-1.00\t          $0.00\t     $12,500.00\t"
                                   "  $1,000,000.00");
}

TEST(PlotFile, DateAndTimeTexts) {
    EXPECT_EQ(plotDateText({2024, 3, 5, 15, 7, 9}), "March 5, 2024");
    EXPECT_EQ(plotDateText({1999, 12, 31, 0, 0, 0}), "December 31, 2099");
    // A 12-hour clock with a trailing blank: hour 0 shows as 12 AM and hour 12 as 12:00:59 PM.
    EXPECT_EQ(plotTimeText({2024, 3, 5, 15, 7, 9}), "3:07:09 PM ");
    EXPECT_EQ(plotTimeText({2024, 3, 5, 0, 5, 0}), "12:05:00 AM ");
    EXPECT_EQ(plotTimeText({2024, 3, 5, 12, 0, 59}), "12:00:59 PM ");
}

TEST(PlotFile, ReportTitlesReplaceTheHeaderLines) {
    test::TempDir dir;
    auto scenario = std::make_unique<Scenario>();
    newScenario(*scenario);
    setFieldText(scenario->titles.title[1], "Retirement at 60");
    scenario->titles.useTitle[1] = 1;
    PlotFile plot;
    ASSERT_TRUE(plot.open(dir.file("plot")));
    // Title 1 is marked in use, so it is written between the "File:" line and the "Time:" line,
    // after the year count 3.
    plot.writeHeader(3, *scenario, "/plans/a.ret", {2024, 3, 5, 9, 30, 0});
    plot.file().close();
    EXPECT_EQ(dir.read("plot"), "3\nFile: /plans/a.ret\nRetirement at 60\nTime: 9:30:00 AM \n");
}

} // namespace
} // namespace azodiva
