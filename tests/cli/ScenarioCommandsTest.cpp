/*
 * Tests the command line around scenario files. build turns JSON into a scenario file, while dump
 * and events read one back. Most tests go through runCommand and a fixture that owns a temporary
 * folder. They check that build, dump and build again give identical bytes, and that unreadable,
 * missing or invalid input gets an exact message and status 1. They also check that build neither
 * overwrites an existing file without --force nor leaves an output file after an error, and that
 * account and event counts are limited.
 */
#include "CommandRun.h"
#include "model/FileIo.h"
#include "model/ScenarioFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace azodiva {
namespace {

using Json = nlohmann::json;

std::string exampleJsonPath() {
    return std::string(AZODIVA_SOURCE_DIR) + "/examples/example.json";
}

/// Every value that `given` names is in `dumped` with the same value; lists may go on with
/// entries the JSON left out (the budgets).
void expectContains(const Json& dumped, const Json& given, const std::string& where) {
    // Objects: each key of given must exist in dumped and match recursively, and extra keys in
    // dumped are allowed. Arrays: only the first given.size() entries are compared. Scalars must
    // be equal. For example, given {"a":[1]} is contained in {"a":[1,2],"b":0}.
    if (given.is_object()) {
        // An ASSERT here returns only from this recursive call, so sibling keys and entries are
        // still checked.
        ASSERT_TRUE(dumped.is_object()) << where;
        for (const auto& [key, value] : given.items()) {
            ASSERT_TRUE(dumped.contains(key)) << where << "." << key;
            expectContains(dumped[key], value, where + "." + key);
        }
    } else if (given.is_array()) {
        ASSERT_TRUE(dumped.is_array()) << where;
        ASSERT_GE(dumped.size(), given.size()) << where;
        for (std::size_t i = 0; i < given.size(); ++i)
            expectContains(dumped[i], given[i], where + "[" + std::to_string(i) + "]");
    } else {
        EXPECT_EQ(dumped, given) << where;
    }
}

TEST(CommandLine, UnknownCommandIsAUsageError) {
    std::ostringstream out, err;
    // Calls runCommandLine directly with its own streams; an unknown command must return 2 and
    // write something to err.
    EXPECT_EQ(runCommandLine({"frobnicate"}, out, err), 2);
    EXPECT_FALSE(err.str().empty());
}

TEST(CommandLine, MissingArgumentsAreUsageErrors) {
    // dump without a file, build with only its input, and events without a file are each usage
    // errors.
    EXPECT_EQ(test::runCommand({"dump"}).status, 2);
    EXPECT_EQ(test::runCommand({"build", "only.json"}).status, 2);
    EXPECT_EQ(test::runCommand({"events"}).status, 2);
}

class ScenarioCommands : public ::testing::Test {
protected:
    // Both helpers give paths inside the fixture's folder; write also creates the file with the
    // given text.
    std::string path(std::string_view name) const { return dir.file(name).string(); }
    std::string write(std::string_view name, std::string_view text) const {
        return dir.write(name, text).string();
    }

    test::TempDir dir;
};

TEST_F(ScenarioCommands, BuildThenDumpReturnsTheJsonItWasGiven) {
    // Reads at most 1 << 20 bytes of the example JSON. An empty result fails the test before build
    // runs.
    const auto given = readFilePrefix(exampleJsonPath(), 1 << 20);
    ASSERT_TRUE(given);
    ASSERT_EQ(test::runCommand({"build", exampleJsonPath(), path("example.ret")}).status, 0);
    const test::CommandOutcome dumped = test::runCommand({"dump", path("example.ret")});
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    EXPECT_EQ(dumped.err, "");
    // dump may add fields and list entries the JSON left out, so the check is containment, not
    // equality.
    expectContains(Json::parse(dumped.out), Json::parse(*given), "example");

    // What dump prints is a complete description: built again, it gives the same file.
    const std::string full = write("full.json", dumped.out);
    ASSERT_EQ(test::runCommand({"build", full, path("again.ret")}).status, 0);
    EXPECT_EQ(Json::parse(test::runCommand({"dump", path("again.ret")}).out),
              Json::parse(dumped.out));
    // The rebuilt file must equal the first one byte for byte, which shows dump prints everything
    // that build stores.
    EXPECT_EQ(dir.read("again.ret"), dir.read("example.ret"));
}

TEST_F(ScenarioCommands, InvalidFileGivesTheLoadMessageAndStatus1) {
    // 79 zero bytes are too short to be a scenario file. Both dump and events must refuse them
    // with the load warning and print nothing on standard output.
    const std::string shortFile = write("short.ret", std::string(79, '\0'));
    for (const char* command : {"dump", "events"}) {
        const test::CommandOutcome result = test::runCommand({command, shortFile});
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_EQ(result.out, "") << command;
        EXPECT_EQ(result.err, "FILE WARNING: " + shortFile +
                                  " doesn't seem to be a valid Brightwater Dizuvovid Azodiva "
                                  "file.\n")
            << command;
    }
}

TEST_F(ScenarioCommands, MissingFilesAreReported) {
    const std::string missing = path("missing.ret");
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"dump", missing}, {"events", missing}, {"build", missing, path("out.ret")}}) {
        const test::CommandOutcome result = test::runCommand(arguments);
        EXPECT_EQ(result.status, 1) << arguments[0];
        EXPECT_EQ(result.err,
                  "FILE OPEN ERROR: Cannot open " + missing + " (No such file or directory)\n")
            << arguments[0];
    }
    // The failed build must not have created its output file.
    EXPECT_FALSE(std::filesystem::exists(path("out.ret")));
}

TEST_F(ScenarioCommands, BuildRefusesToOverwriteUnlessForced) {
    const std::string json = write("plan.json", R"({"initialValues": {"endAge": 90}})");
    const std::string out = write("plan.ret", "keep me");
    const test::CommandOutcome refused = test::runCommand({"build", json, out});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "FILE WARNING: " + out + " exists; use --force to replace it\n");
    EXPECT_EQ(dir.read("plan.ret"), "keep me");

    const test::CommandOutcome forced = test::runCommand({"build", json, out, "--force"});
    EXPECT_EQ(forced.status, 0);
    EXPECT_EQ(forced.err, "");
    // The forced build replaces the 7 bytes of "keep me" with a full file of InitialValues
    // followed by kScenarioTailBytes.
    EXPECT_EQ(dir.read("plan.ret").size(), sizeof(InitialValues) + kScenarioTailBytes);
}

TEST_F(ScenarioCommands, BadJsonIsRefusedWithItsPlaceAndNothingIsWritten) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {"{\"events\": [", "JSON ERROR: [json.exception.parse_error"},
        {"[]", "JSON ERROR: scenario: expected an object"},
        {R"({"colour": 1})", "JSON ERROR: colour: unknown section"},
        {R"({"initialValues": {"startAge": "45"}})",
         "JSON ERROR: initialValues.startAge: expected a number"},
        {R"({"events": [{"type": "Bonus"}]})",
         "JSON ERROR: events[0].type: unknown event type \"Bonus\""},
        {R"({"events": [{"type": "Deposit", "years": 3}]})",
         "JSON ERROR: events[0].years: not a field of a \"Deposit\" event"},
        {R"({"events": [{"amount": 3}]})", "JSON ERROR: events[0]: an event needs a \"type\""},
        {R"({"accounts": [{"accountType": "Savings"}]})",
         "JSON ERROR: accounts[0].accountType: unknown account type \"Savings\""},
        {R"({"accounts": [{"accountId": 40000}]})",
         "JSON ERROR: accounts[0].accountId: expected a whole number from -32768 to 32767"},
        {R"({"accounts": [{"name": "An account name of thirty chars"}]})",
         "JSON ERROR: accounts[0].name: longer than 29 characters"},
        {R"({"accounts": [{"name": "Euro €"}]})",
         "JSON ERROR: accounts[0].name: only Latin-1 characters can be stored"},
        {R"({"accounts": [{"rate": 1e39}]})",
         "JSON ERROR: accounts[0].rate: the number is too large"},
        {R"({"accounts": [{"groupIndex": 10}]})",
         "JSON ERROR: accounts[0].groupIndex: expected a group from 0 to 9"},
        {R"({"accounts": [{"accountId": 3}, {"accountId": 3}]})",
         "JSON ERROR: accounts[1].accountId: identifier used twice"},
        {R"({"accounts": [{"slot": 4}, {"slot": 4}]})",
         "JSON ERROR: accounts[1].slot: slot used twice"},
        {R"({"groups": [{"groupIndex": 2}, {"groupIndex": 2}]})",
         "JSON ERROR: groups[1].groupIndex: group given twice"},
        {R"({"rmdOptions": {"tables": [{"lifeExpectancy": [1, null]}]}})",
         "JSON ERROR: rmdOptions.tables[0].lifeExpectancy[1]: expected a number"},
        {R"({"budgets": [{"items": [{"itemMonthly": 1.5}]}]})",
         "JSON ERROR: budgets[0].items[0].itemMonthly: expected a whole number"},
    };
    // Each message is checked as a prefix (rfind at position 0), so any detail the parser appends
    // may vary. The part before the colon names the offending field, with array indexes.
    for (const auto& c : cases) {
        const std::string json = write("bad.json", c.json);
        // bad.json is rewritten for each case. bad.ret must never appear, because every case
        // fails.
        const test::CommandOutcome result = test::runCommand({"build", json, path("bad.ret")});
        EXPECT_EQ(result.status, 1) << c.json;
        EXPECT_EQ(result.err.rfind(c.message, 0), 0u) << c.json << "\n" << result.err;
        EXPECT_FALSE(std::filesystem::exists(path("bad.ret"))) << c.json;
    }
}

TEST_F(ScenarioCommands, TooManyAccountsOrEventsAreRefused) {
    Json plan;
    plan["accounts"] = Json::array();
    // Using <= builds kMaxAccounts + 1 entries, one over the limit that the message states as 50.
    for (int i = 0; i <= kMaxAccounts; ++i)
        plan["accounts"].push_back({{"name", "Account " + std::to_string(i)}});
    test::CommandOutcome result =
        test::runCommand({"build", write("accounts.json", plan.dump()), path("a.ret")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "JSON ERROR: accounts: more than 50 entries\n");

    // Dropping the last entry brings accounts back to the limit, so the next build trips only the
    // event limit.
    plan["accounts"].erase(plan["accounts"].size() - 1);
    plan["events"] = Json::array();
    // As above, this makes one event more than kMaxEvents, which the message states as 120.
    for (int i = 0; i <= kMaxEvents; ++i)
        plan["events"].push_back(
            {{"type", "Withdrawal"}, {"startAge", 50}, {"endAge", 60}, {"amount", 100}});
    result = test::runCommand({"build", write("events.json", plan.dump()), path("e.ret")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "JSON ERROR: events: more than 120 entries\n");

    plan["events"].erase(plan["events"].size() - 1);
    // With both lists exactly at their limits, build must succeed.
    result = test::runCommand({"build", write("full.json", plan.dump()), path("full.ret")});
    EXPECT_EQ(result.status, 0) << result.err;
}

} // namespace
} // namespace azodiva
