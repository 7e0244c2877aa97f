/*
 * Tests the trade-off analysis, which sets up to three options of one-time and per-period amounts
 * against each other over a number of periods. It reports each option's end amount and the gaps
 * between them. graph writes those amounts per period to trade.tmp in the working directory and
 * asks the launcher to start zezazod.exe on it. The tests cover the period limits and each way the
 * write or the launch can fail.
 */
#include "calculators/TradeOffAnalysis.h"

#include "Golden.h"
#include "platform/RecordingLauncher.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using Analysis = TradeOffAnalysis;

/// Rent against buying: option 2 is left unnamed.
TradeOffFields rentOrBuy(const char* periods, bool useTax) {
    TradeOffFields f;
    // Option fields are name, fixed cost, cost per period, fixed amount and income per period; Buy
    // starts at -20,000 + 1,000 and loses 800 each period.
    f.options[0] = {"Rent", "0", "1200", "0", "0"};
    f.options[1] = {"", "0", "0", "0", "0"};
    f.options[2] = {"Buy", "20000", "900", "1000", "100"};
    f.periods = periods;
    f.useTaxRate = useTax;
    return f;
}

TEST(TradeOffAnalysis, EndAmountsAndDifferences) {
    struct Case {
        const char* periods;
        bool useTax;
        float taxRate;
        std::array<const char*, 6> texts; // end amounts 1-3, differences 1-2, 2-3, 1-3
    };
    // Over 10 periods Rent ends at -12,000 and Buy at -19,000 - 8,000 = -27,000; each difference
    // is the distance between two end amounts. With tax the fixed cost stays whole: -20,000 +
    // 0.845 × (1,000 - 8,000) = -25,915. Periods are cut to whole numbers, so 2.9 counts as 2 and
    // Buy ends at -20,600; negative periods act like 0.
    const Case cases[] = {
        {"10",
         false,
         15.5f,
         {"-12000.00 ", "0.00      ", "-27000.00 ", "12000.00  ", "27000.00  ", "15000.00  "}},
        // Periods 0: the one-time amounts only.
        {"0",
         false,
         0,
         {"0.00      ", "0.00      ", "-19000.00 ", "0.00      ", "19000.00  ", "19000.00  "}},
        {"-4",
         false,
         0,
         {"0.00      ", "0.00      ", "-19000.00 ", "0.00      ", "19000.00  ", "19000.00  "}},
        // Tax factor 1 - 0.155 = 0.845 on every amount.
        {"10",
         true,
         15.5f,
         {"-10140.00 ", "0.00      ", "-25915.00 ", "10140.00  ", "25915.00  ", "15775.00  "}},
        {"2.9",
         false,
         0,
         {"-2400.00  ", "0.00      ", "-20600.00 ", "2400.00   ", "20600.00  ", "18200.00  "}},
    };
    // The three end amounts take consecutive field ids starting at EndAmountOne.
    const int fields[] = {Analysis::EndAmountOne,       Analysis::EndAmountOne + 1,
                          Analysis::EndAmountOne + 2,   Analysis::DifferenceOneTwo,
                          Analysis::DifferenceTwoThree, Analysis::DifferenceOneThree};
    for (const Case& c : cases) {
        Analysis analysis;
        const CalculatorResult r = analysis.calculate(rentOrBuy(c.periods, c.useTax), c.taxRate);
        ASSERT_TRUE(r.accepted());
        ASSERT_EQ(r.outputs.size(), 6u);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(r.text(fields[i]), c.texts[i]) << c.periods << ' ' << c.useTax << ' ' << i;
    }
}

TEST(TradeOffAnalysis, AnAbsurdNumberOfPeriodsEndsWhereTheFloatStopsGrowing) {
    TradeOffFields f = rentOrBuy("1e30", false);
    // Option 2 earns 1 each period and nothing else, so its end amount is just the sum of those
    // ones.
    f.options[1] = {"Save", "0", "0", "0", "1"};
    Analysis analysis;
    const CalculatorResult r = analysis.calculate(f, 0);
    // Adding 1 to a float stops changing it at 2^24.
    EXPECT_EQ(r.text(Analysis::EndAmountOne + 1), "16777216.00");
}

TEST(TradeOffAnalysis, ShowsItsInputs) {
    Analysis analysis;
    // Calculating remembers the fields, and shownFields formats them back: two decimals for
    // amounts, and periods right-aligned in three characters.
    analysis.calculate(rentOrBuy("12", true), 0);
    const TradeOffFields shown = analysis.shownFields();
    EXPECT_EQ(shown.options[0].name, "Rent");
    EXPECT_EQ(shown.options[0].costPerPeriod, "1200.00");
    EXPECT_EQ(shown.options[2].fixedCost, "20000.00");
    EXPECT_EQ(shown.options[2].incomePerPeriod, "100.00");
    EXPECT_EQ(shown.options[1].fixedAmount, "0.00  ");
    EXPECT_EQ(shown.periods, " 12");
    EXPECT_TRUE(shown.useTaxRate);
    // A fresh analysis names option 2 Option 2 and starts with 0 periods and no tax.
    const TradeOffFields fresh = Analysis().shownFields();
    EXPECT_EQ(fresh.options[1].name, "Option 2");
    EXPECT_EQ(fresh.periods, "  0");
    EXPECT_FALSE(fresh.useTaxRate);
}

TEST(TradeOffAnalysis, NamesAreReadUpToTwentyCharactersOfOneLine) {
    TradeOffFields f = rentOrBuy("3", false);
    // Names keep at most 20 characters and stop at the first newline.
    f.options[0].name = "A very long option name indeed";
    f.options[1].name = "Two\nlines";
    Analysis analysis;
    analysis.calculate(f, 0);
    EXPECT_EQ(analysis.inputs().optionName[0], "A very long option n");
    EXPECT_EQ(analysis.inputs().optionName[1], "Two");
}

TEST(TradeOffAnalysis, GraphWritesTheFileAndStartsThePlotter) {
    test::TempDir dir;
    RecordingLauncher launcher;
    Analysis analysis;
    // The graph file takes the tax rate in whole percent: 15.5 % gives the factor 0.85.
    const CalculatorResult r =
        analysis.graph(rentOrBuy("3", true), 15.5f, WorkingDirectory(dir.path()), launcher);
    ASSERT_TRUE(r.accepted());
    EXPECT_EQ(r.outputs.size(), 6u);
    // The written file must equal the stored golden copy, and the plotter gets its full path.
    EXPECT_EQ(dir.read("trade.tmp"), test::goldenFile("trade.tmp"));
    ASSERT_EQ(launcher.requests().size(), 1u);
    EXPECT_EQ(launcher.requests()[0].program, "zezazod.exe");
    EXPECT_EQ(launcher.requests()[0].argument, dir.file("trade.tmp").string());
}

TEST(TradeOffAnalysis, GraphWithoutNamesHoldsOnlyThePeriodNumbers) {
    test::TempDir dir;
    RecordingLauncher launcher;
    TradeOffFields f = rentOrBuy("3", false);
    for (TradeOffOptionFields& option : f.options)
        option.name.clear();
    Analysis analysis;
    ASSERT_TRUE(analysis.graph(f, 0, WorkingDirectory(dir.path()), launcher).accepted());
    // With every name cleared, each name line is written as Dummy.
    EXPECT_EQ(dir.read("trade.tmp"), "1\nDummy\nDummy\nDummy\n5.000000\n0\n0.000000 \n1.000000 \n"
                                     "2.000000 \n3.000000 \n4.000000 \nDone\nDone\n");
}

TEST(TradeOffAnalysis, GraphRefusesTooFewOrTooManyPeriods) {
    struct Case {
        const char* periods;
        const char* text;
    };
    // Periods are cut to whole numbers before checking, so 100.9 is 100 and 2.9 is 2. 2 is too few
    // while 3 is enough, and unreadable text or nan also counts as too few.
    const Case cases[] = {
        {"101", "The number of periods cannot exceed 100."},
        {"1e30", "The number of periods cannot exceed 100."},
        {"2.9", "Not enough periods.\nPlease try again."},
        {"abc", "Not enough periods.\nPlease try again."},
        {"nan", "Not enough periods.\nPlease try again."},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        RecordingLauncher launcher;
        Analysis analysis;
        const CalculatorResult r =
            analysis.graph(rentOrBuy(c.periods, false), 0, WorkingDirectory(dir.path()), launcher);
        ASSERT_FALSE(r.accepted()) << c.periods;
        EXPECT_EQ(r.error->text, c.text);
        EXPECT_EQ(r.error->caption, "FILE ERROR");
        EXPECT_EQ(r.error->icon, MessageIcon::Error);
        EXPECT_EQ(r.outputs.size(), 6u) << "the amounts are shown all the same";
        // A refused period count writes no file and launches nothing.
        EXPECT_FALSE(std::filesystem::exists(dir.file("trade.tmp")));
        EXPECT_TRUE(launcher.requests().empty());
    }
    // 100 periods are drawn.
    test::TempDir dir;
    RecordingLauncher launcher;
    // 100.9 is cut to 100, the largest count allowed.
    EXPECT_TRUE(Analysis()
                    .graph(rentOrBuy("100.9", false), 0, WorkingDirectory(dir.path()), launcher)
                    .accepted());
}

TEST(TradeOffAnalysis, GraphReportsWhatCouldNotBeDone) {
    test::TempDir dir;
    // The launcher first answers NotInstalled, then Failed after answerWith.
    RecordingLauncher launcher(LaunchResult::NotInstalled);
    Analysis analysis;
    const CalculatorResult missing =
        analysis.graph(rentOrBuy("3", false), 0, WorkingDirectory(dir.path()), launcher);
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->text, "The trade-off plotting program zezazod.exe is not installed.");
    EXPECT_EQ(missing.error->caption, "PROGRAM ERROR");
    EXPECT_EQ(missing.outputs.size(), 6u) << "the amounts are shown all the same";
    // The file is written before the launch, so it exists even when the plotter is missing.
    EXPECT_TRUE(std::filesystem::exists(dir.file("trade.tmp")));

    launcher.answerWith(LaunchResult::Failed);
    EXPECT_EQ(analysis.graph(rentOrBuy("3", false), 0, WorkingDirectory(dir.path()), launcher)
                  .error->text,
              "The trade-off plotting program zezazod.exe could not be started.");

    // An unwritable directory fails before launching, so only the two earlier calls reached the
    // launcher.
    const CalculatorResult unwritable =
        analysis.graph(rentOrBuy("3", false), 0, WorkingDirectory(dir.path() / "no"), launcher);
    ASSERT_TRUE(unwritable.error);
    EXPECT_EQ(unwritable.error->text, "Cannot open trad.tmp for writing!");
    EXPECT_EQ(unwritable.error->caption, "FILE ERROR");
    EXPECT_EQ(launcher.requests().size(), 2u);
}

} // namespace
} // namespace azodiva
