/*
 * Checks the events reports built from bigfile.tmp, whose lines hold an age, an event name, a code
 * and an amount. buildEventTotalsFile writes tmpfile.tmp with two total lines placed ahead of each
 * age's own lines. buildEventsReport turns one direction's events into columns, writes screen
 * pages spageN or print pages rpageN, and returns how many pages it wrote. Each report test sets
 * the scenario's start age before building.
 */
#include "reports/EventsReport.h"

#include "ReportFixture.h"
#include "reports/EventTotalsFile.h"
#include "text/FormatText.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::ReportFixture;

// Two years of "bigfile.tmp" as a run writes it.
const std::string kBigFile = " 45.0\tInterest Earned\t2\t       100.00\n"
                             " 45.0\tSalary\t2\t      5000.00\n"
                             " 45.0\tTaxes\t6\t        30.00\n"
                             " 45.0\tEquity\t2\t         0.00\n"
                             " 46.0\tInterest Earned\t2\t       110.00\n"
                             " 46.0\tTaxes\t6\t        33.00\n"
                             " 46.0\tEquity\t2\t         0.00\n"
                             "Dooone";

// Every line has code 2, so all events land in the incoming direction. Event En has amount n at
// each age, so nine events sum to 45.
std::string bigFileOfAges(int first, int count, int events) {
    std::string text;
    for (int age = first; age < first + count; ++age)
        for (int e = 1; e <= events; ++e)
            text += formatText("%5.1f\tE%d\t2\t%13.2f\n", static_cast<double>(age), e,
                               static_cast<double>(e));
    return text + "Dooone";
}

TEST(EventsReport, TotalsFileHeadsEachAgeWithItsSums) {
    ReportFixture f;
    f.dir.write("bigfile.tmp", kBigFile);
    // Lines with code 2 add to the incoming total and lines with code 6 to the outgoing one. At 45
    // that gives 100 + 5000 = 5100 and 30. The original lines then follow in their order.
    ASSERT_TRUE(buildEventTotalsFile(WorkingDirectory(f.dir.path()), f.prompter));
    EXPECT_EQ(f.dir.read("tmpfile.tmp"), " 45.0\tTotal Incoming Events\t2\t      5100.00\n"
                                         " 45.0\tTotal Outgoing Events\t6\t        30.00\n"
                                         " 45.0\tInterest Earned\t2\t       100.00\n"
                                         " 45.0\tSalary\t2\t      5000.00\n"
                                         " 45.0\tTaxes\t6\t        30.00\n"
                                         " 45.0\tEquity\t2\t         0.00\n"
                                         " 46.0\tTotal Incoming Events\t2\t       110.00\n"
                                         " 46.0\tTotal Outgoing Events\t6\t        33.00\n"
                                         " 46.0\tInterest Earned\t2\t       110.00\n"
                                         " 46.0\tTaxes\t6\t        33.00\n"
                                         " 46.0\tEquity\t2\t         0.00\n"
                                         "Dooooone\n");
}

TEST(EventsReport, EachEventWithAPositiveAmountIsAColumnOfItsAmountTexts) {
    ReportFixture f;
    f.scenario().initial.startAge = 45;
    f.dir.write("bigfile.tmp", kBigFile);
    EXPECT_EQ(buildEventsReport(f.sources(), EventDirection::Incoming, PageVariant::Screen), 1);
    // Equity never has an amount above 0; Salary has no line at 46.
    EXPECT_EQ(f.dir.read("spage1"),
              "Age\tTotal Incoming Events \tInterest Earned \t        Salary \t\n"
              " 45.0\t      5100.00 \t       100.00 \t      5000.00 \t\n"
              " 46.0\t       110.00 \t       110.00 \t0.00\t\n"
              "\nDooooone\n");
    // The print page adds the dash rule and a blank line under the heading. Only Taxes has code 6
    // here.
    EXPECT_EQ(buildEventsReport(f.sources(), EventDirection::Outgoing, PageVariant::Print), 1);
    EXPECT_EQ(f.dir.read("rpage1"), "Age\tTotal Outgoing Events \t         Taxes \t\n"
                                    "---------------------------\n\n"
                                    " 45.0\t        30.00 \t        30.00 \t\n"
                                    " 46.0\t        33.00 \t        33.00 \t\n"
                                    "\nDooooone\n");
}

TEST(EventsReport, ADirectionWithoutPositiveAmountsHasTheAgeColumnOnly) {
    ReportFixture f;
    f.scenario().initial.startAge = 45;
    f.dir.write("bigfile.tmp", " 45.0\tInterest Earned\t2\t        10.00\n"
                               " 45.0\tPenalties\t6\t         0.00\nDooone");
    EXPECT_EQ(buildEventsReport(f.sources(), EventDirection::Outgoing, PageVariant::Screen), 1);
    // The zero-amount Penalties line yields no column, so each row holds the age alone.
    EXPECT_EQ(f.dir.read("spage1"), "Age\t\n 45.0\t\n\nDooooone\n");
    // The print variant writes no page for a direction without columns and returns 0.
    EXPECT_EQ(buildEventsReport(f.sources(), EventDirection::Outgoing, PageVariant::Print), 0);
}

TEST(EventsReport, PrintColumnGroupsOfSevenBreakAfter52RowsThen49) {
    ReportFixture f;
    f.scenario().initial.startAge = 20;
    f.dir.write("bigfile.tmp", bigFileOfAges(20, 60, 9));
    // Ten names: the age total and E1 to E9.
    EXPECT_EQ(buildEventsReport(f.sources(), EventDirection::Incoming, PageVariant::Print), 4);
    // The names go in column groups of seven. Age plus the total and E1 to E6 makes 8 fields, and
    // Age plus E7 to E9 makes 4. Each group's 60 rows split 52 then 8, and both pages of the first
    // group come before those of the second.
    const int rows[] = {52, 8, 52, 8};
    const std::size_t columns[] = {8, 8, 4, 4};
    for (int p = 1; p <= 4; ++p) {
        const std::string name = "rpage" + std::to_string(p);
        EXPECT_EQ(f.rowCount(name), rows[p - 1]) << name;
        EXPECT_EQ(splitFields(f.lines(name)[0]).size(), columns[p - 1]) << name;
        EXPECT_EQ(f.lines(name)[1], "---------------------------") << name;
    }
    EXPECT_EQ(splitFields(f.lines("rpage3")[0])[1], "            E7  ");
    // The second page of a group starts at 20 + 52 = 72.
    EXPECT_EQ(f.lines("rpage4")[3].substr(0, 5), " 72.0");
}

TEST(EventsReport, MoreThanFiftyEventNamesAreAllColumns) {
    ReportFixture f;
    f.scenario().initial.startAge = 50;
    f.dir.write("bigfile.tmp", bigFileOfAges(50, 2, 60));
    // On screen the 60 events are not split into groups: Age, the total and E1 to E60 make 62
    // fields.
    EXPECT_EQ(buildEventsReport(f.sources(), EventDirection::Incoming, PageVariant::Screen), 1);
    const auto heading = splitFields(f.lines("spage1")[0]);
    ASSERT_EQ(heading.size(), 62u);
    EXPECT_EQ(heading.back(), "           E60  ");
}

TEST(EventsReport, AMissingLineFileIsReported) {
    ReportFixture f;
    // Without bigfile.tmp the builder returns 0 after reporting the file.
    EXPECT_EQ(buildEventsReport(f.sources(), EventDirection::Incoming, PageVariant::Screen), 0);
    ASSERT_EQ(f.prompter.messages().size(), 1u);
    EXPECT_EQ(f.prompter.messages()[0].text, "Cannot open bigfile.tmp");
    EXPECT_EQ(f.prompter.messages()[0].caption, "FILE OPEN ERROR");
}

} // namespace
} // namespace azodiva
