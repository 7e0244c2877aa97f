/*
 * Tests adding, editing, copying, refusing and deleting events through the dialogs that the main
 * window's commands and the Scenario folder open. SetUp writes a plan with no events, starts on it
 * and shows the Scenario folder. fill sets field texts by label without typing, and press clicks
 * the last button whose visible text matches. rowOf finds an event's row in the session's event
 * lines from a piece of its description, so tests can select that row in the folder's list.
 * dialog() returns null once the event dialog has closed, which the tests use to tell whether OK
 * was taken.
 */
#include "ui/EventEditing.h"

#include "WindowFixture.h"
#include "presenters/CommandId.h"
#include "presenters/EventDialogs.h"
#include "presenters/FolderModel.h"
#include "support/EventTexts.h"
#include "ui/PresenterDialog.h"
#include "ui/ResultsFolder.h"
#include "ui/ScenarioFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTreeView>
#include <cstring>
#include <vector>

namespace azodiva {
namespace {

// Captions of the event kinds, in the order the tests add them; eventCommandOfCaption maps each
// caption to the command that opens its dialog.
const std::vector<std::string> kKinds = {
    "Withdrawal", "Deposit", "Loan", "Mortgage", "Transfer", "Fundamentals", "Credit Card Debt"};

class EventEditingTest : public test::WindowFixture {
protected:
    void SetUp() override {
        // The last argument is how many events the written plan holds; here none.
        plan = test::writeSmallPlan(dir, "plan.ret", 0);
        start(plan);
        window->show();
        window->selectFolder(ScenarioTab);
        settle();
    }

    PresenterDialog* dialog() { return window->eventEditing().openWindow(); }
    Scenario& scenario() { return session.scenario(); }
    ScenarioFolder& folder() { return *window->scenarioFolder(); }

    // Sets each text directly, trimming the label before the widget lookup; each label must name a
    // line edit.
    void fill(const test::Texts& texts) {
        for (const auto& [label, text] : texts) {
            auto* edit =
                qobject_cast<QLineEdit*>(dialog()->widget(QString::fromStdString(label).trimmed()));
            ASSERT_NE(edit, nullptr) << label;
            edit->setText(QString::fromStdString(text));
        }
    }
    // Matches a button's visible text anywhere under parent, child dialogs included; the last
    // match wins.
    void press(QWidget* parent, const QString& button) {
        QPushButton* found = nullptr;
        for (QPushButton* candidate : parent->findChildren<QPushButton*>())
            if (candidate->text() == button)
                found = candidate;
        ASSERT_NE(found, nullptr) << button.toStdString();
        found->click();
        settle();
    }
    QDialog* dialogTitled(const QString& title) {
        for (QDialog* candidate : window->findChildren<QDialog*>())
            if (candidate->windowTitle() == title && candidate->isVisible())
                return candidate;
        return nullptr;
    }
    void selectRow(int row) {
        QTreeView* list = folder().list();
        list->setCurrentIndex(list->model()->index(row, 0));
    }
    /// The Scenario folder's row that shows the description.
    int rowOf(const std::string& description) {
        const auto& lines = session.eventLines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(description) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    }
    // Opens the kind's dialog, fills valid texts with the description in the kind's naming field
    // (Company for Credit Card Debt) and presses OK. The dialog must then be closed; if it is not,
    // the last message is shown.
    void addEvent(const std::string& kind, const std::string& description) {
        window->dispatchCommand(eventCommandOfCaption(kind));
        ASSERT_NE(dialog(), nullptr) << kind;
        test::Texts texts = test::validTexts(kind);
        texts[kind == "Credit Card Debt" ? "Company" : "Description"] = description;
        fill(texts);
        press(dialog(), "OK");
        ASSERT_EQ(dialog(), nullptr) << kind << ": " << prompter.messages().back().text;
    }

    std::string plan;
};

TEST_F(EventEditingTest, EveryKindIsAddedEditedCopiedAndDeletedThroughItsDialog) {
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        addEvent(kKinds[i], "Event " + std::to_string(i + 1));
    // Seven kinds give seven events, and each one's row is found from 1 on.
    EXPECT_EQ(scenario().eventsInUse, 7);
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        EXPECT_GE(rowOf("Event " + std::to_string(i + 1)), 1) << kKinds[i];

    // Edit by double click: the deposit gets a new amount.
    const int depositRow = rowOf("Event 2");
    selectRow(depositRow);
    // The signal is sent directly, as the list sends it on a double click.
    emit folder().list()->doubleClicked(folder().list()->model()->index(depositRow, 0));
    settle();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->windowTitle(), "Deposit");
    fill({{"Amount", "4321"}});
    press(dialog(), "OK");
    EXPECT_EQ(scenario().eventsInUse, 7);
    EXPECT_NE(session.eventLines()[static_cast<std::size_t>(rowOf("Event 2"))].find("4,321.00"),
              std::string::npos);

    // Copy, change the edited one, Cancel: one event with the old values is left.
    selectRow(rowOf("Event 1"));
    press(&folder(), "Copy");
    ASSERT_NE(dialog(), nullptr);
    // Copy stores the copy at once, so the count is 8 while its dialog is open; Cancel takes it
    // away again.
    EXPECT_EQ(scenario().eventsInUse, 8);
    fill({{"Description", "Changed"}});
    press(dialog(), "Cancel");
    EXPECT_EQ(scenario().eventsInUse, 7);
    EXPECT_GE(rowOf("Event 1"), 1);
    EXPECT_EQ(rowOf("Changed"), -1);

    // Closing the window is Cancel as well: a check box wrote the record at once, and Cancel
    // puts the record back.
    const int withdrawalRow = rowOf("Event 1");
    // Keeps a copy of every event in use, compared byte for byte with memcmp after the close.
    std::vector<Event> before(scenario().events, scenario().events + scenario().eventsInUse);
    selectRow(withdrawalRow);
    emit folder().list()->doubleClicked(folder().list()->model()->index(withdrawalRow, 0));
    settle();
    ASSERT_NE(dialog(), nullptr);
    qobject_cast<QCheckBox*>(dialog()->widget("One time only withdrawal"))->click();
    dialog()->close();
    settle();
    EXPECT_EQ(dialog(), nullptr);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(std::memcmp(&before[i], &scenario().events[i], sizeof(Event)), 0) << i;

    // Copy and OK keeps both.
    selectRow(rowOf("Event 3"));
    press(&folder(), "Copy");
    fill({{"Description", "Event 3 again"}});
    press(dialog(), "OK");
    EXPECT_EQ(scenario().eventsInUse, 8);
    EXPECT_GE(rowOf("Event 3 again"), 1);

    selectRow(rowOf("Event 3 again"));
    press(&folder(), "Delete");
    EXPECT_EQ(scenario().eventsInUse, 7);
    EXPECT_EQ(rowOf("Event 3 again"), -1);
    EXPECT_TRUE(scenario().changed);

    // The Results folder runs the edited plan, and the saved file holds it.
    window->selectFolder(ResultsTab);
    settle();
    EXPECT_GT(window->resultsFolder()->list()->model()->rowCount(), 10);
    window->dispatchCommand(CmdSave);
    // A new session over the same folder reads the saved file back and finds seven events.
    auto reopened = std::make_unique<PlannerSession>(services(), WorkingDirectory(dir.path()));
    ASSERT_TRUE(reopened->openScenario(plan));
    EXPECT_EQ(reopened->scenario().eventsInUse, 7);
}

TEST_F(EventEditingTest, ChooserAddsAnEventAndShowsTheScenarioFolder) {
    // Starting from the Accounts folder lets the test see that adding an event switches to the
    // Scenario folder.
    window->selectFolder(AccountsTab);
    window->dispatchCommand(CmdAddEvent);
    settle();
    QDialog* addEvent = dialogTitled("Add Event");
    ASSERT_NE(addEvent, nullptr);
    press(addEvent, "Withdrawal");
    ASSERT_NE(dialog(), nullptr);
    fill(test::validTexts("Withdrawal"));
    press(dialog(), "OK");
    // The event dialog's OK stores the event, and the chooser's own OK then closes it.
    press(addEvent, "OK");
    EXPECT_EQ(scenario().eventsInUse, 1);
    EXPECT_EQ(session.currentFolder(), ScenarioTab);
}

TEST_F(EventEditingTest, ARefusedValueIsShownAndTheDialogStaysOpen) {
    window->dispatchCommand(CmdLoan);
    fill(test::validTexts("Loan"));
    // 101 years is refused with a message whose caption names the field, and that field takes
    // focus.
    fill({{"No of Years", "101"}});
    press(dialog(), "OK");
    ASSERT_NE(dialog(), nullptr);
    ASSERT_FALSE(prompter.messages().empty());
    EXPECT_EQ(prompter.messages().back().caption, "NO OF YEARS ERROR");
    EXPECT_EQ(QApplication::focusWidget(), dialog()->widget("No of Years"));
    press(dialog(), "Cancel");
    EXPECT_EQ(scenario().eventsInUse, 0);
}

TEST_F(EventEditingTest, APlanOfOneHundredTwentyEventsTakesNoMore) {
    // At 120 events the Deposit command opens no dialog and gives an EVENT LIMIT message, and Copy
    // adds nothing.
    const std::string full = test::writeSmallPlan(dir, "full.ret", 120);
    ASSERT_TRUE(session.openScenario(full));
    // refresh brings the window up to date with the plan the session opened directly.
    window->refresh();
    window->dispatchCommand(CmdDeposit);
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_FALSE(prompter.messages().empty());
    EXPECT_EQ(prompter.messages().back().caption, "EVENT LIMIT");
    selectRow(1);
    press(&folder(), "Copy");
    EXPECT_EQ(scenario().eventsInUse, 120);
}

TEST_F(EventEditingTest, InitialValuesFromTheResultsFolderRunAgain) {
    addEvent("Deposit", "Yearly");
    window->selectFolder(ResultsTab);
    settle();
    press(window->resultsFolder(), "Edit inital values and run again");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->windowTitle(), "Initial Values");
    fill({{"End Age", "80"}});
    press(dialog(), "OK");
    EXPECT_EQ(scenario().initial.endAge, 80.0f);
    // OK runs the plan again at once, so the results are no longer stale and some row of the
    // Results list starts with age 80.
    EXPECT_FALSE(scenario().resultsStale);
    const QAbstractItemModel* rows = window->resultsFolder()->list()->model();
    bool reached80 = false;
    for (int row = 0; row < rows->rowCount(); ++row)
        reached80 = reached80 || rows->data(rows->index(row, 0)).toString().startsWith("80");
    EXPECT_TRUE(reached80);
}

TEST_F(EventEditingTest, ScreenshotsOfEveryDialog) {
    const QString shots = AZODIVA_SCREENSHOT_DIR;
    ASSERT_TRUE(QDir().mkpath(shots));
    // The Fundamentals event is added first so it can be edited below to reach the Account Rate
    // dialog.
    addEvent("Fundamentals", "New taxes");
    // Settles, fits the widget to its contents, and saves it as dialog-name.png.
    const auto shoot = [&](QWidget* widget, const QString& name) {
        settle();
        widget->adjustSize();
        EXPECT_TRUE(widget->grab().save(shots + "/dialog-" + name + ".png")) << name.toStdString();
    };
    for (const std::string& kind : kKinds) {
        window->dispatchCommand(eventCommandOfCaption(kind));
        ASSERT_NE(dialog(), nullptr);
        // Spaces become dashes in the file name, e.g. Credit-Card-Debt.
        shoot(dialog(), QString::fromStdString(kind).replace(' ', '-'));
        press(dialog(), "Cancel");
    }
    window->dispatchCommand(CmdInitialValues);
    shoot(dialog(), "Initial-Values");
    press(dialog(), "Cancel");
    window->dispatchCommand(CmdCreditCardPayoff);
    shoot(dialog(), "Credit-Card-Payoff");
    press(dialog(), "Cancel");

    window->eventEditing().editRow(rowOf("New taxes"));
    ASSERT_NE(dialog(), nullptr);
    // With the combo box's second entry chosen, the button opens the Account Rate dialog, found by
    // title among the event dialog's children.
    qobject_cast<QComboBox*>(dialog()->widget("Change account rate"))->setCurrentIndex(1);
    press(dialog(), "Press to change selected account's rate");
    QDialog* rate = nullptr;
    for (QDialog* candidate : dialog()->findChildren<QDialog*>())
        if (candidate->windowTitle() == "Account Rate")
            rate = candidate;
    ASSERT_NE(rate, nullptr);
    shoot(rate, "Account-Rate");
    rate->reject();
    settle();
    press(dialog(), "Cancel");

    window->dispatchCommand(CmdAddEvent);
    QDialog* addEvent = dialogTitled("Add Event");
    ASSERT_NE(addEvent, nullptr);
    shoot(addEvent, "Add-Event");
}

} // namespace
} // namespace azodiva
