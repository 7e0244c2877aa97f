/*
 * Exercises the presenters behind the plan option dialogs: group rates, the asset allocation
 * withdrawal option and its event, RMD options, life expectancy tables, and font and spacing
 * preferences. Each accept takes the typed field text. It either refuses with a caption, text and
 * icon, or stores the values, sometimes with notices that do not block storing. Tests check what
 * is returned and what reached the Scenario, including fields already written before a refusal
 * stopped the rest.
 */
#include "engine/Rmd.h"
#include "model/FixedText.h"
#include "presenters/AssetAllocationDialog.h"
#include "presenters/GroupsDialog.h"
#include "presenters/PreferencesDialog.h"
#include "presenters/RmdOptionsDialog.h"

#include <gtest/gtest.h>
#include <memory>

namespace azodiva {
namespace {

// Keeps the Scenario on the heap through a unique_ptr and resets it with newScenario for each
// test.
class PlanOptionsTest : public ::testing::Test {
protected:
    PlanOptionsTest() { newScenario(s); }

    // Fills the next unused account position, lets assignAccountId give it an id, and returns that
    // id so options can point at the account.
    int addAccount(const char* name, AccountType type) {
        const int position = s.accountCount();
        Account& account = s.accountTable.accounts[position];
        setFieldText(account.name, name);
        account.accountType = type;
        assignAccountId(s, position);
        return account.accountId;
    }

    std::unique_ptr<Scenario> owned = std::make_unique<Scenario>();
    Scenario& s = *owned;
};

constexpr const char* kRateRange = "The rate must be between -200.00% and 200.00%.";
constexpr const char* kRateOrder = "The minimum rate must be less than the maximum rate.";

// One case for group row 1: the typed text, the refusal expected (or none), and the rates expected
// in row 1 afterwards.
struct GroupCase {
    const char* name;
    const char* min;
    const char* max;
    const char* refusal; // nullptr when accepted
    float storedMin;
    float storedMax;
};

TEST_F(PlanOptionsTest, GroupRowsAreCheckedInOrder) {
    // Range failures leave row 1's rates at zero, while the order failure comes after both rates
    // are stored, so 10 and 5 remain; names are stored in every case.
    const GroupCase cases[] = {
        {"Stocks", "-200", "200", nullptr, -200, 200},
        {"Even", "5", "5", nullptr, 5, 5},
        {"A", "5", "10", nullptr, 0, 0},
        {"", "", "", nullptr, 0, 0},
        {"Low", "-201", "0", kRateRange, 0, 0},
        {"High", "0", "201", kRateRange, 0, 0},
        {"Order", "10", "5", kRateOrder, 10, 5},
    };
    for (const GroupCase& c : cases) {
        newScenario(s);
        GroupRows rows;
        rows[0] = {"First", "1", "2"};
        rows[1] = {c.name, c.min, c.max};
        // Cleared so the check below shows whether accept itself marked the scenario changed.
        s.changed = false;
        const auto error = GroupsDialog::accept(s, rows);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fieldText(s.groups.groupName[0]), "First");
        EXPECT_EQ(fieldText(s.groups.groupName[1]), c.name);
        if (c.refusal) {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->text, c.refusal);
            EXPECT_EQ(error->caption, "Rate Error");
            EXPECT_EQ(error->icon, MessageIcon::Warning);
            EXPECT_FALSE(s.changed);
        } else {
            EXPECT_FALSE(error);
            EXPECT_TRUE(s.changed);
        }
        EXPECT_EQ(s.groups.groupMinRate[1], c.storedMin);
        EXPECT_EQ(s.groups.groupMaxRate[1], c.storedMax);
    }
}

TEST_F(PlanOptionsTest, GroupsOpenWithNamedRowsOnly) {
    setFieldText(s.groups.groupName[2], "Bonds");
    s.groups.groupMinRate[2] = -1.5f;
    s.groups.groupMaxRate[2] = 4;
    // Only row 2 is named, so only it gets rate text, formatted with three decimals and trailing
    // padding; unnamed row 0 opens empty.
    const GroupRows rows = GroupsDialog::openingRows(s);
    EXPECT_EQ(rows[2].name, "Bonds");
    EXPECT_EQ(rows[2].minRate, "-1.500   ");
    EXPECT_EQ(rows[2].maxRate, "4.000    ");
    EXPECT_EQ(rows[0].minRate, "");
}

TEST_F(PlanOptionsTest, AssetAllocationWritesItsEventAndOption) {
    // With no asset allocation event yet, the dialog opens on the defaults of age 65 and 1000.00.
    auto dialog = AssetAllocationDialog::open(s);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->editingExistingEvent());
    EXPECT_EQ(dialog->openingFields().startAge, "65");
    EXPECT_EQ(dialog->openingFields().minimumWithdrawal, "1000.00");

    // Fields are method, start age and minimum. The event keeps the amount 2500.9 and runs to 120,
    // while the account table stores the age and minimum truncated to 66 and 2500.
    EXPECT_FALSE(dialog->accept({2, "66.7", "2500.9"}));
    ASSERT_EQ(s.eventsInUse, 1);
    const Event& event = s.events[0];
    EXPECT_EQ(event.type, AssetAllocationWithdrawal);
    EXPECT_EQ(event.startAge, 66);
    EXPECT_EQ(event.endAge, 120);
    EXPECT_FLOAT_EQ(event.amount, 2500.9f);
    EXPECT_EQ(fieldText(event.description), "Asset allocation withdrawal option in effect.");
    EXPECT_EQ(s.accountTable.aaMethod, 2);
    EXPECT_EQ(s.accountTable.aaStartAge, 66);
    EXPECT_EQ(s.accountTable.aaMinimumWithdrawal, 2500);

    // Opened again, it edits the same event.
    auto again = AssetAllocationDialog::open(s);
    EXPECT_TRUE(again->editingExistingEvent());
    // Reopening shows the stored age with one decimal and the minimum with two decimals plus
    // padding.
    EXPECT_EQ(again->openingFields().startAge, "66.0");
    EXPECT_EQ(again->openingFields().minimumWithdrawal, "2500.00     ");
    EXPECT_EQ(again->openingFields().method, 2);
    EXPECT_FALSE(again->accept({1, "70", "100"}));
    EXPECT_EQ(s.eventsInUse, 1);
    EXPECT_EQ(s.events[0].startAge, 70);
}

// An age refusal comes before the method is stored, so aaMethod stays 0. An amount refusal comes
// after, so method 1 is kept. Neither writes an event.
TEST_F(PlanOptionsTest, AssetAllocationRefusals) {
    auto dialog = AssetAllocationDialog::open(s);
    auto error = dialog->accept({1, "0", "1000"});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->caption, "START AGE ERROR");
    EXPECT_EQ(error->text, "This age must be between 1.0 and 120.0.");
    EXPECT_EQ(s.accountTable.aaMethod, 0) << "the method follows the age";
    error = dialog->accept({1, "65", "200000000"});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->caption, "AMOUNT ERROR");
    EXPECT_EQ(s.accountTable.aaMethod, 1);
    EXPECT_EQ(s.eventsInUse, 0);
}

TEST_F(PlanOptionsTest, AssetAllocationEventFollowsTheOption) {
    addAccount("Savings", InvestmentSavings);
    // With method 1 the asset allocation event survives a rebuild of the option events.
    AssetAllocationDialog::open(s)->accept({1, "65", "1000"});
    rebuildOptionEvents(s);
    ASSERT_EQ(s.eventsInUse, 1);
    EXPECT_EQ(s.events[0].type, AssetAllocationWithdrawal);

    // Neither box: the event is written, and goes when the option events are rebuilt.
    AssetAllocationDialog::open(s)->accept({0, "65", "1000"});
    EXPECT_EQ(s.eventsInUse, 1);
    rebuildOptionEvents(s);
    EXPECT_EQ(s.eventsInUse, 0);
}

// With every event slot taken, open gives nothing and eventLimitError reports the limit.
TEST_F(PlanOptionsTest, AssetAllocationRespectsTheEventLimit) {
    s.eventsInUse = kMaxEvents;
    EXPECT_FALSE(AssetAllocationDialog::open(s));
    EXPECT_TRUE(eventLimitError(s));
}

TEST_F(PlanOptionsTest, RmdOptionsOpenAndAccept) {
    addAccount("Savings", InvestmentSavings);
    const int ira = addAccount("IRA", RetirementSavings);
    addAccount("cash", InvestmentSavings);
    RmdOptionsFields opening = RmdOptionsDialog::openingFields(s);
    EXPECT_EQ(opening.penaltyRate, "50.0");
    EXPECT_EQ(opening.method, 3);
    // accountChoices does not follow insertion order: cash, added last, comes first and IRA
    // second.
    const auto choices = accountChoices(s);
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].name, "cash");
    EXPECT_EQ(choices[1].name, "IRA");

    // The rate of 101 is refused, yet method 2 is already stored, so the method is written before
    // the rate is checked.
    OptionsOutcome outcome = RmdOptionsDialog::accept(s, {2, "101", choices[0].accountId});
    ASSERT_FALSE(outcome.accepted());
    EXPECT_EQ(outcome.refusal->caption, "RATE ERROR");
    EXPECT_EQ(outcome.refusal->text, "This rate must be greater than 0.00 and less than 100.00");
    EXPECT_EQ(s.accountTable.rmdWithdrawalMethod, 2);

    // Accepted with one notice; the rate, transfer account and method are still stored, and choice
    // 0 ends up as method 3.
    outcome = RmdOptionsDialog::accept(s, {0, "25", ira});
    EXPECT_TRUE(outcome.accepted());
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0].caption, "Probable RMD Account Error");
    EXPECT_EQ(s.accountTable.rmdWithdrawalMethod, 3);
    EXPECT_EQ(s.extras.rmdPenaltyRate, 25);
    EXPECT_EQ(s.extras.rmdTransferAccountId, ira);
    // The stored rate reopens with two decimals and a trailing space.
    EXPECT_EQ(RmdOptionsDialog::openingFields(s).penaltyRate, "25.00 ");
}

TEST_F(PlanOptionsTest, LifeExpectancyTableOpensWithTheUsualTable) {
    // Table 2 opens on its usual values with description IRA and start age 70. Accepting them
    // unchanged gives no notices and stores them in zero-based slot 1.
    const LifeExpectancyFields fields = LifeExpectancyDialog::openingFields(s, 2);
    EXPECT_EQ(fields.description, "IRA");
    EXPECT_EQ(fields.startAge, "70 ");
    EXPECT_EQ(fields.values[0], "27.4");
    EXPECT_EQ(fields.values[29], "6.7 ");
    // The title has two spaces before the table number; ageLabels counts up from the given age, so
    // index 2 from 98 is 100.
    EXPECT_EQ(LifeExpectancyDialog::title(2), "Table  2");
    EXPECT_EQ(LifeExpectancyDialog::ageLabels(98)[2], "100");

    LifeExpectancyDialog dialog;
    const OptionsOutcome outcome = dialog.accept(s, 2, fields);
    EXPECT_TRUE(outcome.accepted());
    EXPECT_TRUE(outcome.notices.empty());
    EXPECT_EQ(s.extras.rmdStartAge(2), 70);
    EXPECT_FLOAT_EQ(s.extras.lifeExpectancy[1][29], 6.7f);
    EXPECT_EQ(fieldText(s.extras.rmdTableDescription[1]), "IRA");
}

// A start age of 0 is refused outright. Out-of-range or rising values only raise notices: they are
// stored anyway, and lastProblemTable records the table concerned.
TEST_F(PlanOptionsTest, LifeExpectancyReportsButStores) {
    LifeExpectancyDialog dialog;
    LifeExpectancyFields fields = LifeExpectancyDialog::openingFields(s, 1);
    fields.startAge = "0";
    OptionsOutcome outcome = dialog.accept(s, 1, fields);
    ASSERT_FALSE(outcome.accepted());
    EXPECT_EQ(outcome.refusal->caption, "AGE ERROR");

    fields.startAge = "72";
    fields.values[0] = "51";
    fields.values[3] = "30"; // above its neighbour before it
    outcome = dialog.accept(s, 1, fields);
    EXPECT_TRUE(outcome.accepted());
    ASSERT_EQ(outcome.notices.size(), 2u);
    EXPECT_EQ(outcome.notices[0].text, "The value 51.0 for age 70 seems out of range. Please check "
                                       "your Life Expectancy Tables.");
    // The rise at values[3] is reported through the next age's value, 25.6 at 74.
    EXPECT_EQ(outcome.notices[1].text, "Possible incorrect value 25.6 at age 74.\nPlease check the "
                                       "IRS RMD Life Expectancy Tables.");
    EXPECT_EQ(outcome.notices[1].caption, "Probable RMD Value Error");
    EXPECT_EQ(s.extras.lifeExpectancy[0][0], 51);
    EXPECT_EQ(dialog.lastProblemTable(), 0);

    // A table ending in zeros: the first zero once, then nothing more.
    fields = LifeExpectancyDialog::openingFields(s, 3);
    for (int row = 20; row < kLifeExpectancyAges; ++row)
        fields.values[row] = "0";
    outcome = dialog.accept(s, 3, fields);
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0].text, "Possible incorrect value 0.0 at age 90.\nPlease check the "
                                       "IRS RMD Life Expectancy Tables.");
    // lastProblemTable holds the table number given to accept, 3, not a zero-based slot.
    EXPECT_EQ(dialog.lastProblemTable(), 3);
}

TEST_F(PlanOptionsTest, PreferencesKeepFontsAndSpacing) {
    LiveSettings live;
    // Picking a font stores it in the scenario as a log font and marks the scenario changed.
    PreferencesDialog dialog(s, live);
    EXPECT_TRUE(dialog.openingFields().useDefaultFonts);

    dialog.chooseFolderFont(s, {"Serif", 14, true, false});
    dialog.chooseValueFont(s, {"Mono", 9, false, true});
    EXPECT_TRUE(s.changed);
    ASSERT_TRUE(fromLogFont(s.folderFont));
    EXPECT_EQ(fromLogFont(s.folderFont)->pointSize, 14);
    EXPECT_TRUE(fromLogFont(s.folderFont)->bold);
    EXPECT_EQ(fromLogFont(s.valueFont)->face, "Mono");

    // With default fonts off, the 14-point folder font chosen above gives a row spacing of 2.0.
    // With default fonts on, the spacing goes back to 0.
    dialog.accept(s, live, {false, true, false});
    EXPECT_FALSE(live.folderBanding);
    EXPECT_TRUE(live.hideInformationFolder);
    EXPECT_EQ(s.preferences.useDefaultFonts, 0);
    EXPECT_EQ(s.preferences.folderFontIsDefault, 0);
    EXPECT_EQ(s.preferences.folderRowSpacing, 2.0f);

    dialog.accept(s, live, {true, false, true});
    EXPECT_EQ(s.preferences.useDefaultFonts, 1);
    EXPECT_EQ(s.preferences.folderRowSpacing, 0);
}

// Extra row spacing grows with the point size: none at 12, half at 13, two at 14.
TEST(FolderRowSpacing, FollowsTheFontSize) {
    EXPECT_EQ(folderRowSpacing(12), 0);
    EXPECT_EQ(folderRowSpacing(13), 0.5f);
    EXPECT_EQ(folderRowSpacing(14), 2.0f);
}

} // namespace
} // namespace azodiva
