/*
 * Checks the mortgage schedule, which turns a mortgage Event into one row per year of age, from
 * its start to the earliest of its term end, payoff age or sale age, and writes the rows to
 * psched.tmp. Building rows writes back into the Event: its month index and the principal and
 * interest paid end where the last row does. Inputs that make no schedule leave the Event
 * untouched. The second argument is the age at which a Scenario starts, which extra-principal mode
 * 2 reads.
 */
#include "engine/MortgageSchedule.h"

#include "Golden.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

Event mortgage(float startAge, float amount, float downPayment, float rate, int years) {
    Event m{};
    clearEvent(m);
    m.type = Mortgage;
    m.startAge = startAge;
    m.amount = amount;
    m.downPayment = downPayment;
    m.loanRate = rate;
    m.years = static_cast<std::int16_t>(years);
    return m;
}

TEST(MortgageSchedule, ThirtyYearsFromFortyRunsToSeventyAndPaysItOff) {
    Event m = mortgage(40, 120000, 20000, 8, 30);
    const auto rows = mortgageScheduleRows(m, 30);
    // Thirty years give 31 rows, ages 40 to 70. The first row records the start, with no principal
    // paid, equity equal to the 20,000 down payment and the 100,000 borrowed as liability.
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows.front().age, 40);
    EXPECT_EQ(rows.front().principal, 0.0f);
    EXPECT_EQ(rows.front().equity, 20000.0f);
    EXPECT_EQ(rows.front().propertyLiability, 100000.0f);
    EXPECT_EQ(rows.back().age, 70);
    EXPECT_EQ(rows.back().cells()[9], "            0.00");
    EXPECT_NEAR(rows.back().totalPrincipal, 100000.0f, 0.05f);
    // 360 payments of 733.76.
    EXPECT_NEAR(rows.back().totalPayment, 360 * 733.76f, 2.0f);
    // 360 months have been applied to the Event, and its paid totals match the last row.
    EXPECT_EQ(m.monthIndex, 360);
    EXPECT_EQ(m.principalPaid, rows.back().totalPrincipal);
    EXPECT_EQ(m.interestPaid, rows.back().totalInterest);
}

TEST(MortgageSchedule, StopsAtTheSellOrPayoffAge) {
    struct Case {
        float endAge;
        float sellAge;
        int lastAge;
    };
    // Traced: a sale at 45 ends at 45, and a payoff age of 52 ends at 52. A sale at 47.5 ends at
    // 48, and a sale at the start age 40 still gives rows for 40 and 41.
    const Case cases[] = {{0, 45, 45}, {52, 0, 52}, {52, 47.5f, 48}, {0, 40, 41}};
    for (const Case& c : cases) {
        Event m = mortgage(40, 100000, 0, 6, 30);
        m.endAge = c.endAge;
        m.sellAge = c.sellAge;
        const auto rows = mortgageScheduleRows(m, 30);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back().age, c.lastAge) << c.endAge << ' ' << c.sellAge;
        EXPECT_EQ(static_cast<int>(rows.size()), c.lastAge - 40 + 1);
    }
}

TEST(MortgageSchedule, PropertyAppreciatesAndInflatesTheEquity) {
    Event m = mortgage(40, 100000, 10000, 6, 30);
    m.appreciationRate = 10;
    const auto rows = mortgageScheduleRows(m, 30);
    // Appreciation compounds yearly on the 100,000 price, giving 110,000 then 121,000. The
    // inflated equity adds the 21,000 gain to the equity, which is the 10,000 down payment plus
    // the principal paid so far.
    EXPECT_FLOAT_EQ(rows[1].propertyValue, 110000.0f);
    EXPECT_FLOAT_EQ(rows[2].propertyValue, 121000.0f);
    EXPECT_FLOAT_EQ(rows[2].inflatedEquity, rows[2].equity + 21000.0f);
    EXPECT_FLOAT_EQ(rows[2].equity, 10000.0f + rows[1].principal + rows[2].principal);
}

TEST(MortgageSchedule, AcceleratedPaymentFromTheScenarioStart) {
    Event plain = mortgage(40, 100000, 0, 6, 30);
    Event fromMortgage = plain;
    // Mode 1 adds the extra principal from the mortgage's own start; mode 2 adds it from the
    // Scenario start given as the second argument.
    fromMortgage.extraPrincipalMode = 1;
    fromMortgage.extraPrincipal = 200;
    Event fromScenario = fromMortgage;
    fromScenario.extraPrincipalMode = 2;

    const auto plainRows = mortgageScheduleRows(plain, 30);
    const auto mode1 = mortgageScheduleRows(fromMortgage, 30);
    // A Scenario that starts before the mortgage: the extra applies from the mortgage's start.
    const auto early = mortgageScheduleRows(fromScenario, 35.5f);
    ASSERT_EQ(early.size(), mode1.size());
    for (std::size_t i = 0; i < mode1.size(); ++i)
        EXPECT_EQ(early[i].cells(), mode1[i].cells()) << i;
    // Paid off within 19 years; the later rows pay nothing.
    EXPECT_NEAR(mode1[19].totalPrincipal, 100000.0f, 0.05f);
    EXPECT_EQ(mode1[25].principal, 0.0f);
    EXPECT_EQ(mode1[25].interest, 0.0f);

    // A Scenario that starts at 45: the first five years are the plain schedule, then more.
    const auto late = mortgageScheduleRows(fromScenario, 45.9f);
    // With a Scenario start of 45.9, the rows for ages 40 to 45 match the plain schedule. The
    // extra appears from age 46, adding 12 x 200 = 2,400 a year, of which more than 2,000 shows as
    // principal in that row.
    for (std::size_t i = 0; i <= 5; ++i)
        EXPECT_EQ(late[i].cells(), plainRows[i].cells()) << i;
    EXPECT_GT(late[6].principal, plainRows[6].principal + 2000);
}

TEST(MortgageSchedule, FieldsThatMakeNoScheduleGiveNoRows) {
    struct Case {
        const char* what;
        void (*spoil)(Event&);
    };
    // Traced: start ages of 0, 121 or NaN give no rows. So do a payoff or sale age before the
    // start, nothing borrowed, a rate of 0 or above 100, and terms of 0 or 101 years. In every
    // case the month index set to 7 beforehand is left as it was.
    const Case cases[] = {
        {"start age 0", [](Event& m) { m.startAge = 0; }},
        {"start age 121", [](Event& m) { m.startAge = 121; }},
        {"payoff before start", [](Event& m) { m.endAge = 39; }},
        {"sale before start", [](Event& m) { m.sellAge = 39; }},
        {"nothing borrowed", [](Event& m) { m.downPayment = m.amount; }},
        {"rate 0", [](Event& m) { m.loanRate = 0; }},
        {"rate above 100", [](Event& m) { m.loanRate = 100.5f; }},
        {"no years", [](Event& m) { m.years = 0; }},
        {"101 years", [](Event& m) { m.years = 101; }},
        {"start age not a number", [](Event& m) { m.startAge = std::nanf(""); }},
    };
    for (const Case& c : cases) {
        Event m = mortgage(40, 100000, 0, 6, 30);
        m.monthIndex = 7;
        c.spoil(m);
        EXPECT_TRUE(mortgageScheduleRows(m, 30).empty()) << c.what;
        EXPECT_EQ(m.monthIndex, 7) << c.what;
    }
}

TEST(MortgageSchedule, WritesTheScheduleFile) {
    test::TempDir dir;
    Event m = mortgage(40, 12000, 2000, 6, 3);
    m.appreciationRate = 3;
    // A three-year mortgage gives four rows, and the file is compared byte for byte with the
    // golden copy.
    const MortgageSchedule schedule = buildMortgageSchedule(m, 30, WorkingDirectory(dir.path()));
    ASSERT_FALSE(schedule.error);
    EXPECT_EQ(schedule.rows.size(), 4u);
    EXPECT_EQ(dir.read("psched.tmp"), test::goldenFile("psched.tmp"));
}

TEST(MortgageSchedule, AnEmptyScheduleStillWritesTitlesAndEndMarker) {
    test::TempDir dir;
    Event m = mortgage(40, 12000, 12000, 6, 3);
    const MortgageSchedule schedule = buildMortgageSchedule(m, 30, WorkingDirectory(dir.path()));
    ASSERT_FALSE(schedule.error);
    EXPECT_TRUE(schedule.rows.empty());
    // With no rows, the file holds the tab-separated title line, ending in a tab, and then the
    // end-marker line.
    EXPECT_EQ(dir.read("psched.tmp"),
              "Age\tPrincipal\tInterest\tTotal Principal\tTotal Interest\tTotal Payment\t"
              "Equity\tInflated Equity\tProperty Value\tProperty Liability\t\nDooone\n");
}

TEST(MortgageSchedule, AFileThatCannotBeWrittenShowsNothing) {
    test::TempDir dir;
    Event m = mortgage(40, 12000, 2000, 6, 3);
    m.monthIndex = 5;
    const MortgageSchedule schedule =
        buildMortgageSchedule(m, 30, WorkingDirectory(dir.path() / "missing"));
    // When psched.tmp cannot be opened in the working directory, the result carries a FILE OPEN
    // ERROR message and no rows, and it leaves the Event's month index at 5.
    ASSERT_TRUE(schedule.error);
    EXPECT_EQ(schedule.error->text, "Cannot open temporary print file - psched.tmp");
    EXPECT_EQ(schedule.error->caption, "FILE OPEN ERROR");
    EXPECT_TRUE(schedule.rows.empty());
    EXPECT_EQ(m.monthIndex, 5);
}

} // namespace
} // namespace azodiva
