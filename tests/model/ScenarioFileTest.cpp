/*
 * Checks that decodeScenario accepts a scenario image cut at any length once the initial values,
 * every event in use and the account table are all present. Also checks that prepareAccountsByHand
 * resets the rmd tables and the other per-slot options while keeping the penalties.
 */
#include "model/ScenarioFile.h"

#include "model/FixedText.h"
#include "support/ScenarioImages.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace azodiva {
namespace {

// The smallest length that still decodes; for 2 events that is sizeof(InitialValues) + 2 ×
// sizeof(Event) + sizeof(AccountTable).
constexpr std::size_t requiredBytes(int events) {
    return sizeof(InitialValues) + events * sizeof(Event) + sizeof(AccountTable);
}

TEST(ScenarioDecode, EveryTruncationDecodesOrIsRefused) {
    const int events = 2;
    const std::string original = scenarioFileBytes(*test::noisyScenario(events));
    auto decoded = std::make_unique<Scenario>();
    // Every prefix from empty to the whole image is tried; any bytes past the required length may
    // be missing without failing the decode.
    for (std::size_t length = 0; length <= original.size(); ++length) {
        const bool valid = length >= requiredBytes(events);
        ASSERT_EQ(decodeScenario(std::string_view(original).substr(0, length), *decoded).valid,
                  valid)
            << length;
        if (valid) {
            ASSERT_EQ(decoded->eventsInUse, events) << length;
        }
    }
}

TEST(PrepareAccountsByHand, StartsTheRmdTables) {
    auto scenario = std::make_unique<Scenario>();
    // Fills the extras with 0x11, so each field the call resets shows up as 0 and each field it
    // leaves keeps the fill.
    std::memset(&scenario->extras, 0x11, sizeof scenario->extras);
    prepareAccountsByHand(*scenario);
    const AccountExtras& extras = scenario->extras;
    EXPECT_EQ(extras.aaMember[3], 0);
    EXPECT_EQ(extras.rmdTableCode[49], 0);
    EXPECT_EQ(extras.reservedSlots[2][0], 0);
    for (int table = 1; table <= 3; ++table) {
        EXPECT_EQ(extras.rmdStartAge(table), 70);
        EXPECT_EQ(fieldText(extras.rmdTableDescription[table - 1]), "IRA " + std::to_string(table));
    }
    EXPECT_NE(extras.penaltyAge[0], 0); // per-slot penalties are kept
}

} // namespace
} // namespace azodiva
