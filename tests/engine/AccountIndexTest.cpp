#include "engine/AccountIndex.h"

#include <gtest/gtest.h>
#include <memory>

namespace azodiva {
namespace {

// Every identifier gets the answer of findAccountById: near ones from the table, one far from
// the others by search, the first of two accounts with one identifier, none for an unused one
// or one beyond the accounts in use, and a search before the index is built.
TEST(AccountIndex, AnswersAsTheSearchOfTheTable) {
    auto scenario = std::make_unique<Scenario>();
    newScenario(*scenario);
    const std::int16_t ids[] = {12, 10, 30000, 11, 12, 265, 266, 40};
    for (std::size_t i = 0; i < std::size(ids); ++i)
        scenario->accountTable.accounts[i].accountId = ids[i];
    scenario->accountTable.accountCount = 7; // 40 is not in use
    AccountIndex index;
    EXPECT_EQ(index.position(*scenario, 11), 3);
    index.build(*scenario);
    for (int id : {0, 9, 10, 11, 12, 13, 40, 265, 266, 267, 29999, 30000, -1})
        EXPECT_EQ(index.position(*scenario, id), findAccountById(*scenario, id)) << id;
    EXPECT_EQ(index.position(*scenario, 12), 0);
    EXPECT_EQ(index.position(*scenario, 30000), 2);
    EXPECT_EQ(index.position(*scenario, 40), -1);
}

} // namespace
} // namespace azodiva
