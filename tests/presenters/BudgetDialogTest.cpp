/*
 * Tests BudgetDialog, which edits one budget of a ScenarioDocument, by setting its form controls
 * and pressing its buttons by label, then checking the form's texts and the scenario records it
 * writes. The fixture builds a fresh scenario with two accounts, Checking (id 7) and Brokerage (id
 * 8). It marks Brokerage as an asset-allocation member. Each test then opens a dialog on a budget
 * index. Items go in through Name, Amount and Monthly followed by Enter, and OK commits the
 * budget. Activating a budget writes a budget-withdrawal event and checks the document's budget
 * menu entry. Paste All reads budout.tmp from the temporary working directory, and printing goes
 * to a RecordingReportPrinter.
 */
#include "presenters/dialogs/BudgetDialog.h"

#include "model/BudgetEditing.h"
#include "model/FixedText.h"
#include "presenters/ScenarioEditing.h"
#include "reports/RecordingReportPrinter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace azodiva {
namespace {

// Fixture shared by every budget test; the scenario and the dialog are rebuilt for each test.
class BudgetDialogTest : public ::testing::Test {
protected:
    // newScenario runs first so the two accounts land in a freshly reset account table.
    BudgetDialogTest() {
        newScenario(document->scenario);
        addAccount("Checking", 7);
        addAccount("Brokerage", 8);
        // aaMember is indexed by the account's slot, not by its position in the table. This is
        // what makes Brokerage the account refused in
        // AnAssetAllocationAccountIsRefusedAndTheDialogStaysOpen.
        document->scenario.extras.aaMember[document->scenario.accountTable.accounts[1].slot] = 1;
    }

    // Appends at the current accountCount and post-increments it, so Checking takes position 0 and
    // Brokerage position 1.
    void addAccount(const char* name, int id) {
        Scenario& s = document->scenario;
        const int position = s.accountTable.accountCount++;
        setFieldText(s.accountTable.accounts[position].name, name);
        s.accountTable.accounts[position].accountId = static_cast<std::int16_t>(id);
    }

    // Reassigning the unique_ptr destroys any earlier dialog. Passing the printer keeps both Print
    // buttons enabled, which the dialog built without one at the end of the print test does not.
    BudgetDialog& open(int budget) {
        dialog = std::make_unique<BudgetDialog>(*document, workDir, budget, &printer);
        return *dialog;
    }
    // The button returned by findButton is dereferenced unchecked, so the label must name an
    // existing button.
    DialogOutcome press(const char* label) { return dialog->press(*dialog->findButton(label)); }
    // An empty problem string means the control took the value. Otherwise the failure message
    // carries the label that was refused.
    void set(const char* label, const char* value) {
        ASSERT_EQ(dialog->set(label, value).problem, "") << label;
    }
    // Fills the three edit controls and presses Enter. An item is yearly unless monthly is passed.
    void enterItem(const char* name, const char* amount, bool monthly = false) {
        set("Name", name);
        set("Amount", amount);
        set("Monthly", monthly ? "on" : "off");
        press("Enter");
    }
    Budget& budget(int b) { return document->scenario.budgetTable.budgets[b]; }
    Scenario& scenario() { return document->scenario; }

    // dir is declared before workDir, which reads dir.path() during its own initialisation.
    test::TempDir dir;
    WorkingDirectory workDir{dir.path()};
    RecordingReportPrinter printer;
    std::unique_ptr<ScenarioDocument> document = std::make_unique<ScenarioDocument>();
    // Declared last so the dialog is destroyed before the document and printer it refers to.
    std::unique_ptr<BudgetDialog> dialog;
};

// Items are stored unsorted here and must come back ordered by name. Yearly total: water 30 plus
// Food 100 × 12 = 1230.
TEST_F(BudgetDialogTest, OpensOnTheBudgetWithItsItemsSortedByName) {
    setFieldText(budget(2).name, "Household");
    budget(2).startAge = 62;
    budget(2).withdrawAccountId = 7;
    enterBudgetItem(budget(2), {"water", 30});
    enterBudgetItem(budget(2), {"Food", 100, true});
    BudgetDialog& d = open(2);
    EXPECT_EQ(d.form().find("Budget Name")->text, "Household");
    // Numeric fields keep their fixed-width padding, so the age reads " 62".
    EXPECT_EQ(d.form().find("Start Age")->text, " 62");
    EXPECT_EQ(d.form().find("Withdraw from account:")->text, "Checking");
    EXPECT_EQ(d.form().find("Yearly Total")->text, "1230.00      ");
    const std::vector<BudgetDialog::ItemRow> rows = d.itemRows();
    ASSERT_EQ(rows.size(), 2u);
    // Row columns: name, amount, the monthly mark X, inflation rate, yearly amount (100 × 12 =
    // 1200), and an empty last column.
    EXPECT_EQ(rows[0],
              (BudgetDialog::ItemRow{"Food", "       100.00", "X", "  0.00", "      1200.00", ""}));
    EXPECT_EQ(rows[1][0], "water");
    // Selecting sorted row 0 loads Food back into the edit controls.
    d.selectItem(0);
    EXPECT_EQ(d.form().find("Name")->text, "Food");
    EXPECT_EQ(d.form().find("Amount")->text, "100.00       ");
    EXPECT_TRUE(d.form().find("Monthly")->checked);
    EXPECT_EQ(d.form().find("Inf. Rate / Year")->text, "0.00  ");
}

// Rent 100 monthly (1200) plus Travel 3000 gives 4200. Re-entering Rent at 90 gives 1080 + 3000 =
// 4080, and the item count stays 2.
TEST_F(BudgetDialogTest, EnterClearDeleteAndClearAllEditTheItems) {
    open(0);
    enterItem("Rent", "100", true);
    enterItem("Travel", "3000");
    EXPECT_EQ(dialog->form().find("Yearly Total")->text, "4200.00      ");
    EXPECT_TRUE(scenario().changed);
    enterItem("Rent", "90", true); // the same name updates
    EXPECT_EQ(budget(0).itemCount, 2);
    EXPECT_FLOAT_EQ(budget(0).yearlyTotal, 4080.0f);

    // Clear empties only the edit controls; the stored items remain.
    press("Clear");
    EXPECT_EQ(dialog->form().find("Name")->text, "");
    EXPECT_EQ(dialog->form().find("Amount")->text, "");
    press("Enter");
    EXPECT_EQ(budget(0).itemCount, 2) << "an empty name enters nothing";

    set("Name", "Travel");
    // Deleting Travel leaves Rent alone, so the last output, the yearly total, reads 1080.
    const DialogOutcome deleted = press("Delete");
    EXPECT_EQ(budget(0).itemCount, 1);
    EXPECT_EQ(deleted.outputs.back().text, "1080.00      ");
    set("Name", "Nothing");
    // A name that matches no item produces no outputs at all.
    EXPECT_TRUE(press("Delete").outputs.empty());

    press("Clear All");
    EXPECT_EQ(budget(0).itemCount, 0);
    EXPECT_EQ(dialog->form().find("Yearly Total")->text, "0.00         ");
}

// Fills the budget to kMaxBudgetItems items of 1 each (total 30). At that point the limit refuses
// both a new name ("Item 30") and the update of an existing one ("Item 3").
TEST_F(BudgetDialogTest, TheThirtyFirstItemIsRefused) {
    open(0);
    for (int i = 0; i < kMaxBudgetItems; ++i)
        enterItem(("Item " + std::to_string(i)).c_str(), "1");
    for (const char* name : {"Item 30", "Item 3"}) {
        set("Name", name);
        set("Amount", "5");
        const DialogOutcome full = press("Enter");
        ASSERT_EQ(full.messages.size(), 1u);
        EXPECT_EQ(full.messages[0].text,
                  "You have reached the maximum number of items for this budget");
        EXPECT_EQ(full.messages[0].caption, "Budget Warning");
    }
    EXPECT_EQ(budget(0).itemCount, kMaxBudgetItems);
    // Item 3 stays at 1 rather than 5, so the total is unchanged at 30.
    EXPECT_FLOAT_EQ(budget(0).yearlyTotal, 30.0f);
}

// OK commits the budget before Copy All runs on a freshly opened dialog. The pasted values are
// stored in budget 1 only once that dialog's OK is pressed.
TEST_F(BudgetDialogTest, CopyAllThenPasteAllGivesAnotherBudgetTheSameNameAgesAndItems) {
    open(0);
    set("Budget Name", "Household");
    set("Start Age", "60");
    set("End Age", "85");
    enterItem("Rent", "100", true);
    ASSERT_FALSE(press("OK").refused);
    open(0);
    press("Copy All");
    open(1);
    const DialogOutcome pasted = press("Paste All");
    EXPECT_TRUE(pasted.messages.empty());
    EXPECT_EQ(dialog->form().find("Budget Name")->text, "Household");
    EXPECT_EQ(dialog->form().find("Start Age")->text, " 60");
    ASSERT_FALSE(press("OK").refused);
    EXPECT_EQ(fieldText(budget(1).name), "Household");
    EXPECT_EQ(budget(1).startAge, 60);
    EXPECT_EQ(budget(1).endAge, 85);
    EXPECT_EQ(budget(1).itemCount, 1);
    // One monthly item of 100 gives 1200 a year.
    EXPECT_FLOAT_EQ(budget(1).yearlyTotal, 1200.0f);

    // Overwrites budout.tmp with content that Paste All refuses with a Budget File Error. The
    // stored budget keeps its single item.
    dir.write("budout.tmp", "31\n");
    const DialogOutcome refused = press("Paste All");
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].caption, "Budget File Error");
    EXPECT_EQ(budget(1).itemCount, 1);
}

// Budget index 3 is recorded as budgetNumber 4. The event amount is 500 × 12 = 6000, and accountId
// 7 is Checking.
TEST_F(BudgetDialogTest, ActivationWritesTheWithdrawalEventAndTheMenuFollows) {
    open(3);
    set("Budget Name", "Travel");
    set("Start Age", "65");
    set("End Age", "80");
    set("Withdraw from account:", "Checking");
    enterItem("Trips", "500", true);
    set("Activate this budget", "on");
    ASSERT_TRUE(press("OK").messages.empty());
    ASSERT_EQ(scenario().eventsInUse, 1);
    const Event& event = scenario().events[0];
    EXPECT_TRUE(event.isBudgetWithdrawal());
    EXPECT_EQ(event.budgetNumber, 4);
    EXPECT_EQ(fieldText(event.description), "Travel");
    EXPECT_FLOAT_EQ(event.startAge, 65.0f);
    EXPECT_FLOAT_EQ(event.endAge, 80.0f);
    EXPECT_EQ(event.accountId, 7);
    EXPECT_EQ(event.accountSet, kAccountSetMarker);
    EXPECT_FLOAT_EQ(event.amount, 6000.0f);
    EXPECT_FLOAT_EQ(event.workingAmount, 6000.0f);
    EXPECT_TRUE(scenario().resultsStale);
    EXPECT_EQ(document->budgetMenu[3].text, "Travel");
    EXPECT_TRUE(document->budgetMenu[3].checked);

    // Deactivating and confirming again leaves no budget withdrawal.
    open(3);
    set("Activate this budget", "off");
    // Confirming with the box off removes the event that the earlier OK wrote.
    press("OK");
    EXPECT_EQ(scenario().eventsInUse, 0);
    EXPECT_FALSE(document->budgetMenu[3].checked);
}

// Activation works with a single yearly item. Deleting the event from the scenario side clears
// budgetActive, the menu check and the dialog's box.
TEST_F(BudgetDialogTest, DeletingTheEventInTheScenarioFolderEndsTheBudget) {
    open(0);
    enterItem("Rent", "100");
    set("Activate this budget", "on");
    press("OK");
    ASSERT_EQ(scenario().eventsInUse, 1);
    ASSERT_TRUE(deleteEvent(*document, 0));
    EXPECT_EQ(budget(0).budgetActive, 0);
    EXPECT_FALSE(document->budgetMenu[0].checked);
    EXPECT_FALSE(open(0).form().find("Activate this budget")->checked);
}

// No items are needed to reach the account check. The refusal keeps the dialog open and names the
// Account field for focus.
TEST_F(BudgetDialogTest, AnAssetAllocationAccountIsRefusedAndTheDialogStaysOpen) {
    open(0);
    set("Withdraw from account:", "Brokerage");
    set("Activate this budget", "on");
    const DialogOutcome refused = press("OK");
    EXPECT_TRUE(refused.refused);
    EXPECT_FALSE(refused.closes);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].text,
              "You cannot select an account that is part of an Asset Allocation!");
    EXPECT_EQ(refused.messages[0].field, BudgetDialog::Account);
    EXPECT_EQ(scenario().eventsInUse, 0);
    set("Withdraw from account:", "No Selection");
    EXPECT_TRUE(press("OK").closes);
    EXPECT_EQ(scenario().events[0].accountId, -1);
    EXPECT_EQ(scenario().events[0].accountSet, 0);
}

// Print queues the item list and Print Report the projection, in that order. The report's data
// goes to pbudout.tmp as tab-separated fields: the name, the amount with six decimals, then 1.
TEST_F(BudgetDialogTest, PrintAndPrintReportHandTheirPagesToThePrinter) {
    open(1);
    set("Budget Name", "Household");
    set("Start Age", "60");
    set("End Age", "62");
    enterItem("Rent", "100", true);
    press("Print");
    press("Print Report");
    ASSERT_EQ(printer.requests().size(), 2u);
    EXPECT_EQ(printer.requests()[0].kind, ReportKind::BudgetItems);
    EXPECT_EQ(printer.requests()[1].kind, ReportKind::BudgetProjection);
    // The report's file pads the name; the title page trims it.
    EXPECT_EQ(printer.requests()[1].title.rfind("Household", 0), 0u);
    EXPECT_NE(dir.read("pbudout.tmp").find("Rent\t100.000000\t1"), std::string::npos);

    // Built without a printer argument, so both print buttons start disabled.
    BudgetDialog withoutPrinter(*document, workDir, 1);
    EXPECT_FALSE(withoutPrinter.findButton("Print")->enabled);
    EXPECT_FALSE(withoutPrinter.findButton("Print Report")->enabled);
}

} // namespace
} // namespace azodiva
