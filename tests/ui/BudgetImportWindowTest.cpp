/*
 * Takes one plan through import and budgeting in the main window: a new plan from the bank CSV, an
 * update from a tab-delimited file, a budget filled in and activated, its withdrawal found in the
 * results, the budget reopened, and the budget ended by deleting its event. File choices and
 * message answers come from the scripted chooser and prompter, and a polling timer accepts the
 * modal dialogs that the imports open. Outcomes are checked in the session's Scenario, in the
 * event lines and in the window's menu actions.
 */
#include "WindowFixture.h"
#include "model/FixedText.h"
#include "presenters/CommandId.h"
#include "presenters/FolderModel.h"
#include "support/ImportFiles.h"
#include "ui/AccountInformationDialog.h"
#include "ui/AccountsFolder.h"
#include "ui/BudgetWindow.h"
#include "ui/ChooserDialog.h"
#include "ui/EventEditing.h"
#include "ui/ResultsFolder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace azodiva {
namespace {

class BudgetImportWindowTest : public test::WindowFixture {
protected:
    void SetUp() override {
        start();
        window->show();
        settle();
    }

    /// Accepts every "Account Information" that an import shows, as the user pressing OK.
    int acceptImportedAccounts(int command) {
        int shown = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&shown] {
            if (auto* dialog =
                    qobject_cast<AccountInformationDialog*>(QApplication::activeModalWidget())) {
                ++shown;
                dialog->accept();
            }
        });
        timer.start(10);
        window->dispatchCommand(command);
        settle();
        return shown;
    }

    /// Name and initial amount of every account, by name (the folder orders them its way).
    std::vector<std::pair<std::string, float>> accounts() {
        std::vector<std::pair<std::string, float>> result;
        for (int i = 0; i < session.scenario().accountCount(); ++i) {
            const Account& a = session.scenario().accountTable.accounts[i];
            result.emplace_back(std::string(fieldText(a.name)), a.initialAmount);
        }
        // Sorting by name, then by amount, makes the comparison independent of account order.
        std::sort(result.begin(), result.end());
        return result;
    }

    void type(BudgetWindow& budget, const QString& label, const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(budget.control(label));
        ASSERT_NE(edit, nullptr) << label.toStdString();
        edit->setText(text);
    }

    void screenshot(QWidget& widget, const QString& name) {
        const QString shots = AZODIVA_SCREENSHOT_DIR;
        QDir().mkpath(shots);
        EXPECT_TRUE(widget.grab().save(shots + "/" + name));
    }
};

TEST_F(BudgetImportWindowTest, PlanFromCsvUpdatedFromTabThenABudgetRunsAsAWithdrawal) {
    // A new plan from the bank's CSV file: each account passes through "Account Information".
    chooser.script(dir.write("bank.csv", test::kBankCsv));
    // Three accounts result: the quoted comma name, the thousands separators and the bracketed
    // negative are read, and neither Savings nor Total is among the accounts.
    EXPECT_EQ(acceptImportedAccounts(CmdNewFromCsvFile), 3);
    ASSERT_EQ(chooser.requests().size(), 1u);
    EXPECT_EQ(chooser.requests()[0].title, "Read Accounts From a CSV (comma-delimited) File");
    EXPECT_EQ(session.currentFolder(), AccountsTab);
    const std::vector<std::pair<std::string, float>> imported{
        {"Checking", 1200.0f}, {"Smith, John IRA", 25000.5f}, {"Visa", -350.25f}};
    EXPECT_EQ(accounts(), imported);

    // The Accounts folder's "Import" offers the two updates; the tab one updates by name.
    window->accountsFolder()->findChild<QPushButton*>("Import")->click();
    settle();
    auto* chooserDialog = window->findChild<ChooserDialog*>();
    ASSERT_NE(chooserDialog, nullptr);
    EXPECT_EQ(chooserDialog->windowTitle(), "Update Accounts From a File");
    // Only the chooser's title is checked before it is dismissed; the update itself runs by
    // command below.
    chooserDialog->reject();
    settle();
    chooser.script(dir.write("later.qvi", test::kUpdateTab));
    // Clearing makes indices 0 and 1 refer to this update's messages. Yes continues the update,
    // and No answers "New Account Found", so Brokerage is not added. CHECKING updates Checking, so
    // names match regardless of case.
    prompter.clear();
    prompter.script({Answer::Yes, Answer::No});
    EXPECT_EQ(acceptImportedAccounts(CmdUpdateFromTabFile), 0);
    const std::vector<std::pair<std::string, float>> updated{
        {"Checking", 1500.0f}, {"Smith, John IRA", 26000.0f}, {"Visa", -350.25f}};
    EXPECT_EQ(accounts(), updated);
    ASSERT_GE(prompter.messages().size(), 2u);
    EXPECT_EQ(prompter.messages()[0].text,
              "Updating 2 out of 3 accounts.\nDo you wish to continue?");
    EXPECT_EQ(prompter.messages()[1].caption, "New Account Found");

    // Budget 1, filled in and activated, becomes a withdrawal of the run.
    window->dispatchCommand(CmdBudget1);
    settle();
    auto* budget = window->findChild<BudgetWindow*>();
    ASSERT_NE(budget, nullptr);
    type(*budget, "Budget Name", "Household");
    // The start and end ages are copied from the plan as whole numbers.
    type(*budget, "Start Age",
         QString::number(static_cast<int>(session.scenario().initial.startAge)));
    type(*budget, "End Age", QString::number(static_cast<int>(session.scenario().initial.endAge)));
    qobject_cast<QComboBox*>(budget->control("Withdraw from account:"))->setCurrentText("Checking");
    type(*budget, "Name", "Rent");
    type(*budget, "Amount", "100");
    qobject_cast<QCheckBox*>(budget->control("Monthly"))->setChecked(true);
    // Each Enter adds an item. Rent of 100 monthly is 1200 a year, and with Travel's 3000 yearly
    // the total is 4200.00.
    budget->button("Enter")->click();
    type(*budget, "Name", "Travel");
    type(*budget, "Amount", "3000");
    qobject_cast<QCheckBox*>(budget->control("Monthly"))->setChecked(false);
    budget->button("Enter")->click();
    EXPECT_EQ(budget->itemList()->topLevelItemCount(), 2);
    EXPECT_EQ(qobject_cast<QLineEdit*>(budget->control("Yearly Total"))->text(), "4200.00");
    qobject_cast<QCheckBox*>(budget->control("Activate this budget"))->setChecked(true);
    budget->resize(720, 600);
    settle();
    screenshot(*budget, "budget.png");
    budget->button("OK")->click();
    settle();
    EXPECT_EQ(window->findChild<BudgetWindow*>(), nullptr);
    // Once active, the budget's menu action is checked and carries the budget's name.
    EXPECT_TRUE(window->menuAction(CmdBudget1)->isChecked());
    EXPECT_EQ(window->menuAction(CmdBudget1)->text(), "Household");

    window->selectFolder(ResultsTab);
    settle();
    const QAbstractItemModel* results = window->resultsFolder()->list()->model();
    bool withdrawn = false;
    // Searches column 0 of the results for the budget name and stops at the first hit.
    for (int row = 0; row < results->rowCount() && !withdrawn; ++row)
        withdrawn = results->data(results->index(row, 0)).toString().contains("Household");
    EXPECT_TRUE(withdrawn) << "the results show the budget's withdrawal";

    // Alt+Y opens the budget chosen last; Escape asks for its help, not a close.
    window->dispatchCommand(CmdLastBudget);
    settle();
    budget = window->findChild<BudgetWindow*>();
    ASSERT_NE(budget, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(budget->control("Budget Name"))->text(), "Household");
    // close() shuts the window without any prompt.
    budget->close();
    settle();
    EXPECT_EQ(window->findChild<BudgetWindow*>(), nullptr) << "closing is OK";

    // Deleting the budget's withdrawal in the Scenario folder ends the budget.
    window->selectFolder(ScenarioTab);
    settle();
    const auto& lines = session.eventLines();
    const auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& text) {
        return text.find("Household") != std::string::npos;
    });
    ASSERT_NE(line, lines.end());
    // The row passed is the line's position in eventLines, which deleteRow takes as a folder row.
    window->eventEditing().deleteRow(static_cast<int>(line - lines.begin()));
    settle();
    // Budget 1 is index 0. Removing its withdrawal clears budgetActive and unchecks the menu
    // action.
    EXPECT_EQ(session.scenario().budgetTable.budgets[0].budgetActive, 0);
    EXPECT_FALSE(window->menuAction(CmdBudget1)->isChecked());
}

} // namespace
} // namespace azodiva
