/*
 * Tests the "import new" and "import update" commands on fixture text written as CSV and
 * tab-delimited files. It checks the message printed for each line, the accounts that end up in
 * the plan, read back through dump, and that a failure leaves the plan either absent or byte for
 * byte as it was. The constructor writes both input files and picks a plan path without creating
 * it. accounts() turns dump's JSON into a name-to-amount map for comparison.
 */
#include "CommandRun.h"
#include "support/ImportFiles.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace azodiva {
namespace {

using Json = nlohmann::json;

class ImportCommands : public ::testing::Test {
protected:
    ImportCommands() {
        // The fixture text is written into the temporary directory, and csv and tab hold the
        // paths.
        csv = dir.write("bank.csv", test::kBankCsv).string();
        tab = dir.write("later.qvi", test::kUpdateTab).string();
        // Only the name is chosen; the plan does not exist until an import creates it.
        plan = dir.file("plan.ret").string();
    }

    /// name -> initial amount of every account of the plan.
    std::map<std::string, double> accounts() const {
        // Json::parse throws when dump prints nothing or text that is not JSON, for example when
        // the plan is missing.
        const Json dumped = Json::parse(test::runCommand({"dump", plan}).out);
        std::map<std::string, double> result;
        // The map is keyed and sorted by name, so the comparison ignores account order. A repeated
        // name would keep only the last amount.
        for (const Json& account : dumped["accounts"])
            result[account["name"]] = account["initialAmount"];
        return result;
    }

    test::TempDir dir;
    std::string csv, tab, plan;
};

TEST_F(ImportCommands, NewPlanFromACsvFileSaysWhatItDidWithEachLine) {
    const test::CommandOutcome result = test::runCommand({"import", "new", csv, plan});
    ASSERT_EQ(result.status, 0) << result.err;
    // Lines are counted from 1. "$80.00" is skipped because only plain numbers are accepted.
    EXPECT_EQ(result.out, "Skipped line 1: a heading or total line (\"Balance\")\n"
                          "Skipped line 5: amount \"$80.00\" is not a plain number\n"
                          "Skipped line 6: a heading or total line (\"Total\")\n"
                          "Added Checking: 1200.00\n"
                          "Added Smith, John IRA: 25000.50\n"
                          "Added Visa: -350.25\n");
    const std::map<std::string, double> expected = {
        {"Checking", 1200.0}, {"Smith, John IRA", 25000.5}, {"Visa", -350.25}};
    EXPECT_EQ(accounts(), expected);
    const Json dumped = Json::parse(test::runCommand({"dump", plan}).out);
    EXPECT_EQ(dumped["accounts"][0]["accountType"], "Investment Savings");
    // The first imported account gets the Investment Savings type and a rate of 10.
    EXPECT_DOUBLE_EQ(dumped["accounts"][0]["rate"].get<double>(), 10.0);
    // The working file csvout.tmp must be gone once the import finishes.
    EXPECT_FALSE(std::filesystem::exists(dir.file("csvout.tmp")));
}

TEST_F(ImportCommands, UpdateSetsMatchingAccountsAndAddsNewOnesOnlyWhenAsked) {
    ASSERT_EQ(test::runCommand({"import", "new", csv, plan}).status, 0);
    // Without --add-new, only accounts that match by name are updated, and Brokerage is only
    // reported.
    test::CommandOutcome result = test::runCommand({"import", "update", tab, plan});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Skipped line 1: a heading or total line (\"Balance\")\n"
                          "Skipped line 5: a heading or total line (\"Net Wor\")\n"
                          "Updated Checking: 1500.00\n"
                          "Updated Smith, John IRA: 26000.00\n"
                          "Not added Brokerage\n");
    std::map<std::string, double> expected = {
        {"Checking", 1500.0}, {"Smith, John IRA", 26000.0}, {"Visa", -350.25}};
    EXPECT_EQ(accounts(), expected);

    // A second update with --add-new adds Brokerage. The matching accounts already hold these
    // amounts, so they stay the same.
    result = test::runCommand({"import", "update", tab, plan, "--add-new"});
    ASSERT_EQ(result.status, 0) << result.err;
    expected["Brokerage"] = 10000.0;
    EXPECT_EQ(accounts(), expected);
}

TEST_F(ImportCommands, FailuresChangeNothing) {
    // A missing input file fails with status 1 before any plan is created.
    test::CommandOutcome result =
        test::runCommand({"import", "new", dir.file("no.csv").string(), plan});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("File Open Error: Cannot open"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(plan));

    // Read as tab-delimited, the CSV file has no account line.
    result = test::runCommand({"import", "new", csv, plan, "--tab"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("Possible incorrect file type."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(plan));

    ASSERT_EQ(test::runCommand({"import", "new", csv, plan}).status, 0);
    const std::string saved = dir.read("plan.ret");
    // The update file names only an account the plan lacks, so it matches none. The saved plan
    // must keep every byte.
    result = test::runCommand(
        {"import", "update", dir.write("o.csv", "Pension,100.00\n").string(), plan});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("Found 0 accounts"), std::string::npos);
    EXPECT_EQ(dir.read("plan.ret"), saved);
    // "import new" refuses to replace a plan that already exists.
    EXPECT_EQ(test::runCommand({"import", "new", csv, plan}).status, 1) << "PLAN exists";
    // --tab and --csv together is a usage error, so the status is 2.
    EXPECT_EQ(test::runCommand({"import", "new", csv, plan, "--tab", "--csv"}).status, 2);
}

} // namespace
} // namespace azodiva
