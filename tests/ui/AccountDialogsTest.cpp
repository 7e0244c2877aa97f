/*
 * Drives the main window's account dialogs through real Qt widgets: adding, editing and deleting
 * accounts, the groups, asset-allocation, RMD and life-expectancy dialogs, preferences, and a
 * refused field. Each fixture test writes a data file holding the example plan, starts the window
 * on the Accounts folder, then presses buttons or dispatches commands. It calls settle so queued
 * events run and dialogs appear before findChild looks for them. Results are read from the
 * session's Scenario and from the messages recorded by the scripted prompter. Screenshots are
 * saved to a build-configured folder along the way.
 */
#include "WindowFixture.h"
#include "model/FileIo.h"
#include "model/FixedText.h"
#include "model/ScenarioFile.h"
#include "presenters/CommandId.h"
#include "presenters/FolderModel.h"
#include "ui/AccountInformationDialog.h"
#include "ui/AccountsFolder.h"
#include "ui/AssetAllocationWindow.h"
#include "ui/GroupsDialogWindow.h"
#include "ui/OptionBoxes.h"
#include "ui/PreferencesWindow.h"
#include "ui/RmdOptionsWindow.h"
#include "ui/ScenarioFolder.h"
#include "ui/SpacedRowDelegate.h"
#include "ui/platform/QtPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeView>

namespace azodiva {
namespace {

// Shared setup and widget helpers for the account dialog tests; window, session, prompter and dir
// come from WindowFixture.
class AccountDialogsTest : public test::WindowFixture {
protected:
    void SetUp() override {
        // Must be written before start(). The plan is the example copy followed by a line of nine
        // zeros.
        dir.write("ridazav.dat", exampleCopy() + "\n0 0 0 0 0 0 0 0 0\n");
        start();
        window->show();
        window->selectFolder(AccountsTab);
        settle();
    }

    AccountsFolder& folder() { return *window->accountsFolder(); }
    Scenario& scenario() { return session.scenario(); }

    // Dialogs open through the event loop, so settle runs first. Returns null when no dialog is
    // open, and callers assert against that.
    AccountInformationDialog* openDialog() {
        settle();
        return window->findChild<AccountInformationDialog*>();
    }

    // A failed ASSERT inside a void helper returns only from this helper, not from the calling
    // test.
    void press(const QString& button) {
        auto* found = folder().findChild<QPushButton*>(button);
        ASSERT_NE(found, nullptr);
        found->click();
    }

    // The table row is taken to be the account's position in the scenario, as returned by
    // findAccountByName.
    void selectAccount(const char* name) {
        const int position = findAccountByName(scenario(), name);
        ASSERT_GE(position, 0) << name;
        folder().table()->setCurrentIndex(folder().table()->model()->index(position, 0));
    }

    /// Fills the dialog's name and amount, chooses the type and presses OK.
    void fill(AccountInformationDialog& dialog, const QString& name, int type,
              const QString& amount) {
        // type serves both as the combo row and as the AccountType value, so the list order must
        // follow the enum. setCurrentIndex does not emit activated, so the signal is emitted by
        // hand to act like a user's choice.
        dialog.field(AccountInformation::Name)->setText(name);
        dialog.field(AccountInformation::InitialAmount)->setText(amount);
        dialog.typeList()->setCurrentIndex(type);
        emit dialog.typeList()->activated(type);
    }

    void screenshot(QWidget& widget, const QString& name) {
        // AZODIVA_SCREENSHOT_DIR comes from the build. mkpath creates any missing parent folders
        // and succeeds if the folder exists.
        const QString shots = AZODIVA_SCREENSHOT_DIR;
        QDir().mkpath(shots);
        EXPECT_TRUE(widget.grab().save(shots + "/" + name));
    }

    // Reads column 0 of each row, so the count reflects what the view shows rather than the
    // scenario.
    std::vector<std::string> tableNames() {
        std::vector<std::string> names;
        const QAbstractItemModel* model = folder().table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names.push_back(model->data(model->index(row, 0)).toString().toStdString());
        return names;
    }
};

TEST_F(AccountDialogsTest, AccountsAreAddedEditedAndDeletedInTheWindow) {
    const int before = scenario().accountCount();
    const struct {
        const char* name;
        AccountType type;
    } added[] = {{"Bonds", InvestmentSavings}, {"Boat", Asset}, {"SEP", RetirementSavings}};
    for (const auto& account : added) {
        press("Add");
        AccountInformationDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        // The box is disabled while an account is being added; the later edit of Bonds expects it
        // enabled.
        EXPECT_FALSE(dialog->assetAllocationBox()->isEnabled());
        fill(*dialog, account.name, account.type, "5000");
        if (account.type == RetirementSavings) {
            EXPECT_TRUE(dialog->penaltyBox()->isEnabled());
            screenshot(*dialog, "account-information-new.png");
        }
        dialog->accept();
        settle();
    }
    EXPECT_TRUE(prompter.messages().empty());
    // Three accepted adds with no prompts confirm that every dialog took its input.
    ASSERT_EQ(scenario().accountCount(), before + 3);
    EXPECT_EQ(window->currentFolderWidget(), &folder());

    // Rename the boat; make the bonds an asset-allocation member and the SEP an RMD table 2
    // account.
    selectAccount("Boat");
    press("Edit");
    AccountInformationDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->field(AccountInformation::Name)->setText("Sailboat");
    dialog->accept();
    selectAccount("Bonds");
    press("Edit");
    dialog = openDialog();
    ASSERT_TRUE(dialog->assetAllocationBox()->isEnabled());
    dialog->assetAllocationBox()->setChecked(true);
    dialog->accept();
    selectAccount("SEP");
    press("Edit");
    dialog = openDialog();
    dialog->rmdBox(2)->setChecked(true);
    screenshot(*dialog, "account-information-edit.png");
    dialog->accept();
    settle();
    EXPECT_TRUE(prompter.messages().empty());

    const Scenario& s = scenario();
    const Account& bonds = s.accountTable.accounts[findAccountByName(s, "Bonds")];
    const Account& sep = s.accountTable.accounts[findAccountByName(s, "SEP")];
    // aaMember and rmdTableCode are indexed by the account's slot, not its table position;
    // checking RMD table 2 stores code 20.
    EXPECT_EQ(s.extras.aaMember[bonds.slot], 1);
    EXPECT_EQ(s.extras.rmdTableCode[sep.slot], 20);
    EXPECT_GE(findAccountByName(s, "Sailboat"), 0);

    // The Scenario folder lists an option event for the new RMD table beside the plan's own.
    window->selectFolder(ScenarioTab);
    const auto& lines = session.eventLines();
    // The count must be exactly 2, so a duplicated or missing option line fails.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("RMD withdrawal option in effect") !=
                                       std::string::npos;
                            }),
              2);
    window->selectFolder(AccountsTab);

    // An account no event needs goes; one that a transfer takes money from stays.
    selectAccount("Sailboat");
    press("Delete");
    // Deletion takes effect at once, with no confirmation prompt.
    EXPECT_EQ(findAccountByName(s, "Sailboat"), -1);
    EXPECT_TRUE(prompter.messages().empty());
    selectAccount("Traditional IRA");
    press("Delete");
    // A refused delete gives two messages: the reason, naming the event, then the notice carried
    // in the caption.
    ASSERT_EQ(prompter.messages().size(), 2u);
    EXPECT_EQ(prompter.messages()[0].text,
              "This account is required by the Roth Conversion event.");
    EXPECT_EQ(prompter.messages()[1].caption, "Cannot delete this account!");
    EXPECT_GE(findAccountByName(s, "Traditional IRA"), 0);
    // before + 2 is three added, Sailboat removed and Traditional IRA kept.
    EXPECT_EQ(tableNames().size(), static_cast<std::size_t>(before + 2));
    screenshot(*window, "accounts-after-editing.png");

    // Saved and read again, the plan is what the window shows.
    ASSERT_TRUE(session.saveScenario());
    // The save goes to example.ret in the temporary folder, and its bytes must equal a fresh
    // encoding of the live scenario.
    const std::string saved = dir.read("example.ret");
    EXPECT_EQ(saved, scenarioFileBytes(s));
    auto reloaded = std::make_unique<Scenario>();
    newScenario(*reloaded);
    // Decoding into a newScenario object and encoding again must reproduce the file byte for byte.
    ASSERT_TRUE(decodeScenario(saved, *reloaded).valid);
    EXPECT_EQ(scenarioFileBytes(*reloaded), saved);
}

TEST_F(AccountDialogsTest, GroupsChangeTheirRangeAndRefuseAnInvertedOne) {
    window->dispatchCommand(CmdGroupNames);
    settle();
    auto* groups = window->findChild<GroupsDialogWindow*>();
    ASSERT_NE(groups, nullptr);
    screenshot(*groups, "groups.png");
    // Row 0, columns 1 and 2 hold the minimum and maximum rate; a minimum of 12 against a maximum
    // of 4 is refused.
    groups->field(0, 1)->setText("12");
    groups->field(0, 2)->setText("4");
    groups->accept();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, "The minimum rate must be less than the maximum rate.");
    // A refused accept leaves the dialog open for correction.
    EXPECT_TRUE(groups->isVisible());
    // Only the minimum changes: -3 is below 4, so the accept passes and both values reach the
    // scenario.
    groups->field(0, 1)->setText("-3");
    groups->accept();
    settle();
    EXPECT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(scenario().groups.groupMinRate[0], -3);
    EXPECT_EQ(scenario().groups.groupMaxRate[0], 4);
    EXPECT_TRUE(scenario().changed);
    EXPECT_EQ(window->currentFolderWidget(), &folder());
}

TEST_F(AccountDialogsTest, AssetAllocationOptionAddsAndRemovesItsEvent) {
    window->selectFolder(ScenarioTab);
    // Reads the session's event lines on every call, so it reflects the list after each accept.
    const auto listsOption = [this] {
        const auto& lines = session.eventLines();
        return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("Asset allocation withdrawal option in effect.") != std::string::npos;
        });
    };
    ASSERT_FALSE(listsOption());
    window->dispatchCommand(CmdAssetAllocation);
    settle();
    auto* options = window->findChild<AssetAllocationWindow*>();
    ASSERT_NE(options, nullptr);
    // Method 1 turns the option on; method 0, below, turns it off and removes its event line.
    options->method().check(1);
    screenshot(*options, "asset-allocation.png");
    options->accept();
    settle();
    EXPECT_TRUE(listsOption());

    window->dispatchCommand(CmdAssetAllocation);
    settle();
    options = window->findChild<AssetAllocationWindow*>();
    ASSERT_NE(options, nullptr);
    // Reopened, the dialog shows the stored method.
    EXPECT_EQ(options->method().checked(), 1);
    options->method().check(0);
    options->accept();
    settle();
    EXPECT_FALSE(listsOption());
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(AccountDialogsTest, RmdOptionsAndTheirTables) {
    window->dispatchCommand(CmdRmdOptions);
    settle();
    auto* options = window->findChild<RmdOptionsWindow*>();
    ASSERT_NE(options, nullptr);
    screenshot(*options, "rmd-options.png");
    // The button is found by object name, which here is its full caption.
    options->findChild<QPushButton*>("Edit Table 2 Life Expectancy Values")->click();
    settle();
    auto* table = options->findChild<LifeExpectancyWindow*>();
    ASSERT_NE(table, nullptr);
    screenshot(*table, "life-expectancy.png");
    table->description()->setText("Spouse");
    // This value draws the "Probable RMD Value Error" warning, yet the description is still
    // stored, so the warning does not block the accept.
    table->value(1)->setText("30");
    table->accept();
    settle();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].caption, "Probable RMD Value Error");
    EXPECT_EQ(fieldText(scenario().extras.rmdTableDescription[1]), "Spouse");

    // 101 is refused with the dialog left open; 40 is then accepted.
    options->penaltyRate()->setText("101");
    options->accept();
    EXPECT_EQ(prompter.messages().back().caption, "RATE ERROR");
    EXPECT_TRUE(options->isVisible());
    options->penaltyRate()->setText("40");
    options->transferAccount()->setCurrentIndex(options->transferAccount()->findText("Checking"));
    options->accept();
    settle();
    EXPECT_EQ(scenario().extras.rmdPenaltyRate, 40);
    // The transfer account is stored by account id, not by name or slot.
    EXPECT_EQ(
        scenario().extras.rmdTransferAccountId,
        scenario().accountTable.accounts[findAccountByName(scenario(), "Checking")].accountId);
}

TEST_F(AccountDialogsTest, PreferencesTakeEffectAtOnce) {
    window->dispatchCommand(CmdPreferences);
    settle();
    auto* preferences = window->findChild<PreferencesWindow*>();
    ASSERT_NE(preferences, nullptr);
    EXPECT_FALSE(preferences->folderFontButton()->isEnabled());
    preferences->defaultFontsBox()->setChecked(false);
    EXPECT_TRUE(preferences->folderFontButton()->isEnabled());
    EXPECT_TRUE(preferences->valueFontButton()->isEnabled());
    // Replaces the font chooser so that no real font dialog opens; it answers DejaVu Sans at the
    // largest size offered.
    preferences->setFontChooser([](const std::optional<FontChoice>&, FontSizes sizes, QWidget*) {
        return std::optional<FontChoice>({"DejaVu Sans", sizes.max, false, false});
    });
    preferences->folderFontButton()->click();
    preferences->bandingBox()->setChecked(false);
    screenshot(*preferences, "preferences.png");
    preferences->accept();
    settle();

    EXPECT_EQ(scenario().preferences.folderRowSpacing, 2.0f);
    EXPECT_EQ(scenario().preferences.useDefaultFonts, 0);
    EXPECT_FALSE(folder().table()->alternatingRowColors());
    window->selectFolder(ScenarioTab);
    EXPECT_EQ(window->scenarioFolder()->list()->font().pointSize(), 14);
    EXPECT_FALSE(window->scenarioFolder()->list()->alternatingRowColors());
    // The large folder font's spacing makes every row taller than the font.
    QTreeView* events = window->scenarioFolder()->list();
    auto* rows = qobject_cast<SpacedRowDelegate*>(events->itemDelegate());
    ASSERT_NE(rows, nullptr);
    EXPECT_GT(rows->rowSpacing(), 0);
    ASSERT_GT(events->model()->rowCount(), 0);
    // A row's size hint must include the delegate's extra spacing on top of the font height.
    EXPECT_GE(events->sizeHintForRow(0),
              QFontMetrics(events->font()).height() + rows->rowSpacing());
}

TEST_F(AccountDialogsTest, RefusedFieldKeepsTheDialogOpen) {
    selectAccount("Checking");
    press("Edit");
    AccountInformationDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->field(AccountInformation::Name)->setText("brokerage");
    dialog->accept();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].caption, "ACCOUNT NAME ERROR");
    // After the refusal the dialog stays open and focus returns to the name field for retyping.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), dialog->field(AccountInformation::Name));

    // A second request leaves the one dialog open.
    window->dispatchCommand(CmdAddAccount);
    settle();
    EXPECT_EQ(window->findChildren<AccountInformationDialog*>().size(), 1u);

    // The spy records helpRequested; its first argument is the dialog's help topic number.
    QSignalSpy help(dialog, &PlanDialog::helpRequested);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
    ASSERT_EQ(help.size(), 1);
    EXPECT_EQ(help.at(0).at(0).toInt(), 518);

    // Every control announces its label.
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractButton*>(control) ||
            qobject_cast<QComboBox*>(control)) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
        }
    }
    dialog->reject();
}

// Checks that QtPrompter parents its message box to the open dialog. showFieldError blocks in the
// box's event loop, so a zero-delay timer runs inside that loop, records the visible box's parent
// and accepts the box to let the call return.
TEST(QtPrompterOwner, AMessageBelongsToTheDialogOnShow) {
    QDialog dialog;
    dialog.open();
    QtPrompter prompter;
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&owner] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                owner = box->parentWidget();
                box->accept();
            }
    });
    showFieldError(prompter, {"The rate must be between -200.00% and 200.00%.", "Rate Error"});
    EXPECT_EQ(owner, &dialog);
}

} // namespace
} // namespace azodiva
