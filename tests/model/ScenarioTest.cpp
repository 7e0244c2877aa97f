/*
 * Tests the Scenario model: the starting values from newScenario, clearing an event, totals by
 * account type, the year fraction since a birthday, account identifiers, slot repair, sorting, and
 * the fixed-width text fields. Accounts are added by writing the next record directly and then
 * calling assignAccountId, after which the count includes the new record.
 */
#include "model/Scenario.h"

#include "model/AccountSort.h"
#include "model/FixedText.h"

#include <gtest/gtest.h>
#include <memory>

namespace azodiva {
namespace {

std::unique_ptr<Scenario> freshScenario() {
    auto scenario = std::make_unique<Scenario>();
    newScenario(*scenario);
    return scenario;
}

// Writes straight into the record at the current count, so no import defaults apply;
// assignAccountId then gives it an identifier and the count grows by one.
void addAccount(Scenario& s, const char* name, AccountType type, float amount, float rate) {
    const int position = s.accountCount();
    Account& account = s.accountTable.accounts[position];
    setFieldText(account.name, name);
    account.accountType = type;
    account.initialAmount = amount;
    account.rate = rate;
    assignAccountId(s, position);
}

TEST(Scenario, NewScenarioHasTheStartingValues) {
    auto s = freshScenario();
    EXPECT_EQ(s->initial.startAge, 30);
    EXPECT_EQ(s->initial.endAge, 84);
    EXPECT_EQ(s->initial.inflationRate, 4);
    EXPECT_EQ(s->initial.taxRate, 15);
    EXPECT_EQ(s->initial.reserved52, 3);
    EXPECT_EQ(s->initial.investmentRate, 9);
    EXPECT_EQ(s->initial.defaultPenaltyAge, 59);
    EXPECT_EQ(s->initial.birthMonth, 1);
    EXPECT_EQ(s->accountCount(), 0);
    // Each record starts with a single blank as its access order and owns the slot equal to its
    // index.
    for (int i = 0; i < kMaxAccounts; ++i) {
        EXPECT_EQ(fieldText(s->accountTable.accounts[i].accessOrder), " ");
        EXPECT_EQ(s->accountTable.accounts[i].slot, i);
        EXPECT_EQ(s->extras.penaltyAge[i], 59);
        EXPECT_EQ(s->extras.penaltyRate[i], 10);
    }
    for (const Event& event : s->events)
        EXPECT_EQ(event.type, FreeEvent);
    for (int b = 0; b < kMaxBudgets; ++b) {
        EXPECT_EQ(fieldText(s->budgetTable.budgets[b].name), "Budget " + std::to_string(b + 1));
        EXPECT_EQ(s->budgetTable.budgets[b].withdrawAccountId, -1);
    }
    EXPECT_EQ(s->preferences.useDefaultFonts, 1);
    EXPECT_EQ(s->preferences.folderFontIsDefault, 1);
}

TEST(Scenario, ClearEventKeepsTheBytesItDoesNotOwn) {
    Event event;
    // Fills every byte with 0x5A so the checks can tell which bytes clearEvent zeroed and which it
    // left alone.
    std::memset(&event, 0x5A, sizeof event);
    clearEvent(event);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&event);
    EXPECT_EQ(event.type, FreeEvent);
    EXPECT_EQ(event.listLine, 0x5A5A);
    // Only the first byte of the description, at offset 70, is cleared.
    EXPECT_EQ(bytes[70], 0);    // the description is empty
    EXPECT_EQ(bytes[71], 0x5A); // its other bytes stay
    EXPECT_EQ(event.startAge, 0);
    EXPECT_EQ(event.paymentAccountId, 0);
    EXPECT_EQ(event.extraPrincipal, 0);
    EXPECT_EQ(event.propertySold, 0x5A5A);
    EXPECT_EQ(bytes[142], 0x5A); // sellingExpenseRate
    EXPECT_EQ(bytes[120], 0x5A); // reserved
}

TEST(Scenario, RecomputeInitialTotalsSumsAndAveragesByType) {
    auto s = freshScenario();
    addAccount(*s, "A", InvestmentSavings, 1000, 8);
    addAccount(*s, "B", InvestmentSavings, 3000, 4);
    addAccount(*s, "C", Asset, 500, -2);
    // Amounts are summed per type, 1000 + 3000 = 4000, and the rate is the plain mean of the
    // rates, (8 + 4) / 2 = 6, rather than the amount-weighted 5. Each record's current amount and
    // rate are set from its initial ones.
    recomputeInitialTotals(*s);
    EXPECT_EQ(s->initial.initialInvestment, 4000);
    EXPECT_EQ(s->initial.initialAssets, 500);
    EXPECT_EQ(s->initial.initialTaxFree, 0);
    EXPECT_EQ(s->initial.investmentRate, 6);
    EXPECT_EQ(s->initial.assetDepreciationRate, -2);
    EXPECT_EQ(s->initial.taxFreeRate, 0);
    EXPECT_EQ(s->initial.reserved52, 0);
    EXPECT_EQ(s->accountTable.accounts[1].currentAmount, 3000);
    EXPECT_EQ(s->accountTable.accounts[1].currentRate, 4);
}

TEST(Scenario, YearFractionSinceBirthday) {
    struct Case {
        int day, month, birthDay, birthMonth, days;
    };
    // Days are counted from the last birthday. For 15 February, born 10 November: 20 days left in
    // November, 31 in December, 31 in January and 15 in February, 97 in all.
    const Case cases[] = {
        {5, 3, 5, 3, 0},     // the birthday itself
        {4, 3, 5, 3, 364},   // the day before it
        {20, 3, 5, 3, 15},   // later the same month
        {1, 4, 5, 3, 27},    // 26 days of March left, then 1 April
        {31, 12, 1, 1, 364}, // capped at 364
        {1, 1, 31, 12, 1},   // across the new year
        {15, 2, 10, 11, 20 + 31 + 31 + 15},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(yearFractionSinceBirthday(c.day, c.month, c.birthDay, c.birthMonth),
                        static_cast<float>(c.days) / 365.0f)
            << c.day << "/" << c.month << " born " << c.birthDay << "/" << c.birthMonth;
}

TEST(Scenario, YearFractionSurvivesImpossibleDates) {
    // Out-of-range days and months still give a fraction between 0 and 364/365.
    const float fraction = yearFractionSinceBirthday(40, 0, -5, 99);
    EXPECT_GE(fraction, 0.0f);
    EXPECT_LE(fraction, 364.0f / 365.0f);
}

TEST(Scenario, AssignAccountIdSkipsIdentifiersInUse) {
    auto s = freshScenario();
    addAccount(*s, "A", Asset, 0, 0);
    addAccount(*s, "B", Asset, 0, 0);
    EXPECT_EQ(s->accountTable.accounts[0].accountId, 0);
    EXPECT_EQ(s->accountTable.accounts[1].accountId, 1);
    // Winding nextAccountId back to 0 shows that identifiers in use are skipped: 0 and 1 are
    // taken, so C gets 2 and the next becomes 3.
    s->accountTable.nextAccountId = 0;
    addAccount(*s, "C", Asset, 0, 0);
    EXPECT_EQ(s->accountTable.accounts[2].accountId, 2);
    EXPECT_EQ(s->accountTable.nextAccountId, 3);
    EXPECT_EQ(s->accountCount(), 3);
    EXPECT_EQ(findAccountById(*s, 1), 1);
    EXPECT_EQ(findAccountById(*s, 7), -1);
}

TEST(Scenario, AssignAccountIdRestartsAtTenAfter30000) {
    auto s = freshScenario();
    addAccount(*s, "A", Asset, 0, 0); // id 0
    // At 30000 numbering starts again at 10; 10 is held by A, so B gets 11 and the next becomes
    // 12.
    s->accountTable.accounts[0].accountId = 10;
    s->accountTable.nextAccountId = 30000;
    addAccount(*s, "B", Asset, 0, 0);
    EXPECT_EQ(s->accountTable.accounts[1].accountId, 11);
    EXPECT_EQ(s->accountTable.nextAccountId, 12);
}

TEST(Scenario, RepairSlotsMovesTheLaterDuplicateToTheHighestFreeSlot) {
    auto s = freshScenario();
    s->accountTable.accounts[7].slot = 3;    // duplicate of record 3
    s->accountTable.accounts[12].slot = 3;   // and again
    s->accountTable.accounts[20].slot = 200; // out of range
    // Records are taken in order, and one whose slot is already claimed or out of range gets the
    // highest slot not yet claimed. Records 7, 12 and 20 take 49, 48 and 47. Records 47, 48 and 49
    // then find their own slots claimed and take the highest left: 20, 12 and 7.
    repairSlots(*s);
    EXPECT_EQ(s->accountTable.accounts[3].slot, 3);
    // Each one takes the highest slot still free when it is reached; the records that owned
    // those slots then move down in turn.
    EXPECT_EQ(s->accountTable.accounts[7].slot, 49);
    EXPECT_EQ(s->accountTable.accounts[12].slot, 48);
    EXPECT_EQ(s->accountTable.accounts[20].slot, 47);
    EXPECT_EQ(s->accountTable.accounts[47].slot, 20);
    EXPECT_EQ(s->accountTable.accounts[49].slot, 7);
    // In the end every slot from 0 to kMaxAccounts - 1 must be used exactly once.
    bool seen[kMaxAccounts] = {};
    for (const Account& account : s->accountTable.accounts) {
        ASSERT_GE(account.slot, 0);
        ASSERT_LT(account.slot, kMaxAccounts);
        EXPECT_FALSE(seen[account.slot]);
        seen[account.slot] = true;
    }
}

TEST(Scenario, SortingKeepsPerSlotDataAndReferencesAttached) {
    auto s = freshScenario();
    addAccount(*s, "charlie", Asset, 1, 0);
    addAccount(*s, "Alpha", Asset, 2, 0);
    addAccount(*s, "bravo", Asset, 3, 0);
    // Per-slot data is indexed by slot, and the slot travels with its record, so charlie's 62 is
    // still reached through the record's slot after sorting.
    s->extras.penaltyAge[s->accountTable.accounts[0].slot] = 62; // charlie's
    const int charlieId = s->accountTable.accounts[0].accountId;

    sortAccounts(*s, AccountSortKey::Name);
    EXPECT_EQ(fieldText(s->accountTable.accounts[0].name), "Alpha");
    EXPECT_EQ(fieldText(s->accountTable.accounts[1].name), "bravo");
    EXPECT_EQ(fieldText(s->accountTable.accounts[2].name), "charlie");
    const int charlie = findAccountById(*s, charlieId);
    EXPECT_EQ(charlie, 2);
    EXPECT_EQ(s->extras.penaltyAge[s->accountTable.accounts[charlie].slot], 62);

    // false gives descending order: bravo's 3 comes first and charlie's 1 last.
    sortAccounts(*s, AccountSortKey::Amount, false);
    EXPECT_EQ(fieldText(s->accountTable.accounts[0].name), "bravo");
    EXPECT_EQ(fieldText(s->accountTable.accounts[2].name), "charlie");
}

TEST(Scenario, AccessOrderSortsAsTextIgnoringCase) {
    auto s = freshScenario();
    // Orders compare as text regardless of case: "10" comes before "2" because '1' < '2', and "A"
    // comes before "b".
    const char* orders[] = {"2", "10", "b", "A"};
    for (const char* order : orders) {
        addAccount(*s, order, Asset, 0, 0);
        setFieldText(s->accountTable.accounts[s->accountCount() - 1].accessOrder, order);
    }
    sortAccounts(*s, AccountSortKey::AccessOrder);
    const char* expected[] = {"10", "2", "A", "b"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(fieldText(s->accountTable.accounts[i].accessOrder), expected[i]);
}

TEST(Scenario, AnImpossibleAccountCountIsCorruption) {
    auto s = freshScenario();
    // 51 is one past what the table holds; accountCount() clamps reads to 50, and
    // repairAccountCount zeroes both the count and nextAccountId.
    s->accountTable.accountCount = 51;
    s->accountTable.nextAccountId = 9;
    EXPECT_EQ(s->accountCount(), 50); // reads stay inside the table
    repairAccountCount(*s);
    EXPECT_EQ(s->accountTable.accountCount, 0);
    EXPECT_EQ(s->accountTable.nextAccountId, 0);
}

TEST(Scenario, TextFieldsStayInsideTheirWidth) {
    char field[4];
    std::memset(field, 'x', sizeof field);
    EXPECT_EQ(fieldText(field), "xxxx");
    // Six characters written into four bytes keep three, "abc", while reading a field that has no
    // terminator returns all four bytes.
    setFieldText(field, "abcdef");
    EXPECT_EQ(fieldText(field), "abc");
}

} // namespace
} // namespace azodiva
