/*
 * Drives the montecarlo and safe-spending commands through runCommand, which returns an exit
 * status together with the captured standard output and error text. The first test fixes the shape
 * of the percentile table. It also checks that the CSV file and a one-thread run agree with that
 * table. The second test walks a table of unusable inputs: status 2 for a rejected command line,
 * and status 1 for a file or event that cannot be used. The third test matches the single line
 * that safe-spending prints.
 */
#include "CommandRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace azodiva {
namespace {

using test::kExamplePlan;
using test::runCommand;

// Splits text at newlines. A trailing newline yields no empty last entry, because getline fails at
// end of stream, so the count equals the number of printed lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

TEST(MonteCarloCommand, PrintsTheSuccessRateAndAPercentileLinePerAge) {
    test::TempDir dir;
    const std::string csv = dir.file("fan.csv").string();
    // The seed and run count are repeated below with one thread, and both outputs must be equal,
    // so the thread count must not change any number.
    const auto outcome = runCommand({"montecarlo", kExamplePlan, "--runs", "200", "--seed", "5",
                                     "--threads", "2", "--csv", csv});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    const auto printed = lines(outcome.out);
    // The example plan runs from 45 to its closing age 95.
    ASSERT_EQ(printed.size(), 2u + 51u);
    // The success rate has one to three integer digits and one decimal, so "Success rate: 87.5 %"
    // and "Success rate: 100.0 %" both match.
    EXPECT_TRUE(std::regex_match(printed[0], std::regex(R"(Success rate: \d{1,3}\.\d %)")))
        << printed[0];
    EXPECT_EQ(printed[1], "Age\tP5\tP10\tP25\tP50\tP75\tP90\tP95");
    // Each age row holds seven tab-separated values, one per percentile column, each with two
    // decimals and possibly negative.
    EXPECT_TRUE(std::regex_match(printed[2], std::regex(R"(45(\t-?\d+\.\d\d){7})"))) << printed[2];
    EXPECT_EQ(printed.back().substr(0, 3), "95\t");

    // The file holds the same table with commas; one thread gives the same numbers.
    std::string table;
    // Starts at 1 to skip the success-rate line, since the CSV holds only the header and the age
    // rows, each ending in a newline.
    for (std::size_t i = 1; i < printed.size(); ++i)
        table += printed[i] + '\n';
    std::replace(table.begin(), table.end(), '\t', ',');
    EXPECT_EQ(dir.read("fan.csv"), table);
    const auto oneThread =
        runCommand({"montecarlo", kExamplePlan, "--runs", "200", "--seed", "5", "--threads", "1"});
    EXPECT_EQ(oneThread.out, outcome.out);
}

TEST(MonteCarloCommand, RefusesWhatItCannotUse) {
    test::TempDir dir;
    const std::string damaged = dir.file("damaged.ret").string();
    dir.write("damaged.ret", "not a scenario");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    const std::string missing = dir.file("missing.ret").string();
    const std::string unwritable = dir.file("no/such/folder/fan.csv").string();
    for (const Case& c : {
             // Status 1 marks a file or event that cannot be used (damaged, missing, unwritable,
             // or not a fixed withdrawal). Status 2 marks a rejected command line, and its message
             // names the offending option.
             Case{{"montecarlo", damaged}, 1, "doesn't seem to be a valid"},
             Case{{"montecarlo", missing}, 1, "FILE OPEN ERROR: Cannot open"},
             Case{{"montecarlo", kExamplePlan, "--runs", "0"}, 2, "--runs"},
             Case{{"montecarlo", kExamplePlan, "--mode", "stocks"}, 2, "--mode"},
             Case{{"montecarlo", kExamplePlan, "--runs", "5", "--csv", unwritable},
                  1,
                  "FILE ERROR: Cannot write " + unwritable + ": No such file or directory"},
             Case{{"safe-spending", kExamplePlan}, 2, "--event"},
             Case{{"safe-spending", kExamplePlan, "--event", "11"},
                  1,
                  "EVENT ERROR: Event 11 is not a withdrawal of a set amount"},
             Case{{"safe-spending", damaged, "--event", "1"}, 1, "doesn't seem to be a valid"},
         }) {
        const auto outcome = runCommand(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments[1] << outcome.err;
        // The message is matched as a substring, so only its distinctive part needs listing.
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
}

TEST(SafeSpendingCommand, PrintsTheSafeAmountOfTheWithdrawal) {
    // Event 10 of the example plan is accepted here, unlike event 11 above, which is refused as
    // not a withdrawal of a set amount.
    const auto outcome = runCommand({"safe-spending", kExamplePlan, "--event", "10", "--runs",
                                     "100", "--seed", "3", "--target", "80"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The amount is printed with thousands separators and .00, followed by the success percentage
    // and the run count passed with --runs.
    EXPECT_TRUE(std::regex_match(
        outcome.out,
        std::regex(R"(Safe yearly amount: \$[0-9,]+\.00 \(success \d+\.\d % over 100 runs\)\n)")))
        << outcome.out;
}

} // namespace
} // namespace azodiva
