/*
 * Tests scenarioFromJson and scenarioToJson directly on Scenario records, without the command
 * line. Most cases build a Scenario from JSON through built, which fails the test when an error
 * comes back. Fields are then read back through valueOf, so no reference binds to a packed member.
 * The cases cover assigning ids and slots left out, account references left out, marker fields
 * that select which event fields apply, and type codes without a name. They also cover exact round
 * trips of text bytes and float bits, preference values left out, and dumping any decoded file.
 */
#include "cli/ScenarioJson.h"

#include "model/FixedText.h"
#include "model/ScenarioFile.h"
#include "support/ScenarioImages.h"

#include <bit>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace azodiva {
namespace {

/// The value of a field of a packed record. gtest binds references to what it compares, and
/// such a field may lie at a misaligned address.
template <typename T> T valueOf(T field) {
    return field;
}

using Json = nlohmann::json;

std::unique_ptr<Scenario> built(const std::string& json) {
    auto scenario = std::make_unique<Scenario>();
    const auto error = scenarioFromJson(json, *scenario);
    // gtest evaluates the streamed error->message only when the expectation fails, that is, only
    // when error is set.
    EXPECT_FALSE(error) << error->message;
    return scenario;
}

TEST(ScenarioJson, AccountIdsAndSlotsLeftOutAreAssigned) {
    const auto s = built(R"({"accounts": [
        {"name": "A", "accountId": 5, "slot": 1},
        {"name": "B"},
        {"name": "C", "accountId": 2, "penaltyAge": 62, "rmdTableCode": 20},
        {"name": "D", "initialAmount": 100, "rate": 4}]})");
    const AccountTable& table = s->accountTable;
    ASSERT_EQ(valueOf(table.accountCount), 4);
    // Ids follow the highest one given; a slot already taken goes to the next free one.
    const int ids[] = {5, 6, 2, 7};
    // A keeps 5 and slot 1. B gets 6 and the next free slot, 2. C keeps 2 and takes slot 3. D gets
    // 7 and slot 4, which leaves nextAccountId at 8.
    const int slots[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(valueOf(table.accounts[i].accountId), ids[i]) << i;
        EXPECT_EQ(valueOf(table.accounts[i].slot), slots[i]) << i;
    }
    EXPECT_EQ(valueOf(table.nextAccountId), 8);
    // Extras are indexed by slot, not list position. C's values sit at index 3, its slot, and slot
    // 1 holds 59 because A gave no penaltyAge.
    EXPECT_EQ(valueOf(s->extras.penaltyAge[3]), 62);
    EXPECT_EQ(valueOf(s->extras.rmdTableCode[3]), 20);
    EXPECT_EQ(valueOf(s->extras.penaltyAge[1]), 59);
    EXPECT_EQ(valueOf(table.accounts[3].currentAmount), 100);
    EXPECT_EQ(valueOf(table.accounts[3].currentRate), 4);

    // The loop covers every entry of accounts, including unused ones past accountCount, so all
    // slots must be distinct.
    bool slotTaken[kMaxAccounts] = {};
    for (const Account& account : table.accounts) {
        EXPECT_FALSE(slotTaken[account.slot]) << account.slot;
        slotTaken[account.slot] = true;
    }
}

TEST(ScenarioJson, EventReferencesLeftOutNameNoAccount) {
    const auto s = built(R"({"events": [
        {"type": "Fundamentals", "startAge": 65, "newTaxRate": 20},
        {"type": "Withdrawal", "accountId": 3},
        {"type": "Loan", "paymentAccountId": 1, "paymentAccountSet": 0},
        {"type": "Transfer", "accountId": 2},
        {"type": "Mortgage", "equityDownPayment": 1}]})");
    ASSERT_EQ(s->eventsInUse, 5);
    const Event* e = s->events;
    // An account reference left out becomes -1. e[1] names accountId, and its accountSet holds
    // kAccountSetMarker.
    EXPECT_EQ(valueOf(e[0].accountId), -1);
    EXPECT_EQ(valueOf(e[1].accountId), 3);
    EXPECT_EQ(valueOf(e[1].accountSet), kAccountSetMarker);
    EXPECT_EQ(valueOf(e[2].accountId), -1);
    EXPECT_EQ(valueOf(e[2].paymentAccountId), 1);
    EXPECT_EQ(valueOf(e[2].paymentAccountSet), 0);
    EXPECT_EQ(valueOf(e[3].fromAccountId), -1);
    EXPECT_EQ(valueOf(e[4].equityDownPayment), 1);
    EXPECT_EQ(valueOf(e[4].paymentAccountId), -1);
    EXPECT_EQ(valueOf(e[4].paymentAccountSet), 0);
    // The slot after the five given events stays FreeEvent.
    EXPECT_EQ(valueOf(s->events[5].type), FreeEvent);
}

TEST(ScenarioJson, MarkersChooseTheCreditCardAndBudgetFields) {
    const auto s = built(R"({"events": [
        {"type": "Loan", "creditCardMarker": -1000, "monthlyPurchases": 50, "payoffYears": 2.5},
        {"type": "Withdrawal", "budgetWithdrawal": 1, "budgetNumber": 2, "workingAmount": 900}]})");
    // creditCardMarker -1000 turns the Loan into a credit card, which admits monthlyPurchases.
    // budgetWithdrawal 1 does the same for budgetNumber on a Withdrawal.
    EXPECT_TRUE(s->events[0].isCreditCard());
    EXPECT_EQ(valueOf(s->events[0].monthlyPurchases), 50);
    EXPECT_TRUE(s->events[1].isBudgetWithdrawal());
    EXPECT_EQ(valueOf(s->events[1].budgetNumber), 2);

    const Json dumped = scenarioToJson(*s);
    EXPECT_EQ(dumped["events"][0]["creditCardMarker"], -1000);
    EXPECT_EQ(dumped["events"][0]["payoffYears"], 2.5);
    // The markers also decide what is dumped: the credit card shows payoffYears but not years, and
    // the budget withdrawal shows workingAmount but not smartWithdrawal.
    EXPECT_FALSE(dumped["events"][0].contains("years"));
    EXPECT_EQ(dumped["events"][1]["workingAmount"], 900.0);
    EXPECT_FALSE(dumped["events"][1].contains("smartWithdrawal"));

    auto other = std::make_unique<Scenario>();
    // Without the marker, monthlyPurchases is not a Loan field and is refused by name.
    const auto error =
        scenarioFromJson(R"({"events": [{"type": "Loan", "monthlyPurchases": 50}]})", *other);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "events[0].monthlyPurchases: not a field of a \"Loan\" event");
}

TEST(ScenarioJson, TypesWithoutANameAreNumbers) {
    // A type code with no name is accepted and dumped as a plain number. A named type, such as
    // Free, dumps as its name.
    auto s = built(R"({"accounts": [{"accountType": 9}],
                       "events": [{"type": 42, "endAge": 60}, {"type": "Free"}]})");
    EXPECT_EQ(valueOf(s->accountTable.accounts[0].accountType), 9);
    EXPECT_EQ(valueOf(s->events[0].type), 42);
    const Json dumped = scenarioToJson(*s);
    EXPECT_EQ(dumped["accounts"][0]["accountType"], 9);
    EXPECT_EQ(dumped["events"][0]["type"], 42);
    EXPECT_EQ(dumped["events"][0]["endAge"], 60.0);
    EXPECT_EQ(dumped["events"][1]["type"], "Free");
}

TEST(ScenarioJson, EveryTextByteAndEveryFloatBitComesBack) {
    auto original = std::make_unique<Scenario>();
    newScenario(*original);
    original->accountTable.accountCount = 1;
    // Byte \xE9 must appear in the JSON as the two-byte UTF-8 sequence checked below. The control
    // and high bytes must also come back unchanged.
    const char name[] = "Caf\xE9 \x01\x7F\x80\xFF";
    setFieldText(original->accountTable.accounts[0].name, name);
    // These floats test exact round trips at awkward points: decimals with no exact binary form, a
    // value near the lowest float, the smallest normal, a subnormal, and a value above 2^24 that
    // rounds on storage.
    const float floats[] = {0.1f,   1e-7f,      578.59015f, -3.4e38f, 1.17549435e-38f,
                            1e-45f, 16777217.0f};
    for (std::size_t i = 0; i < std::size(floats); ++i)
        original->extras.lifeExpectancy[1][i] = floats[i];

    const std::string text = scenarioToJson(*original).dump();
    EXPECT_NE(text.find("Caf\xC3\xA9"), std::string::npos);
    const auto copy = built(text);
    EXPECT_EQ(fieldText(copy->accountTable.accounts[0].name), name);
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(copy->extras.lifeExpectancy[1][i]),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << floats[i];
}

TEST(ScenarioJson, PreferencesLeftOutAreWhatANewPlanSaves) {
    const auto s = built(R"({"preferences": {"pageOrientation": 2}})");
    // Fields left out take the values a new plan saves, while pageOrientation takes the given 2.
    EXPECT_EQ(valueOf(s->preferences.windowWidth), 600);
    EXPECT_EQ(valueOf(s->preferences.reportMargins[2]), 500);
    EXPECT_EQ(valueOf(s->preferences.pageOrientation), 2);
    EXPECT_EQ(valueOf(s->preferences.useDefaultFonts), 1);
}

TEST(ScenarioJson, AnyLoadedFileCanBeDumped) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        auto loaded = std::make_unique<Scenario>();
        // Ten seeded images, each with every event slot, must decode before being dumped.
        const auto image = scenarioFileBytes(*test::noisyScenario(kEventSlots, seed));
        ASSERT_TRUE(decodeScenario(image, *loaded).valid);
        // JSON has no NaN, so the dump must still produce text when a field holds one.
        loaded->extras.penaltyRate[0] = std::numeric_limits<float>::quiet_NaN();
        const Json dumped = scenarioToJson(*loaded);
        // The dump lists one entry per event slot.
        EXPECT_EQ(dumped["events"].size(), static_cast<std::size_t>(kEventSlots));
        EXPECT_FALSE(dumped.dump().empty());
    }
}

} // namespace
} // namespace azodiva
