/*
 * Tests the three event sorts (by start, by name, by type) on scenarios that a fixture fills by
 * appending events and reads back as descriptions in table order. The tests check each sort's key
 * order, that equal keys keep their order so sorts can be chained, that only the first eventsInUse
 * records move, that arbitrary bytes and out-of-range counts are only permuted, and how NaN ages
 * behave.
 */
#include "engine/EventSort.h"

#include "model/FixedText.h"
#include "support/ScenarioImages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace azodiva {
namespace {

/// The value of a field of a packed record. gtest binds references to what it compares, and
/// such a field may lie at a misaligned address.
template <typename T> T valueOf(T field) {
    return field;
}

class EventSortTest : public ::testing::Test {
protected:
    // Each test starts from its own scenario set up by newScenario.
    EventSortTest() : m_scenario(std::make_unique<Scenario>()) { newScenario(*m_scenario); }

    void add(float startAge, EventType type, const char* description) {
        // Appends at slot eventsInUse and counts it in, so table order is the order of the add
        // calls.
        Event& event = m_scenario->events[m_scenario->eventsInUse++];
        // Clears the slot first, so only the age, type and description set here can decide the
        // sorts.
        clearEvent(event);
        event.startAge = startAge;
        event.type = type;
        setFieldText(event.description, description);
    }

    std::vector<std::string> descriptions() const {
        std::vector<std::string> names;
        for (int i = 0; i < m_scenario->eventsInUse; ++i)
            names.emplace_back(fieldText(m_scenario->events[i].description));
        return names;
    }

    std::unique_ptr<Scenario> m_scenario;
};

using Names = std::vector<std::string>;

// At age 65, Fundamentals comes before Deposit and Deposit before Withdrawal, while "living" and
// "travel" share age and type and so stay in the order they were added.
TEST_F(EventSortTest, ByStartOrdersByAgeThenTypeKeepingEqualKeysInPlace) {
    add(65, Withdrawal, "living");
    add(45, Deposit, "salary");
    add(65, Fundamentals, "retire");
    add(65, Withdrawal, "travel");
    add(65, Deposit, "pension");
    sortEventsByStart(*m_scenario);
    EXPECT_EQ(descriptions(), (Names{"salary", "retire", "pension", "living", "travel"}));
}

// Bytes compare as unsigned, so capitals come before lower case and the high bytes of the first
// name sort last; "ab" ends at its zero, so it precedes "abc".
TEST_F(EventSortTest, ByNameComparesBytesAsUnsignedUpToTheZero) {
    add(1, Deposit, "\xE9t\xE9");
    add(1, Deposit, "zoo");
    add(1, Deposit, "abc");
    add(1, Deposit, "ab");
    add(1, Deposit, "Zoo");
    sortEventsByName(*m_scenario);
    EXPECT_EQ(descriptions(), (Names{"Zoo", "ab", "abc", "zoo", "\xE9t\xE9"}));
}

// Because the start sort is stable, the earlier name sort decides ties: at 50, "y" and "z" go by
// type, while "a" and "b" share a type and stay in name order.
TEST_F(EventSortTest, NameThenStartGivesTheListingOrder) {
    add(50, Withdrawal, "b");
    add(50, Deposit, "z");
    add(40, Withdrawal, "c");
    add(50, Withdrawal, "a");
    add(50, Fundamentals, "y");
    sortEventsByName(*m_scenario);
    sortEventsByStart(*m_scenario);
    EXPECT_EQ(descriptions(), (Names{"c", "y", "z", "a", "b"}));
}

// Within one type the start age still decides, so "w60" comes before "w70" even though it was
// added later.
TEST_F(EventSortTest, ByTypeIsTheRunOrder) {
    add(70, Withdrawal, "w70");
    add(45, AssetAllocationWithdrawal, "aa");
    add(60, Withdrawal, "w60");
    add(73, RmdDistribution, "rmd");
    add(80, Fundamentals, "f");
    add(30, Mortgage, "m");
    add(50, BudgetSummary, "bs");
    add(20, Transfer, "t");
    add(90, Loan, "l");
    add(99, Deposit, "d");
    sortEventsByType(*m_scenario);
    EXPECT_EQ(descriptions(), (Names{"bs", "rmd", "f", "d", "l", "m", "t", "w60", "w70", "aa"}));
}

TEST_F(EventSortTest, OnlyTheEventsInUseMove) {
    add(60, Deposit, "late");
    add(50, Deposit, "early");
    // The copy past eventsInUse has age 1 and would sort first if it were counted.
    m_scenario->events[2] = m_scenario->events[1];
    setFieldText(m_scenario->events[2].description, "spare");
    m_scenario->events[2].startAge = 1;
    m_scenario->eventsInUse = 2;
    sortEventsByStart(*m_scenario);
    EXPECT_EQ(fieldText(m_scenario->events[0].description), "early");
    EXPECT_EQ(fieldText(m_scenario->events[2].description), "spare");
}

TEST(EventSort, AnyBytesAreOnlyReordered) {
    // Noise gives NaN ages, descriptions without a zero and every type code; each sort must stay
    // inside the table and keep every record whole.
    for (const int count : {kEventSlots, kEventSlots + 40, -5}) {
        auto scenario = test::noisyScenario(0, 11);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        scenario->events[3].startAge = nan;
        scenario->events[9].startAge = nan;
        scenario->eventsInUse = count;
        auto image = [&] {
            std::vector<std::string> records;
            for (const Event& event : scenario->events)
                records.emplace_back(reinterpret_cast<const char*>(&event), sizeof(Event));
            // Sorting the raw images makes the check blind to record order, so any permutation
            // passes but any changed byte fails.
            std::sort(records.begin(), records.end());
            return records;
        };
        const auto before = image();
        sortEventsByStart(*scenario);
        sortEventsByName(*scenario);
        sortEventsByType(*scenario);
        EXPECT_EQ(image(), before) << count;
        // No sort rewrites eventsInUse, even when it is out of range.
        EXPECT_EQ(scenario->eventsInUse, count);
    }
}

TEST(EventSort, NanAgesDoNotStopTheOthersFromSorting) {
    auto scenario = std::make_unique<Scenario>();
    newScenario(*scenario);
    const float ages[] = {70, 50, std::nanf(""), 60, 40};
    for (float age : ages) {
        Event& event = scenario->events[scenario->eventsInUse++];
        clearEvent(event);
        event.type = Deposit;
        event.startAge = age;
    }
    sortEventsByStart(*scenario);
    // The NaN record compares as neither before nor after anything, so it stays where the
    // swaps around it leave it, and the ages on each side of it are in order.
    EXPECT_EQ(valueOf(scenario->events[0].startAge), 50);
    EXPECT_EQ(valueOf(scenario->events[1].startAge), 70);
    EXPECT_TRUE(std::isnan(scenario->events[2].startAge));
    EXPECT_EQ(valueOf(scenario->events[3].startAge), 40);
    EXPECT_EQ(valueOf(scenario->events[4].startAge), 60);
}

} // namespace
} // namespace azodiva
