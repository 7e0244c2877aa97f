/*
 * Tests drive a whole simulation run through a RunHarness over a test Plan and check what it
 * leaves behind: the screen rows, the result tables, the working files and the prompter messages.
 * The fixture gives each test a plan from age 30 to 84 with one savings account of 10,000 at 5%.
 * Tests then change the ages, accounts, events or switches before running. Helpers pick the year
 * lines out of the rows and read the four working files, so runs can be compared line by line or
 * file by file.
 */
#include "engine/SimulationRun.h"

#include "EnginePlans.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace azodiva {
namespace {

using test::countLines;
using test::Plan;
using test::RunHarness;
using test::splitLines;
using Lines = std::vector<std::string>;

// A year line begins with a digit from 1 to 9 and holds a tab somewhere. Indented event and detail
// rows and text headings are left out. An age below 1 would start with '0' and not be counted.
bool isYearLine(const std::string& line) {
    return !line.empty() && line[0] >= '1' && line[0] <= '9' && line.find('\t') != line.npos;
}

// Only the first five characters are kept, which hold the age as shown, such as "30.0 " or
// "120.0", so the tests compare ages and not whole rows.
Lines yearLines(const Lines& lines) {
    Lines years;
    for (const auto& line : lines)
        if (isYearLine(line))
            years.push_back(line.substr(0, 5));
    return years;
}

// The files are read in a fixed order, so the vectors from two runs line up file by file when
// compared.
std::vector<std::string> workingFiles(const RunHarness& harness) {
    std::vector<std::string> texts;
    for (const char* name : {"bigfile.tmp", "infile.tmp", "outfile.tmp", "plotinf01.tmp"})
        texts.push_back(harness.dir.read(name));
    return texts;
}

class SimulationRunTest : public ::testing::Test {
protected:
    SimulationRunTest() {
        plan.setAges(30, 84);
        // The position returned by addAccount is kept so that tests can reach the account through
        // plan.account and plan.idOf.
        savings = plan.addAccount("Savings", InvestmentSavings, 10000, 5);
    }
    Plan plan;
    int savings = 0;
};

TEST_F(SimulationRunTest, SimulatesFromTheStartAgeUpToTheEndAge) {
    RunHarness harness(plan.scenario());
    const Lines rows = harness.screenRun();
    const Lines years = yearLines(rows);
    // Ages 30 through 84 inclusive make 84 - 30 + 1 = 55 year lines.
    ASSERT_EQ(years.size(), 55u);
    EXPECT_EQ(years.front(), "30.0 ");
    EXPECT_EQ(years[53], "83.0 ");
    EXPECT_EQ(years.back(), "84.0 ");
    // There is one fewer "Financial Events:" line than year lines.
    EXPECT_EQ(countLines(rows, "Financial Events:"), 54);
    EXPECT_EQ(countLines(rows, "---"), 0);
    EXPECT_EQ(countLines(rows, "??"), 0);

    const ResultTables& tables = harness.run.results().tables();
    EXPECT_EQ(tables.yearCount, 55);
    EXPECT_EQ(tables.years[0].age, 30);
    EXPECT_EQ(tables.years[0].investmentTotal, 10000);
    EXPECT_EQ(tables.years[54].age, 84);
    EXPECT_EQ(tables.accountValues[0][0], 10000);
    EXPECT_EQ(tables.accountName(0), "Savings");
    // firstLineOfAge maps a whole age to the index of its year line in the screen rows, so both
    // ends of the plan point at rows that begin with their own age.
    EXPECT_EQ(rows[static_cast<std::size_t>(tables.firstLineOfAge[30])].substr(0, 5), "30.0 ");
    EXPECT_EQ(rows[static_cast<std::size_t>(tables.firstLineOfAge[84])].substr(0, 5), "84.0 ");
    EXPECT_EQ(tables.ages.investment[30], 10000);
    // rowCount counts every screen row the run produced, not only the year lines.
    EXPECT_EQ(tables.rowCount, static_cast<int>(rows.size()));
    // A plain run with nothing wrong sends no message to the prompter.
    EXPECT_TRUE(harness.prompter.messages().empty());
}

TEST_F(SimulationRunTest, BirthdayFractionShortensTheFirstYear) {
    plan.setAges(45, 47);
    plan->initial.useBirthday = 1;
    plan->initial.birthDay = 5;
    plan->initial.birthMonth = 12; // 90 days before 5 March
    plan->initial.taxRate = 0;
    RunHarness harness(plan.scenario());
    const Lines years = yearLines(harness.screenRun());
    // A start age of 45 + 90/365 ≈ 45.25 is shown with one decimal as "45.2", and the later years
    // fall on whole ages.
    EXPECT_EQ(years, (Lines{"45.2 ", "46.0 ", "47.0 "}));
    // The run writes the birthday-adjusted start age back into the plan's initial data.
    EXPECT_FLOAT_EQ(float{plan->initial.startAge}, 45 + 90.0f / 365);
    // The first year is 275/365 ≈ 0.753 of a year long, so 5% of 10,000 adds about 376.7 instead
    // of 500, and the zero tax rate takes nothing off.
    const float firstYear = 1 - 90.0f / 365;
    EXPECT_NEAR(harness.run.results().tables().years[1].investmentTotal, 10000 + 500 * firstYear,
                0.01);
}

TEST_F(SimulationRunTest, FundamentalsChangeTheRatesFromTheirYear) {
    plan->initial.taxRate = 10;
    Event& change = plan.addEvent(Fundamentals, 32, "More");
    change.newTaxRate = 20;
    change.newInflationRate = 6;
    change.accountId = plan.idOf(savings);
    change.newAccountRate = 10;
    plan.setAges(30, 34);
    RunHarness harness(plan.scenario());
    const Lines rows = harness.screenRun();
    EXPECT_EQ(countLines(rows, "  More - Rate Changes: "), 1);
    EXPECT_EQ(countLines(rows, "     Savings = 10.00%"), 1);
    EXPECT_EQ(countLines(rows, "     Tax Rate = 20.00%"), 1);
    EXPECT_EQ(countLines(rows, "     Inflation Rate = 6.00%"), 1);
    // Rows starting with five spaces are the rate-change detail lines printed under the event.
    for (const auto& row : harness.list.rows()) {
        if (row.text.starts_with("     ")) {
            EXPECT_EQ(row.tag, 0) << row.text; // the event's index
        }
    }
    const auto& years = harness.run.results().tables().years;
    EXPECT_FLOAT_EQ(years[1].taxes, 52.25f); // 10,450 at 5 % taxed at 10 %
    // From the year at age 32 the savings account earns the new 10% instead of 5%.
    EXPECT_NEAR(years[2].taxableInterest, years[2].investmentTotal * 0.10f, 0.01);
    // The new 20% tax rate applies to the same year's taxable interest.
    EXPECT_NEAR(years[2].taxes, years[2].taxableInterest * 0.20f, 0.01);
    // A Fundamentals event is finished once its year has been applied.
    EXPECT_EQ(int{plan->events[0].runState}, Finished);
    // The run state still holds the inflation rate the event set after the run ends.
    EXPECT_EQ(harness.run.state().currentInflationRate, 6);
}

TEST_F(SimulationRunTest, EventsAreAppliedInTypeOrder) {
    plan.addEvent(Withdrawal, 40, "Living").endAge = 90;
    plan.addEvent(Deposit, 35, "Bonus");
    plan.addEvent(Fundamentals, 50, "Rates");
    plan.addEvent(Deposit, 31, "Gift");
    RunHarness harness(plan.scenario());
    harness.screenRun();
    // The run sorts the plan's own event array in place: Fundamentals first, then deposits, then
    // withdrawals. Within one type here, the earlier start age (Gift at 31) comes before the later
    // one (Bonus at 35), although Gift was added later.
    const Event* events = plan->events;
    EXPECT_EQ(fieldText(events[0].description), "Rates");
    EXPECT_EQ(fieldText(events[1].description), "Gift");
    EXPECT_EQ(fieldText(events[2].description), "Bonus");
    EXPECT_EQ(fieldText(events[3].description), "Living");
    // A recurring event stays active up to its end age; the rest have ended.
    EXPECT_EQ(int{events[3].runState}, Active);
    EXPECT_EQ(int{events[1].runState}, Finished);
}

// Events that act only as they start end as the others do, in the first year past their end
// age, and stay active when the plan ends first: a plan saved after a run keeps their state.
TEST_F(SimulationRunTest, OptionEventsFinishPastTheirEndAge) {
    // The run passes age 40 and reaches 41, so this event ends as Finished.
    plan.addEvent(BudgetSummary, 32, "Ended").endAge = 40;
    // Its end age is the plan's last age, so the run stops while it is still Active.
    plan.addEvent(AssetAllocationWithdrawal, 35, "At the end").endAge = 84;
    plan.addEvent(BudgetSummary, 50, "Later").endAge = 90;
    // This event starts after the plan ends, so it is never started and stays Pending.
    plan.addEvent(AssetAllocationWithdrawal, 90, "Never");
    RunHarness harness(plan.scenario());
    harness.screenRun();
    std::map<std::string, int> states;
    for (int i = 0; i < plan->eventCount(); ++i)
        states[std::string(fieldText(plan->events[i].description))] = plan->events[i].runState;
    const std::map<std::string, int> expected{
        {"Ended", Finished}, {"At the end", Active}, {"Later", Active}, {"Never", Pending}};
    EXPECT_EQ(states, expected);
}

// Withdrawals pass an emptied savings account by, and draw on it again once money comes back
// into it, whichever event brings the money.
TEST(SavingsRefill, AnEmptiedAccountRefilledIsDrawnOnAgain) {
    // Each pass puts 2,000 into the emptied First account with a different event type. Rates and
    // taxes are zero, so balances move only through the events.
    for (const EventType refill : {Deposit, Transfer, Loan}) {
        Plan plan;
        plan.setAges(30, 45);
        plan->initial.taxRate = 0;
        const int first = plan.addAccount("First", InvestmentSavings, 0, 0);
        const int second = plan.addAccount("Second", InvestmentSavings, 100000, 0);
        Event& spending = plan.addEvent(Withdrawal, 30, "Spending");
        spending.amount = 1000;
        spending.endAge = 40;
        Event& money = plan.addEvent(refill, 33, "Refill");
        money.amount = 2000;
        money.accountId = plan.idOf(first);
        money.fromAccountId = plan.idOf(second);
        if (refill == Loan)
            money.endAge = 60;
        RunHarness harness(plan.scenario());
        harness.screenRun();
        // Only a transfer takes its 2,000 out of Second. A deposit or loan brings the money in
        // from outside.
        const float refilledInSecond = refill == Transfer ? 2000.0f : 0.0f;
        // Eleven yearly withdrawals of 1,000 from 30 through 40 make 11,000. First ends at 0, so
        // the 2,000 it received went to them, and Second paid the other 9,000.
        EXPECT_EQ(plan.balance(first), 0) << refill;
        EXPECT_EQ(plan.balance(second), 100000 - 9000 - refilledInSecond) << refill;
    }
}

TEST_F(SimulationRunTest, AnEarlyEventStartsTheLoopButNoLineBeforeTheStartAge) {
    plan.setAges(30, 32);
    plan.addEvent(Deposit, 25, "Early");
    RunHarness harness(plan.scenario());
    // The deposit at 25 moves the loop start back to 25, yet rows, year records and the first
    // total still begin at the plan's start age of 30.
    EXPECT_EQ(yearLines(harness.screenRun()), (Lines{"30.0 ", "31.0 ", "32.0 "}));
    EXPECT_EQ(harness.run.state().loopStartAge, 25);
    EXPECT_EQ(harness.run.results().tables().yearCount, 3);
    EXPECT_EQ(harness.run.results().tables().years[0].investmentTotal, 10000);
}

TEST_F(SimulationRunTest, CreditCardBalanceCountsFromItsStartYear) {
    plan.setAges(38, 42);
    Event& card = plan.addEvent(Loan, 40, "Visa");
    card.creditCardMarker = kCreditCardMarker;
    card.amount = 5000;
    card.endAge = 45;
    Event& small = plan.addEvent(Loan, 41, "Store card");
    small.creditCardMarker = kCreditCardMarker;
    small.amount = 0.5f;
    small.endAge = 45;
    RunHarness harness(plan.scenario());
    const Lines rows = harness.screenRun();
    const AgeColumns& ages = harness.run.results().tables().ages;
    // A card balance counts as a liability from its own start age on, not before.
    EXPECT_EQ(ages.liabilities[39], 0);
    // At 41 the second card's 0.50 adds to the first card's 5,000.
    EXPECT_EQ(ages.liabilities[40], 5000);
    EXPECT_EQ(ages.liabilities[41], 5000.5f);
    EXPECT_EQ(countLines(rows, "\t      $5,000.00\t"), 1);
    // The 5,000.50 balance is printed in both the 41 and 42 years, and 5,000 only in the 40 year.
    EXPECT_EQ(countLines(rows, "\t      $5,000.50\t"), 2);
    plan->events[0].amount = 0.5f; // both below 1: cleared after the year
    // The same harness runs again over the changed plan, so the new 0.50 amount takes effect
    // without a new harness.
    harness.screenRun();
    EXPECT_EQ(harness.run.results().tables().ages.liabilities[42], 0);
}

TEST(SimulationRunWithoutAccounts, WritesEmptyAccountParts) {
    Plan plan;
    plan.setAges(30, 31);
    RunHarness harness(plan.scenario());
    harness.screenRun();
    // With no accounts, the account file holds just "0" and its end line as written.
    EXPECT_EQ(harness.dir.read("infile.tmp"), "0\nDooone\n");
    const Lines plot = splitLines(harness.dir.read("plotinf01.tmp"));
    ASSERT_GE(plot.size(), 7u);
    // Line five of the plot file holds the number of years plotted: here 2, for ages 30 and 31.
    EXPECT_EQ(plot[4], "2.00");
    EXPECT_EQ(plot[5], "0");
    // Plot rows start at line seven, with the age and a total of 0.00 for the first year.
    EXPECT_TRUE(plot[6].starts_with("30.0 0.00 "));
    EXPECT_EQ(plot.back(), "Done");
}

TEST_F(SimulationRunTest, UnchangedPlanGivesIdenticalFiles) {
    // Two more accounts of other types, and a later rate change, give the output files more kinds
    // of lines to compare.
    plan.addAccount("Car", Asset, 20000, -10, "0");
    plan.addAccount("Roth", TaxFreeSavings, 5000, 6, "2");
    plan.addEvent(Fundamentals, 40, "Rates").newTaxRate = 30;
    RunHarness harness(plan.scenario());
    harness.run.switches().detailedResults = true;
    harness.run.switches().showAccounts = true;
    const std::string first = harness.saveRun();
    const auto firstFiles = workingFiles(harness);
    // The second save rewrites the results and every working file, and nothing from the first run
    // changes what the second one writes.
    const std::string second = harness.saveRun();
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstFiles, workingFiles(harness));
}

TEST_F(SimulationRunTest, SeededRandomRunsRepeat) {
    plan.account(savings).randomMinRate = -5;
    plan.account(savings).randomMaxRate = 15;
    // The lambda sets the random and detailed switches before each save, so every run of a harness
    // uses the same settings.
    auto randomRun = [&](RunHarness& harness) {
        harness.run.switches().accountRandomRates = true;
        harness.run.switches().detailedResults = true;
        return harness.saveRun();
    };
    // Both harnesses are seeded with 99, so their first runs draw the same rates.
    RunHarness first(plan.scenario(), 99);
    const std::string one = randomRun(first);
    RunHarness second(plan.scenario(), 99);
    EXPECT_EQ(randomRun(second), one);
    // The generator runs on: a second run of the same generator draws other rates.
    EXPECT_NE(randomRun(second), one);
}

TEST_F(SimulationRunTest, SaveAsksForTheResultsFile) {
    RunHarness harness(plan.scenario());
    harness.run.switches().noSectionMarker = true;
    harness.saveRun();
    // Saving asks the file chooser exactly once, for a save dialog with its title, filter,
    // extension and overwrite check.
    ASSERT_EQ(harness.chooser.requests().size(), 1u);
    const FileDialogRequest& request = harness.chooser.requests()[0];
    EXPECT_EQ(request.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(request.title, "Save Results To A File");
    EXPECT_EQ(request.filters[0].description, "Result Files (*.SCH)");
    EXPECT_EQ(request.defaultExtension, "sch");
    EXPECT_TRUE(request.confirmOverwrite);
}

TEST_F(SimulationRunTest, ResultsDestinationFailuresStopTheRun) {
    {
        RunHarness harness(plan.scenario());
        // The chooser has no scripted answer, so the dialog counts as cancelled. The run stops
        // before it opens any working file and without a message.
        EXPECT_EQ(harness.run.runSimulation(RunMode::Save), RunOutcome::NotStarted); // cancelled
        EXPECT_TRUE(harness.prompter.messages().empty());
        EXPECT_FALSE(std::filesystem::exists(harness.dir.file("plotinf01.tmp")));
    }
    {
        RunHarness harness(plan.scenario());
        // The folders in this path do not exist, so opening the results file fails and the message
        // carries the system's reason.
        const auto path = harness.dir.file("no/such/folder/r.sch");
        harness.chooser.script(path);
        EXPECT_EQ(harness.run.runSimulation(RunMode::Save), RunOutcome::NotStarted);
        ASSERT_EQ(harness.prompter.messages().size(), 1u);
        EXPECT_EQ(harness.prompter.messages()[0].text,
                  "Cannot open " + path.string() + " (No such file or directory)");
        EXPECT_EQ(harness.prompter.messages()[0].caption, "FILE ERROR");
        EXPECT_EQ(harness.prompter.messages()[0].icon, MessageIcon::Error);
    }
    {
        RunHarness harness(plan.scenario());
        // A directory standing where the temporary print file goes makes opening it fail in Print
        // mode.
        std::filesystem::create_directory(harness.dir.file("ptmpsch.dat"));
        EXPECT_EQ(harness.run.runSimulation(RunMode::Print), RunOutcome::NotStarted);
        EXPECT_EQ(harness.prompter.messages().at(0).text, "Cannot open temporary print file");
    }
    {
        RunHarness harness(plan.scenario());
        // A blocked plot file stops the run before bigfile.tmp is created, so the plot file is
        // opened first.
        std::filesystem::create_directory(harness.dir.file("plotinf01.tmp"));
        EXPECT_EQ(harness.run.runSimulation(RunMode::Screen), RunOutcome::NotStarted);
        EXPECT_EQ(harness.prompter.messages().at(0).text, "Cannot open plot file.");
        EXPECT_FALSE(std::filesystem::exists(harness.dir.file("bigfile.tmp")));
    }
}

TEST_F(SimulationRunTest, LineFileThatCannotBeOpenedIsReportedAndLeftOut) {
    RunHarness harness(plan.scenario());
    // Directories block two of the line files, yet the run still completes.
    std::filesystem::create_directory(harness.dir.file("outfile.tmp"));
    std::filesystem::create_directory(harness.dir.file("bigfile.tmp"));
    EXPECT_EQ(harness.run.runSimulation(RunMode::Screen), RunOutcome::Completed);
    const auto& messages = harness.prompter.messages();
    ASSERT_EQ(messages.size(), 2u);
    // One error message comes for each blocked file. The second one, for the blocked outfile.tmp,
    // names iofile.tmp as written.
    EXPECT_EQ(messages[0].text, "Cannot open temporary print file -- bigfile.tmp");
    EXPECT_EQ(messages[1].text, "Cannot open temporary print file -- iofile.tmp");
    EXPECT_EQ(messages[1].caption, "FILE ERROR");
    // infile.tmp is still written through to its end line.
    EXPECT_EQ(splitLines(harness.dir.read("infile.tmp")).back(), "Dooone");
}

TEST_F(SimulationRunTest, EventsOnlyWritesTheHeaderAndStops) {
    Event& rates = plan.addEvent(Fundamentals, 40, "Rates");
    rates.newTaxRate = 30;
    // An account id of -1 names no account, so only the tax rate change shows in the header.
    rates.accountId = -1;
    RunHarness harness(plan.scenario());
    harness.run.switches().eventsOnly = true;
    harness.run.switches().detailedResults = true;
    // In Print mode, eventsOnly returns its own outcome after writing the event header to the
    // print file.
    EXPECT_EQ(harness.run.runSimulation(RunMode::Print), RunOutcome::EventsOnly);
    // The initial line shows the plan's default rates of 15% tax and 4% inflation. The event line
    // shows 0.00% inflation because the event leaves its new inflation rate at zero.
    EXPECT_EQ(harness.dir.read("ptmpsch.dat"),
              " 30.0 Initial Rates  Tax=15.00% Inflation=4.00%\n"
              " 40.0 Rates - Rate Change:  Tax=30.00%  Inf.=0.00%  \n");
    // None of the four working files is created when only events are wanted.
    for (const char* name : {"plotinf01.tmp", "bigfile.tmp", "infile.tmp", "outfile.tmp"})
        EXPECT_FALSE(std::filesystem::exists(harness.dir.file(name))) << name;
}

TEST_F(SimulationRunTest, RunWithEveryOutputOffTouchesNoFile) {
    RunHarness harness(plan.scenario());
    // With working files off, even the detailed and account switches write nothing. The test
    // directory stays empty and rowCount stays 0.
    harness.run.outputs().workingFiles = false;
    harness.run.switches().detailedResults = true;
    harness.run.switches().showAccounts = true;
    EXPECT_EQ(harness.run.runSimulation(RunMode::Screen), RunOutcome::Completed);
    EXPECT_TRUE(std::filesystem::is_empty(harness.dir.path()));
    const ResultTables& tables = harness.run.results().tables();
    EXPECT_EQ(tables.yearCount, 55);
    EXPECT_EQ(tables.rowCount, 0);
    // The year tables are still filled, and the last year shows 55 years of growth.
    EXPECT_GT(tables.years[54].investmentTotal, 10000);
}

TEST_F(SimulationRunTest, TablesKeepTheirFirstHundredYears) {
    plan.setAges(1, 120);
    RunHarness harness(plan.scenario());
    const Lines years = yearLines(harness.screenRun());
    // Ages 1 through 120 give 120 year lines, with "120.0" filling all five kept characters.
    EXPECT_EQ(years.size(), 120u);
    EXPECT_EQ(years.back(), "120.0");
    const ResultTables& tables = harness.run.results().tables();
    // Year records stop at kMaxYearRecords. years[99] holds age 100, so the records cover ages 1
    // to 100.
    EXPECT_EQ(tables.yearCount, kMaxYearRecords);
    EXPECT_EQ(tables.years[99].age, 100);
    // The per-age columns are indexed by age and still reach 120, past the last year record.
    EXPECT_GT(tables.ages.investment[120], 0);
}

TEST_F(SimulationRunTest, AgesNoPlanHoldsStayWithinZeroTo120) {
    struct Case {
        float start;
        float end;
        float eventStart;
        int lastAge;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Worked cases: an end of 1e9 stops at 120. A NaN start with end 40 runs to 40. A start of -50
    // with an event at -1e9 runs to 5. Ages of 500 to 600 end at 120. A NaN end stops at the start
    // age, 30.
    const Case cases[] = {
        {30, 1e9f, 30, 120}, {nan, 40, 30, 40}, {-50, 5, -1e9f, 5},
        {500, 600, 30, 120}, {30, nan, 30, 30},
    };
    for (const Case& c : cases) {
        Plan p;
        p.addAccount("Savings", InvestmentSavings, 1000, 5);
        p.setAges(c.start, c.end);
        p.addEvent(Deposit, c.eventStart, "Odd");
        RunHarness harness(p.scenario());
        EXPECT_EQ(harness.run.runSimulation(RunMode::Screen), RunOutcome::Completed);
        // currentAge after the run is the last age the loop reached.
        EXPECT_EQ(harness.run.state().currentAge, c.lastAge) << c.start << " " << c.end;
        EXPECT_LE(harness.run.results().tables().yearCount, kMaxYearRecords);
    }
}

TEST_F(SimulationRunTest, RedFlagLinesShowWholeAgesLeftAligned) {
    plan.setAges(67, 70);
    plan.account(savings).initialAmount = -500;
    // The plan's initial totals are recomputed after the amount is changed, so the run starts from
    // the negative balance.
    recomputeInitialTotals(plan.scenario());
    RunHarness harness(plan.scenario());
    const Lines rows = harness.screenRun();
    ASSERT_GE(rows.size(), 2u);
    // The red flag heading and its line close the screen rows. The age is written as " 67.0"
    // followed by three spaces.
    EXPECT_EQ(rows[rows.size() - 2], "Red flags at age(s):");
    EXPECT_EQ(rows.back(), " 67.0   Your net worth went negative.");
}

TEST_F(SimulationRunTest, FundedRetirementAccountWithoutWithdrawalBy72IsFlagged) {
    struct Case {
        float start;
        float end;
        int rmdTable;
        bool flagged;
    };
    // Worked cases: 60 to 80 with no RMD table is flagged at 72. Ending at 72 or starting at 73
    // never reaches that year. A nonzero RMD table code stops the flag.
    const Case cases[] = {
        {60, 80, 0, true},
        {60, 72, 0, false},  // the run never reaches the year of 72
        {73, 80, 0, false},  // the plan starts after it
        {60, 80, 10, false}, // RMD distributions take care of it
    };
    for (const Case& c : cases) {
        Plan p;
        p.setAges(c.start, c.end);
        const int ira = p.addAccount("IRA", RetirementSavings, 50000, 5);
        p.account(ira).penaltyApplies = 1;
        // The RMD table code is stored in the extras table at the account's slot, not its
        // position.
        p->extras.rmdTableCode[p.account(ira).slot] = static_cast<std::int16_t>(c.rmdTable);
        RunHarness harness(p.scenario());
        const Lines rows = harness.screenRun();
        EXPECT_EQ(countLines(rows, " 72.0  Minimum age for withdrawal from Retirement Accounts "
                                   "reached. Please check your withdrawal requirements."),
                  c.flagged ? 1 : 0)
            << c.start << " " << c.end << " " << c.rmdTable;
    }
}

TEST_F(SimulationRunTest, ExportAndPlotWindow) {
    plan.setAges(30, 36);
    plan.addAccount("Firm", Equity, 2000, 0);
    std::ostringstream exported;
    RunHarness harness(plan.scenario());
    // Export lines go to the given stream with a comma between fields, one line per year: seven
    // for ages 30 to 36.
    harness.run.outputs().exportStream = &exported;
    harness.run.outputs().exportSeparator = ',';
    harness.run.switches().plotWindow = {true, 32, 33}; // widened to 32-34
    harness.run.runSimulation(RunMode::Screen);
    const Lines lines = splitLines(exported.str());
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "30.00,10000.00,2000.00,2000.00,14000.00");
    const Lines plot = splitLines(harness.dir.read("plotinf01.tmp"));
    // The plot file holds 3 years, ages 32 to 34, for the 32-33 window.
    EXPECT_EQ(plot[4], "3.00");
    EXPECT_EQ(countLines(plot, "32.0 "), 1);
    EXPECT_EQ(countLines(plot, "34.0 "), 1);
    EXPECT_EQ(countLines(plot, "35.0 "), 0);
    EXPECT_EQ(countLines(plot, "31.0 "), 0);
    // bigfile.tmp is cut to the same window: its Taxes line appears for three years only, not all
    // seven.
    EXPECT_EQ(countLines(splitLines(harness.dir.read("bigfile.tmp")), "Taxes"), 3);
}

} // namespace
} // namespace azodiva
