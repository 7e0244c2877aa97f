/*
 * Tests the "account delete" command on a copy of the example plan. The fixture copies the plan
 * into a temporary folder and reads the account names back through "dump". An account that no
 * event needs is removed and the others keep their order. An account that an event needs is
 * refused with exit 1 and leaves the file's bytes unchanged. An unknown name also gives exit 1,
 * and a missing name is a usage error with exit 2.
 */
#include "CommandRun.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace azodiva {
namespace {

using Json = nlohmann::json;

class AccountCommands : public ::testing::Test {
protected:
    AccountCommands() {
        // Each test works on its own copy, so deleting never touches the example plan.
        std::filesystem::copy_file(test::kExamplePlan, dir.file("plan.ret"));
        plan = dir.file("plan.ret").string();
    }

    std::vector<std::string> accountNames() const {
        // "dump" prints the plan as JSON; the names come back in the plan's own order.
        const Json dumped = Json::parse(test::runCommand({"dump", plan}).out);
        std::vector<std::string> names;
        for (const Json& account : dumped["accounts"])
            names.push_back(account["name"]);
        return names;
    }

    test::TempDir dir;
    std::string plan;
};

TEST_F(AccountCommands, DeletesAnAccountNoEventNeeds) {
    const auto before = accountNames();
    // The Roth IRA only receives a transfer: that does not hold it.
    const test::CommandOutcome result = test::runCommand({"account", "delete", plan, "roth ira"});
    // The command is given "roth ira" while the plan holds "Roth IRA", so the name is matched
    // without regard to case.
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    auto expected = before;
    // Only the deleted name goes; the expected order of the others is unchanged.
    std::erase(expected, "Roth IRA");
    EXPECT_EQ(accountNames(), expected);
}

TEST_F(AccountCommands, RefusesWhileAnEventNeedsTheAccount) {
    const std::string original = dir.read("plan.ret");
    const test::CommandOutcome result =
        test::runCommand({"account", "delete", plan, "Traditional IRA"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              "Account Deletion Problem!: This account is required by the Roth Conversion event.\n"
              "Cannot delete this account!: Make the necessary changes to your Financial "
              "Scenario.\n");
    // A refusal must write nothing, so the bytes are compared with a read taken before the command
    // ran.
    EXPECT_EQ(dir.read("plan.ret"), original);
}

TEST_F(AccountCommands, UnknownNameIsReported) {
    const test::CommandOutcome result = test::runCommand({"account", "delete", plan, "Nowhere"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "ACCOUNT ERROR: The plan has no account named Nowhere.\n");
    // Without a name to delete the arguments are incomplete, which is a usage error (2), not a
    // plan error (1).
    EXPECT_EQ(test::runCommand({"account", "delete", plan}).status, 2);
}

} // namespace
} // namespace azodiva
