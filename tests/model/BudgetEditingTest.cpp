/*
 * Tests editing one budget's items, linking a budget to a withdrawal event, and moving a budget as
 * text. Items live in parallel arrays indexed by position. enterBudgetItem changes the item with
 * the same name or appends a new one, and the yearly total follows every edit.
 * writeBudgetWithdrawal, findBudgetWithdrawal and removeBudgetWithdrawal keep one event per budget
 * in scenario->events. budgetTransferText and decodeBudgetTransfer turn a budget into text and
 * back, and the file functions carry that text through a file in the working directory.
 */
#include "model/BudgetEditing.h"

#include "model/BudgetTransferFile.h"
#include "model/FixedText.h"
#include "platform/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace azodiva {
namespace {

class BudgetEditingTest : public ::testing::Test {
protected:
    std::unique_ptr<Scenario> scenario = std::make_unique<Scenario>();
    // Most tests edit budget index 1; the transfer tests decode into indexes 4 and 0.
    Budget& budget() { return scenario->budgetTable.budgets[1]; }

    void SetUp() override { newScenario(*scenario); }
    // Fields are name, amount, monthly flag, track flag and inflation rate; track is always false
    // here, and tests that need it set call enterBudgetItem directly.
    void enter(const char* name, float amount, bool monthly = false, float rate = 0) {
        enterBudgetItem(budget(), {name, amount, monthly, false, rate});
    }
};

TEST_F(BudgetEditingTest, MonthlyItemsCountTwelveTimesInTheYearlyTotal) {
    enter("Rent", 100, true);
    enter("Insurance", 600);
    // A monthly 100 counts as 12 × 100 = 1200 a year, and 1200 + 600 gives the total of 1800.
    EXPECT_FLOAT_EQ(budget().itemYearlyAmount[0], 1200.0f);
    EXPECT_FLOAT_EQ(budget().itemWorkingAmount[0], 1200.0f);
    EXPECT_FLOAT_EQ(budget().yearlyTotal, 1800.0f);
}

TEST_F(BudgetEditingTest, EnterUpdatesBySameNameAndDeleteMovesLaterItemsUp) {
    enter("Food", 10);
    enter("Rent", 20);
    enter("Water", 30);
    // Same name, so Rent is changed in place and the count stays at 3.
    EXPECT_EQ(enterBudgetItem(budget(), {"Rent", 25, true, true, 2}), BudgetEntryResult::Updated);
    EXPECT_EQ(budget().itemCount, 3);
    EXPECT_EQ(budget().itemTrack[1], 1);
    EXPECT_EQ(enterBudgetItem(budget(), {"", 5}), BudgetEntryResult::NoName);
    EXPECT_FALSE(deleteBudgetItem(budget(), "Gas"));
    // Deleting Food moves Rent and Water up one place; the total becomes Rent's 25 × 12 = 300 plus
    // Water's 30, giving 330.
    EXPECT_TRUE(deleteBudgetItem(budget(), "Food"));
    ASSERT_EQ(budget().itemCount, 2);
    EXPECT_EQ(fieldText(budget().itemName[0]), "Rent");
    EXPECT_EQ(fieldText(budget().itemName[1]), "Water");
    EXPECT_FLOAT_EQ(budget().yearlyTotal, 330.0f);
    // Clearing also empties the names, not just the count and the total.
    clearBudgetItems(budget());
    EXPECT_EQ(budget().itemCount, 0);
    EXPECT_FLOAT_EQ(budget().yearlyTotal, 0.0f);
    EXPECT_EQ(fieldText(budget().itemName[0]), "");
}

TEST_F(BudgetEditingTest, ThirtyItemsRefuseEvenAChangeOfAnExistingItem) {
    for (int i = 0; i < kMaxBudgetItems; ++i)
        enter(("Item " + std::to_string(i)).c_str(), 1);
    // Once kMaxBudgetItems items exist, a new name is refused as Full.
    EXPECT_EQ(enterBudgetItem(budget(), {"Item 31", 1}), BudgetEntryResult::Full);
    // An existing name is refused as well, and item 3 keeps its amount of 1.
    EXPECT_EQ(enterBudgetItem(budget(), {"Item 3", 9}), BudgetEntryResult::Full);
    EXPECT_FLOAT_EQ(budget().itemAmount[3], 1.0f);
}

TEST_F(BudgetEditingTest, SortingIgnoresCaseAndMovesEveryField) {
    enter("water", 3, false, 1);
    enter("Food", 1, true, 2);
    enter("car", 2);
    // The sort compares names regardless of case, and Food's monthly flag and rate move with it to
    // position 1.
    sortBudgetItems(budget());
    EXPECT_EQ(fieldText(budget().itemName[0]), "car");
    EXPECT_EQ(fieldText(budget().itemName[1]), "Food");
    EXPECT_EQ(budget().itemMonthly[1], 1);
    EXPECT_FLOAT_EQ(budget().itemInflationRate[1], 2.0f);
    EXPECT_EQ(fieldText(budget().itemName[2]), "water");
}

TEST_F(BudgetEditingTest, ActivationWritesOneEventAndDeactivationRemovesIt) {
    setFieldText(budget().name, "Household");
    budget().startAge = 60;
    budget().endAge = 85;
    budget().withdrawAccountId = 7;
    enter("Rent", 100, true);
    // Event 0 counts as in use, so the budget's event goes to index 1.
    scenario->eventsInUse = 1;
    ASSERT_TRUE(writeBudgetWithdrawal(*scenario, 1));
    // The second write finds the existing event and updates it, so eventsInUse rises only once,
    // from 1 to 2.
    ASSERT_TRUE(writeBudgetWithdrawal(*scenario, 1)) << "a second OK updates the same event";
    ASSERT_EQ(scenario->eventsInUse, 2);
    EXPECT_EQ(findBudgetWithdrawal(*scenario, 1, true), 1);
    EXPECT_EQ(scenario->events[1].accountId, 7);
    // The event amount is the budget's yearly total, 100 × 12.
    EXPECT_FLOAT_EQ(scenario->events[1].amount, 1200.0f);

    // With no withdrawal account, the event's account becomes -1 and its accountSet is cleared.
    budget().withdrawAccountId = -1;
    writeBudgetWithdrawal(*scenario, 1);
    EXPECT_EQ(scenario->events[1].accountId, -1);
    EXPECT_EQ(scenario->events[1].accountSet, 0);

    // Removing hands the slot back; a second removal finds nothing and returns false.
    EXPECT_TRUE(removeBudgetWithdrawal(*scenario, 1));
    EXPECT_EQ(scenario->eventsInUse, 1);
    EXPECT_EQ(findBudgetWithdrawal(*scenario, 1, false), -1);
    EXPECT_FALSE(removeBudgetWithdrawal(*scenario, 1));
}

TEST_F(BudgetEditingTest, NoEventIsWrittenBeyondTheEventLimit) {
    // With every event slot taken, the write fails without changing the count.
    scenario->eventsInUse = kMaxEvents;
    EXPECT_FALSE(writeBudgetWithdrawal(*scenario, 0));
    EXPECT_EQ(scenario->eventsInUse, kMaxEvents);
}

TEST_F(BudgetEditingTest, TransferTextRoundTripsIntoAnotherBudget) {
    setFieldText(budget().name, "Household");
    budget().startAge = 60;
    budget().endAge = 85;
    enter("Rent", 100, true, 2.5f);
    enterBudgetItem(budget(), {"Travel", 3000, false, true, 0});
    // The text holds the item count, the name padded with spaces, each age with a leading space,
    // and one tab-separated line per item (name, amount with six decimals, monthly, track, rate),
    // followed by the end marker.
    const std::string text = budgetTransferText(budget());
    EXPECT_EQ(text, "2\nHousehold                     \n 60\n 85\n"
                    "Rent\t100.000000\t1\t0\t2.500000\n"
                    "Travel\t3000.000000\t0\t1\t0.000000\nDooone");
    Budget& other = scenario->budgetTable.budgets[4];
    // Decoding into another budget gives back the name, the ages and every item field.
    ASSERT_TRUE(decodeBudgetTransfer(text, other));
    EXPECT_EQ(fieldText(other.name), "Household");
    EXPECT_EQ(other.startAge, 60);
    EXPECT_EQ(other.endAge, 85);
    ASSERT_EQ(other.itemCount, 2);
    EXPECT_EQ(fieldText(other.itemName[1]), "Travel");
    EXPECT_FLOAT_EQ(other.itemAmount[0], 100.0f);
    EXPECT_EQ(other.itemMonthly[0], 1);
    EXPECT_EQ(other.itemTrack[1], 1);
    EXPECT_FLOAT_EQ(other.itemInflationRate[0], 2.5f);
}

TEST_F(BudgetEditingTest, TransferReadingRefusesBadCountsAndStopsAtTheMarker) {
    // Counts of 0, 31, empty and non-numeric are refused before the budget is touched, which the
    // byte comparison checks.
    for (const char* count : {"0", "31", "", "x"}) {
        const Budget before = budget();
        EXPECT_FALSE(
            decodeBudgetTransfer(std::string(count) + "\nB\n1\n2\nA\t1\t0\t0\t0\n", budget()));
        EXPECT_EQ(std::memcmp(&before, &budget(), sizeof before), 0) << count;
    }
    // CRLF endings are read. In "A\t\t1\t1\t0\t0" the empty field is skipped, leaving A, 1, 1, 0,
    // 0, so the amount is 1 and monthly is 1. The count says 3, but the marker ends the read after
    // one item.
    ASSERT_TRUE(
        decodeBudgetTransfer("3\r\nShort\r\n 50\r\n 70\r\nA\t\t1\t1\t0\t0\r\nDooone", budget()));
    EXPECT_EQ(budget().itemCount, 1) << "the marker came before the third item";
    EXPECT_FLOAT_EQ(budget().itemAmount[0], 1.0f) << "empty fields are skipped";
    EXPECT_EQ(budget().itemMonthly[0], 1);
}

TEST_F(BudgetEditingTest, TransferFileErrorsAreReported) {
    test::TempDir dir;
    const WorkingDirectory work(dir.path());
    ScriptedPrompter prompter;
    // No budout.tmp exists yet, so the open fails.
    EXPECT_FALSE(readBudgetTransferFile(budget(), work, prompter));
    // A lone count line of 31 is refused as an invalid file.
    dir.write("budout.tmp", "31\n");
    EXPECT_FALSE(readBudgetTransferFile(budget(), work, prompter));
    ASSERT_EQ(prompter.messages().size(), 2u);
    EXPECT_EQ(prompter.messages()[0].text, "Cannot open the budget input file budout.tmp file.");
    EXPECT_EQ(prompter.messages()[1].text,
              "The budget input file budout.tmp doesn't seem to be a valid file.");
    EXPECT_EQ(prompter.messages()[1].caption, "Budget File Error");
    enter("Rent", 5);
    // Writing to kBudgetTransferFile gives the read a file to find, and reading it into budget 0
    // brings back the one item.
    ASSERT_TRUE(writeBudgetTransferFile(budget(), work, kBudgetTransferFile, prompter));
    EXPECT_TRUE(readBudgetTransferFile(scenario->budgetTable.budgets[0], work, prompter));
    EXPECT_EQ(scenario->budgetTable.budgets[0].itemCount, 1);
}

} // namespace
} // namespace azodiva
