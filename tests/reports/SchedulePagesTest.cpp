// The budget projection and the mortgage schedule: pages from a dialog's file, then a print.
#include "ReportFixture.h"
#include "engine/MortgageSchedule.h"
#include "engine/TextFile.h"
#include "model/BudgetEditing.h"
#include "model/FixedText.h"
#include "reports/BudgetItemsPage.h"
#include "reports/BudgetProjection.h"
#include "reports/MortgageSchedulePages.h"
#include "reports/PageFields.h"
#include "reports/RecordingReportPrinter.h"
#include "text/FormatText.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::ReportFixture;

// One budget line: a name, an amount, a monthly flag and a growth rate in percent.
struct Item {
    std::string name;
    float amount;
    int monthly;
    float rate;
};

/// "pbudout.tmp" as the budget dialog writes it.
std::string budgetFile(int count, int startAge, int endAge, const std::vector<Item>& items) {
    // The count is written separately from the items, so a test can give a count that does not
    // match them. The name is padded to 30 characters, each age takes 3 characters, every item
    // line carries a 0 as its fourth field, and "Dooone" closes the file.
    std::string text = formatText("%d\n%-30s\n%3d\n%3d\n", count, "Household", startAge, endAge);
    for (const Item& item : items)
        text +=
            formatText("%s\t%f\t%d\t%d\t%f\n", item.name.c_str(), static_cast<double>(item.amount),
                       item.monthly, 0, static_cast<double>(item.rate));
    return text + "Dooone";
}

// Item i has the amount i, so n items total n(n+1)/2: 8 items give 36 and 30 give 465.
std::vector<Item> numberedItems(int count) {
    std::vector<Item> items;
    for (int i = 1; i <= count; ++i)
        items.push_back({"Item" + std::to_string(i), static_cast<float>(i), 0, 0});
    return items;
}

class Schedules : public ::testing::Test {
protected:
    // Returns the number of pages written, or 0 when a file cannot be opened.
    int printBudget() { return printBudgetProjection(dir(), f.prompter, printer); }
    WorkingDirectory dir() const { return WorkingDirectory(f.dir.path()); }

    ReportFixture f;
    RecordingReportPrinter printer;
};

TEST_F(Schedules, AMonthlyItemGrowsByItsRateEachYear) {
    f.dir.write("pbudout.tmp", budgetFile(1, 65, 67, {{"Food", 100, 1, 3}}));
    // A monthly 100 is 1200 a year, and it grows 3% each year: 1200 x 1.03 = 1236, then 1236 x
    // 1.03 = 1273.08.
    EXPECT_EQ(printBudget(), 1);
    EXPECT_EQ(f.dir.read("rpage1"), "Age\tFood \tTotal\t\n"
                                    "-----------------------\n"
                                    " 65.0\t      1200.00\t      1200.00\t\n"
                                    " 66.0\t      1236.00\t      1236.00\t\n"
                                    " 67.0\t      1273.08\t      1273.08\t\n"
                                    "Dooone\n");
    ASSERT_EQ(printer.requests().size(), 1u);
    EXPECT_EQ(printer.requests()[0].pageCount, 1);
    EXPECT_EQ(printer.requests()[0].kind, ReportKind::BudgetProjection);
    // reportName trims the name that was padded to 30 back to "Household".
    EXPECT_EQ(reportName(printer.requests()[0].kind, 0, printer.requests()[0].title), "Household");
}

TEST_F(Schedules, BudgetColumnGroupsHoldEightColumnsWithTheTotalLast) {
    f.dir.write("pbudout.tmp", budgetFile(7, 50, 50, numberedItems(7)));
    EXPECT_EQ(printBudget(), 1);
    // Seven items plus Total make 8 columns, and with Age that is 9 fields on one page.
    EXPECT_EQ(splitFields(f.lines("rpage1")[0]).size(), 9u);
    EXPECT_EQ(f.lines("rpage1")[0].substr(f.lines("rpage1")[0].size() - 6), "Total\t");

    f.dir.write("pbudout.tmp", budgetFile(8, 50, 50, numberedItems(8)));
    // With eight items the first column group is full, so Total moves to a second page alone: 1 +
    // ... + 8 = 36.
    EXPECT_EQ(printBudget(), 2);
    EXPECT_EQ(f.lines("rpage1")[0], "Age\tItem1 \tItem2 \tItem3 \tItem4 \tItem5 \tItem6 \tItem7 \t"
                                    "Item8 \t");
    EXPECT_EQ(f.dir.read("rpage2"),
              "Age\tTotal\t\n-----------------------\n 50.0\t        36.00\t\nDooone\n");
    EXPECT_EQ(printer.requests().back().pageCount, 2);
}

TEST_F(Schedules, ABudgetPageHolds56AgesAndItsAgesFollowTheFileRules) {
    f.dir.write("pbudout.tmp", budgetFile(1, 1, 60, numberedItems(1)));
    // Ages 1 to 60 are 60 rows, which the 56-row page splits into 56 and 4; the second page
    // repeats the Age column with the item's heading.
    EXPECT_EQ(printBudget(), 2);
    EXPECT_EQ(f.rowCount("rpage1"), 56);
    EXPECT_EQ(f.rowCount("rpage2"), 4);
    EXPECT_EQ(f.lines("rpage2")[0], "Age\tItem1 \tTotal\t");

    // A start age below 1 ends the projection at 1; an end age above 120 becomes 119.
    f.dir.write("pbudout.tmp", budgetFile(1, 0, 80, numberedItems(1)));
    EXPECT_EQ(printBudget(), 1);
    EXPECT_EQ(f.rowCount("rpage1"), 1); // 0.0 is no data line; 1.0 is
    // The 5 lines are the heading, the rule, the 0.0 line, the 1.0 row and the end marker.
    EXPECT_EQ(f.lines("rpage1").size(), 5u);
    f.dir.write("pbudout.tmp", budgetFile(1, 100, 130, numberedItems(1)));
    EXPECT_EQ(printBudget(), 1);
    // Ages 100 to 119 give 20 rows.
    EXPECT_EQ(f.rowCount("rpage1"), 20);
}

TEST_F(Schedules, AnItemCountOutsideOneToThirtyPrintsNothing) {
    for (const int count : {0, 31, -4}) {
        f.dir.write("pbudout.tmp", budgetFile(count, 50, 52, numberedItems(2)));
        // An item count out of range still returns 1, but nothing is sent to the printer.
        EXPECT_EQ(printBudget(), 1) << count;
    }
    EXPECT_TRUE(printer.requests().empty());

    // A full budget of 30 items is printed.
    f.dir.write("pbudout.tmp", budgetFile(30, 50, 52, numberedItems(30)));
    // Thirty items make groups of 8, 8, 8 and 6, with Total after the last group, so 4 pages.
    EXPECT_EQ(printBudget(), 4);
    EXPECT_EQ(f.lines("rpage4")[0], "Age\tItem25 \tItem26 \tItem27 \tItem28 \tItem29 \tItem30 \t"
                                    "Total\t");
    // 465 is the sum of 1 to 30, and it is in the Total column of the first row.
    EXPECT_EQ(splitFields(f.lines("rpage4")[2]).back(), "       465.00 ");
}

TEST_F(Schedules, MissingFilesAndUnwritablePagesAreReported) {
    EXPECT_EQ(printBudget(), 0);
    EXPECT_EQ(printMortgageSchedule(dir(), f.prompter, printer, "Home"), 0);
    f.dir.write("pbudout.tmp", budgetFile(1, 1, 60, numberedItems(1)));
    // A folder named rpage2 keeps the second page from being opened. Page 1 is written first, so
    // it must be removed before a folder can take its name.
    std::filesystem::create_directory(f.dir.file("rpage2"));
    EXPECT_EQ(printBudget(), 0);
    std::filesystem::remove(f.dir.file("rpage1"));
    std::filesystem::create_directory(f.dir.file("rpage1"));
    EXPECT_EQ(printBudget(), 0);
    const std::vector<std::string> expected = {"Cannot open temporary print file - pbudout.tmp",
                                               "Cannot open temporary print file - psched.tmp",
                                               "Cannot open file rpage2.",
                                               "Cannot temporary print file - rpage"};
    ASSERT_EQ(f.prompter.messages().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(f.prompter.messages()[i].text, expected[i]);
        EXPECT_EQ(f.prompter.messages()[i].caption, "FILE OPEN ERROR");
    }
    EXPECT_TRUE(printer.requests().empty());
}

TEST_F(Schedules, TheMortgageScheduleFileBecomesPagesOfItsTenColumns) {
    Event mortgage{};
    clearEvent(mortgage);
    mortgage.type = Mortgage;
    mortgage.startAge = 40;
    mortgage.amount = 200000;
    mortgage.downPayment = 40000;
    mortgage.loanRate = 6;
    mortgage.years = 30;
    mortgage.appreciationRate = 3;
    // buildMortgageSchedule writes psched.tmp in the folder, which is the file
    // printMortgageSchedule reads.
    ASSERT_FALSE(buildMortgageSchedule(mortgage, 40, dir()).error);
    EXPECT_EQ(printMortgageSchedule(dir(), f.prompter, printer, "Lake House"), 1);
    const auto lines = f.lines("rpage1");
    // Ages 40 to 70 are 31 rows, with the heading, the rule and the end marker around them.
    ASSERT_EQ(lines.size(), 2u + 31u + 1u);
    EXPECT_EQ(lines[0], "Age \tPrincipal \tInterest \tTotal Principal \tTotal Interest \t"
                        "Total Payment \tEquity \tInflated Equity \tProperty Value \t"
                        "Property Liability \t");
    EXPECT_EQ(lines[1], "-----------------------");
    // At the first age nothing is paid yet: equity is the 40000 down payment, and the liability is
    // 200000 - 40000 = 160000.
    EXPECT_EQ(lines[2], "        40.00\t         0.00\t         0.00\t         0.00\t"
                        "         0.00\t         0.00\t     40000.00\t     40000.00\t"
                        "    200000.00\t    160000.00\t");
    EXPECT_EQ(splitFields(lines[32])[0], "        70.00 ");
    EXPECT_EQ(lines[33], "Dooone");
    ASSERT_EQ(printer.requests().size(), 1u);
    EXPECT_EQ(printer.requests()[0].kind, ReportKind::MortgageSchedule);
    EXPECT_EQ(printer.requests()[0].title, "Lake House");
}

TEST_F(Schedules, AMortgagePageHolds56Rows) {
    std::string file = "Age\tPrincipal\t\n";
    for (int age = 1; age <= 60; ++age)
        file += std::to_string(age) + "\t" + std::to_string(age * 10) + "\n";
    f.dir.write("psched.tmp", file + "Dooone");
    EXPECT_EQ(printMortgageSchedule(dir(), f.prompter, printer, "Short"), 2);
    // The heading, the rule and the end marker around the rows.
    EXPECT_EQ(f.lines("rpage1").size(), 56u + 3u);
    EXPECT_EQ(f.lines("rpage2").size(), 4u + 3u);
    EXPECT_EQ(f.lines("rpage2")[0], "Age \tPrincipal \t");
    // The first row of page 2 is age 57, and its principal is 57 x 10 = 570.
    EXPECT_EQ(splitFields(f.lines("rpage2")[2])[1], "       570.00 ");
    // Columns the file does not have print as 0.00, out to the tenth column.
    EXPECT_EQ(splitFields(f.lines("rpage2")[2])[9], "         0.00 ");
}

TEST_F(Schedules, TheBudgetItemListPrintsAsOnePageTitledWithTheBudget) {
    Budget budget{};
    setFieldText(budget.name, "Household");
    enterBudgetItem(budget, {"Rent", 100, true, false, 2});
    enterBudgetItem(budget, {"Travel", 3000, false, true, 0});
    ASSERT_TRUE(printBudgetItems(budget, dir(), f.prompter, printer));
    // Rent is monthly, so it is 100 x 12 = 1200 a year, while Travel's 3000 is yearly: 1200 + 3000
    // = 4200. X marks the Month or Track flag.
    EXPECT_EQ(f.dir.read("rpage1"), "Name\tAmount \tMonth\tTrack\tInflation Rate \tYearly Amount\n"
                                    "------------------------\n"
                                    "Rent\t       100.00 \tX\t \t   2.000 \t      1200.00 \n"
                                    "Travel\t      3000.00 \t \tX\t   0.000 \t      3000.00 \n"
                                    "\t\t\t\tTotal\t      4200.00\nDooone");
    ASSERT_EQ(printer.requests().size(), 1u);
    EXPECT_EQ(printer.requests()[0].kind, ReportKind::BudgetItems);
    EXPECT_EQ(printer.requests()[0].pageCount, 1);
    EXPECT_EQ(printer.requests()[0].title, "Household");
}

} // namespace
} // namespace azodiva
