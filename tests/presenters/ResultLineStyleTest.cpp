/*
 * Checks how result text is classified and split: warning lines, year lines split on tabs, the age
 * a line starts with, event list rows split into age and description, start-up switches and
 * version or help requests, and the lighter banding colour.
 */
#include "presenters/ResultLineStyle.h"

#include "Version.h"
#include "presenters/EventListRow.h"
#include "presenters/StartupSwitches.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

// Position matters: "Living: $-40.00" at column 0 is a warning but is not one with a leading
// blank, and "was used" is not a warning while "was depleted" is.
TEST(ResultLineStyleTest, WarningLines) {
    const struct {
        const char* line;
        bool warning;
    } cases[] = {
        {" 67.0   Your net worth went negative.", true},
        {"Red flags at age(s):", true},
        {"  The withdrawal account Savings was depleted.", true},
        {"  The withdrawal account Savings was used.", false},
        {"      Withdrawal account Checking depleted $21,314.78 withdrawn from other accounts!",
         true},
        {"Transfer not transferred", true},
        {"Penalties Paid = $12.00", true},
        {"Living: $-40.00", true},
        {" Living: $-40.00", false},
        {"-----$-", false},
        {"Financial Events:", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isWarningLine(c.line), c.warning) << c.line;
}

TEST(ResultLineStyleTest, YearLinesSplitIntoEightColumns) {
    // A year line starts with an age such as 65.0; a bare "0.5" and a text line both fail.
    EXPECT_TRUE(isYearLine("65.0 \t$1.00"));
    EXPECT_FALSE(isYearLine("0.5"));
    EXPECT_FALSE(isYearLine(" Summary:"));
    // Splitting stops at eight fields, so the eighth keeps its tab: "g\th".
    const auto fields = splitYearLine("65.0 \ta\tb\tc\td\te\tf\tg\th");
    ASSERT_EQ(fields.size(), 8u);
    EXPECT_EQ(fields[0], "65.0 ");
    EXPECT_EQ(fields[7], "g\th");
    EXPECT_EQ(splitYearLine("65.0").size(), 1u);
}

TEST(ResultLineStyleTest, LeadingAgeOfALine) {
    // The result is the whole-number part of the age, so 7.5 gives 7.
    EXPECT_EQ(leadingAge("65.0 \t$1.00"), 65);
    EXPECT_EQ(leadingAge(" 7.5 x"), 7);
    // One leading blank is accepted, but two give -1, as do text and a number too large to be an
    // age.
    EXPECT_EQ(leadingAge("  70.0 Red"), -1);
    EXPECT_EQ(leadingAge("Financial Events:"), -1);
    EXPECT_EQ(leadingAge("9999999999999999"), -1);
}

TEST(EventListRowTest, FirstLinesGiveTheAgeColumn) {
    // A row that begins with an age splits into the age without padding and the trimmed
    // description.
    const EventListRow first = splitEventLine(" 65.0 Living - Withdraw $40,000.00/yr.");
    EXPECT_EQ(first.age, "65.0");
    EXPECT_EQ(first.description, "Living - Withdraw $40,000.00/yr.");
    // A continuation row has no age and keeps its whole text, indentation included.
    const EventListRow more = splitEventLine("        This withdrawal will be adjusted.");
    EXPECT_EQ(more.age, "");
    EXPECT_EQ(more.description, "        This withdrawal will be adjusted.");
}

TEST(StartupSwitchesTest, SwitchesAnywhereAndTheScenarioFile) {
    // Switches match anywhere inside an argument ("xLIGHTERx"), --workdir takes the argument after
    // it, and the argument that is not a switch becomes the scenario file.
    const auto switches =
        parseStartupSwitches({"xLIGHTERx", "--workdir", "/tmp/w", "/plans/a.ret", "SUMMARY"});
    EXPECT_TRUE(switches.lighterBanding);
    EXPECT_FALSE(switches.darkerSummaryText);
    EXPECT_TRUE(switches.summaryInResults);
    EXPECT_EQ(switches.workDir, "/tmp/w");
    EXPECT_EQ(switches.scenarioFile, "/plans/a.ret");
    // Switches are case-sensitive.
    EXPECT_FALSE(parseStartupSwitches({"darker"}).darkerSummaryText);
}

TEST(StartupSwitchesTest, VersionAndHelpAreAnsweredWithoutStarting) {
    // --version is answered wherever it appears, even after a scenario file, and a start-up with
    // only switches gets an empty answer.
    EXPECT_EQ(informationRequested({"a.ret", "--version"}),
              std::string("azodiva ") + kVersion + "\n");
    EXPECT_TRUE(informationRequested({"--help"}).starts_with("Usage: azodiva "));
    EXPECT_EQ(informationRequested({"a.ret", "LIGHTER"}), "");
}

TEST(StartupSwitchesTest, LighterBandingRaisesByAThirdOfTheHeadroom) {
    const BandingRgb lighter = lighterBanding({200, 210, 190});
    // Headroom 46: each channel rises by 15.
    EXPECT_EQ(lighter.red, 215);
    EXPECT_EQ(lighter.green, 225);
    EXPECT_EQ(lighter.blue, 205);
    // White has no headroom, so each channel stays at 255.
    const BandingRgb white = lighterBanding({255, 255, 255});
    EXPECT_EQ(white.red, 255);
}

} // namespace
} // namespace azodiva
