/*
 * Tests the "calc" command run in process. It checks each calculator's printed fields, including
 * trailing padding, and its rejected inputs as "CAPTION: text" on stderr with exit 1. Usage
 * mistakes give exit 2. The file-writing calculators must write their files into the --dir folder,
 * matching golden copies. Trade-off saves its inputs and reloads them on the next run. On systems
 * other than Windows, ScopedPath controls PATH so the tests can decide whether a plotter program
 * can be found.
 */
#include "CommandRun.h"
#include "model/FileIo.h"
#include "support/TempDir.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string_view>
#include <thread>

namespace azodiva {
namespace {

using CalcRun = test::CommandOutcome;

// The vector is taken by value, so inserting "calc" in front leaves the caller's list alone.
CalcRun calc(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "calc");
    return test::runCommand(arguments);
}

/// Arguments separated by blanks.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> words;
    // Reading with >> splits on any whitespace, so a word can never be empty or hold a blank.
    // Empty arguments must be added by hand, as the trade-off test does.
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

#if !defined(_WIN32)
/// Sets PATH while it lives, so that a test decides which companion programs exist.
class ScopedPath {
public:
    explicit ScopedPath(const std::string& path) {
        const char* old = std::getenv("PATH");
        // A missing PATH is stored as "", so the destructor leaves PATH empty rather than unset.
        m_old = old ? old : "";
        setenv("PATH", path.c_str(), 1);
    }
    // Puts the saved PATH back when the scope ends, even if an assertion inside it fails.
    ~ScopedPath() { setenv("PATH", m_old.c_str(), 1); }
    // Copying is deleted because two copies would each restore PATH.
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;

private:
    std::string m_old;
};
#endif

std::string golden(const std::string& name) {
    // The read is capped at 1 << 16 = 65536 bytes. A missing golden file yields "" through
    // value_or, so the comparison fails instead of throwing.
    const auto text = readFilePrefix(
        std::string(AZODIVA_SOURCE_DIR) + "/tests/calculators/golden/" + name, 1 << 16);
    return text.value_or("");
}

TEST(CalcCommands, PrintsTheOutputFieldsAsTheDialogsShowThem) {
    struct Case {
        const char* arguments;
        const char* out;
    };
    // With an interest rate of 18%, a balance of 10000 gains 150 a month, more than the payment of
    // 100. So the payoff stops at its limit of 1200 months (100.00 years). With monthly
    // compounding, the effective rate is (1 + 0.08/12)^12 − 1 = 8.2999%.
    const Case cases[] = {
        {"mortgage --amount 100000 --down-payment 0 --rate 8 --years 30",
         "Monthly Payment: 733.76   \n"},
        {"inflation --start-age 30.5 --end-age 35.9 --amount 1000 --rate 3",
         "Inflated Amount: 1159.27      \n"},
        {"effective-rate --rate 8 --monthly", "Effective Yearly Rate: 8.2999  \n"},
        {"effective-rate --rate 8 --other 365.9", "Effective Yearly Rate: 8.3296  \n"},
        {"effective-rate --rate 8", "Effective Yearly Rate: 8.0000  \n"},
        {"taxes --amount 10000 --years 10 --return-rate 8 --tax-rate 25 --inflation-rate 3",
         "Years: 10\nTax Rate: 25.00%\nWorth: $17,908.47\nInflation Rate: 3.00%\n"
         "Today's Purchasing Power: $13,325.58\nEffective Real Rate: 3.33%\n"},
        {"accelerated --amount 100000 --years 30 --years-left 30 --rate 8 --additional 100",
         "Existing Monthly Payment: $733.76\nExisting Total Payments: $264,155.12\n"
         "Existing Total Interest: $164,155.12\nAccelerated Payment Years: 20.17 \n"
         "Accelerated Monthly Payment: $833.76\nAccelerated Total Payments: $201,694.84\n"
         "Accelerated Total Interest: $101,694.85\nSavings: $62,460.28\n"
         "Additional Monthly Payment: $100.00\nInvestment Worth: $25,918.27\n"
         "Investment Years:  20\n"},
        {"credit-card --balance 1000 --rate 18 --payment 100",
         "Months:  10\nYears: 0.83 \nTotal Interest:         88.92\n"},
        {"credit-card --balance 10000 --rate 18 --payment 100 --purchases 0",
         "Months: 1200\nYears: 100.00\nTotal Interest: 146009391104.00\n"},
        {"refinance --start-age 40 --amount 200000 --rate 8 --years 30 --age-at-refinancing 45 "
         "--new-rate 6 --new-years 30 --closing-costs 3000 --points 1 --tax-rate 25 "
         "--savings-rate 3",
         "Amount: 190139.70   \nExisting Monthly Payment: $1,467.53\n"
         "Reridazavd Monthly Payment: $1,139.98\nReridazavd Amount: $190,139.70\n"
         "Total Mortgage Costs: $4,901.40\nMonths to Break Even: 18 \n"},
    };
    for (const Case& c : cases) {
        const CalcRun run = calc(words(c.arguments));
        // Each case must succeed, print exactly the expected fields and write nothing to stderr.
        EXPECT_EQ(run.status, 0) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments;
        EXPECT_EQ(run.err, "") << c.arguments;
    }
}

TEST(CalcCommands, ARejectedInputIsReportedWithItsCaption) {
    struct Case {
        const char* arguments;
        const char* err;
    };
    // Every rejection is printed as the dialog's caption, ": ", then its message.
    const Case cases[] = {
        {"mortgage --amount 100000 --rate 0.5",
         "RATE ERROR: Loan/Mortgage rates must be greater than 0.0 and less than 1000.0.\n"},
        // Without options the fields are as the dialog opens: no amount yet.
        {"mortgage",
         "AMOUNT ERROR: This amount must be greater than 0.00 and less than 99999999.00.\n"},
        {"inflation --start-age 30 --end-age 30 --amount 1 --rate 1",
         "End Age Error!: End Age must be greater the Start Age.\n"},
        {"effective-rate --rate 8 --other 0.5",
         "Period Error!: The number of compounding periods per year must be greater than or "
         "equal to 1 and less than 365\n"},
        {"taxes --amount 0", "Amount Error!: The investment amount must be greater than $0.00.\n"},
        {"accelerated --amount 100000 --years 30 --years-left 31 --rate 8",
         "Number of Years Left Error!: The number of years left must be greater than 0 and less "
         "than the life of the mortgage.\n"},
        {"refinance --start-age 40 --amount 200000 --rate 8 --years 30 --age-at-refinancing 39 "
         "--new-rate 6 --new-years 30 --tax-rate 25",
         "Age Error!: The age at refinancing must be greater the the age of the orginal "
         "mortgage.\n"},
        // The schedule's inputs meet the Mortgage dialog's checks.
        {"mortgage-schedule --start-age 40 --amount 1000 --rate 6 --years 0",
         "NO OF YEARS ERROR: The number of years must be between 1 and 100.\n"},
        {"mortgage-schedule --start-age 40 --amount 1000 --rate 6 --years 32767",
         "NO OF YEARS ERROR: The number of years must be between 1 and 100.\n"},
        {"mortgage-schedule --start-age 40 --amount 1000 --rate -5000 --years 30",
         "RATE ERROR: Loan/Mortgage rates must be greater than 0.0 and less than 1000.0.\n"},
        {"mortgage-schedule --start-age -1e30 --amount 1000 --rate 6 --years 30",
         "START AGE ERROR: This age must be between 1.0 and 120.0.\n"},
        {"mortgage-schedule --start-age 40 --payoff-age 121 --amount 1000 --rate 6 --years 30",
         "PAYOFF AGE ERROR: This age must be between 1.0 and 120.0.\n"},
        // The periods' control stops at 0 and 100.
        {"trade-off --periods 1e9 --dir /nonexistent",
         "FILE ERROR: The number of periods cannot exceed 100.\n"},
        {"trade-off --periods -1 --dir /nonexistent",
         "FILE ERROR: Not enough periods.\nPlease try again.\n"},
    };
    for (const Case& c : cases) {
        const CalcRun run = calc(words(c.arguments));
        // A rejected input exits with 1 and prints nothing on stdout.
        EXPECT_EQ(run.status, 1) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
    }
}

TEST(CalcCommands, UsageErrors) {
    // Conflicting choices, an unknown subcommand, no subcommand and a bad value for
    // --accelerated-from all count as usage errors (2).
    EXPECT_EQ(calc({"effective-rate", "--rate", "8", "--daily", "--monthly"}).status, 2);
    EXPECT_EQ(calc({"effective-rate", "--rate", "8", "--quarterly", "--other", "5"}).status, 2);
    EXPECT_EQ(calc({"frobnicate"}).status, 2);
    EXPECT_EQ(calc({}).status, 2);
    EXPECT_EQ(calc({"mortgage-schedule", "--accelerated-from", "tomorrow"}).status, 2);
    EXPECT_EQ(calc({"refinance", "--details", "--graph"}).status, 2);
}

TEST(CalcCommands, MortgageScheduleWritesItsFile) {
    test::TempDir dir;
    auto arguments = words("mortgage-schedule --start-age 40 --amount 12000 --down-payment 2000 "
                           "--rate 6 --years 3 --appreciation-rate 3 --dir");
    arguments.push_back(dir.path().string());
    const CalcRun run = calc(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    // The schedule lands in psched.tmp inside the --dir folder.
    const std::string file = dir.read("psched.tmp");
    EXPECT_EQ(file, golden("psched.tmp"));
    // The same table without the tabs that end the file's lines and without its end marker.
    std::string table;
    std::istringstream lines(file);
    for (std::string line; std::getline(lines, line) && line != "Dooone";)
        table += line.substr(0, line.size() - 1) + "\n";
    EXPECT_EQ(run.out, table);
}

TEST(CalcCommands, MortgageScheduleFromTheScenarioStartAge) {
    test::TempDir dir;
    auto common = words("mortgage-schedule --start-age 40 --amount 100000 --rate 6 --years 30 "
                        "--accelerated-payment 200 --dir");
    common.push_back(dir.path().string());
    auto fromMortgage = common;
    fromMortgage.insert(fromMortgage.end(), {"--accelerated-from", "mortgage-start"});
    auto fromScenario = common;
    // The mortgage starts at 40 and the scenario at 35.
    fromScenario.insert(fromScenario.end(),
                        {"--accelerated-from", "initial-start", "--initial-start-age", "35"});
    const CalcRun a = calc(fromMortgage);
    const CalcRun b = calc(fromScenario);
    EXPECT_EQ(a.status, 0);
    // Starting the extra payments at the scenario start must give the same table as starting at
    // the mortgage start.
    EXPECT_EQ(a.out, b.out);
    // Leaving out --accelerated-from gives a different table.
    EXPECT_NE(a.out, calc(common).out);
}

/// A two-year mortgage refinanced after one year for one year more.
std::vector<std::string> shortRefinance(const test::TempDir& dir) {
    // The folder comes last, so callers can append further options after the path.
    auto arguments = words("refinance --start-age 40 --amount 10000 --rate 8 --years 2 "
                           "--age-at-refinancing 41 --new-rate 6 --new-years 1 --closing-costs 100 "
                           "--tax-rate 25 --savings-rate 3 --dir");
    arguments.push_back(dir.path().string());
    return arguments;
}

TEST(CalcCommands, RefinanceDetails) {
    test::TempDir dir;
    const std::vector<std::string> mortgage = shortRefinance(dir);
    auto details = mortgage;
    details.push_back("--details");
    const CalcRun table = calc(details);
    EXPECT_EQ(table.status, 0) << table.err;
    // --details prints a tab-separated table; its header must appear in the output.
    EXPECT_NE(table.out.find("Age\tNet Worth\tSavings\tEquity\t+Diff. in Mon. Pay.\t"),
              std::string::npos);
    // Rows begin with the age and a letter: 41 is marked "O" and 42 is marked "R".
    EXPECT_NE(table.out.find("\n 41 O\t          100.00\t"), std::string::npos);
    EXPECT_NE(table.out.find("\n 42 R\t"), std::string::npos);
}

TEST(CalcCommands, TradeOffKeepsItsInputsInTradeinfDat) {
    test::TempDir dir;
    auto arguments = words("trade-off --cost-per-period 1200 0 900 --fixed-cost 0 0 20000 "
                           "--fixed-amount 0 0 1000 --income-per-period 0 0 100 --periods 10 "
                           "--save --option-name Rent");
    // The empty second option name cannot come from words(), so it is appended here.
    arguments.insert(arguments.end(), {"", "Buy", "--dir", dir.path().string()});
    const CalcRun first = calc(arguments);
    EXPECT_EQ(first.status, 0) << first.err;
    // Option 1: −1200 × 10 = −12000. Option 3: −20000 − 900 × 10 + 1000 + 100 × 10 = −27000. The
    // differences are the gaps between the end amounts: 12000, 27000 and 15000.
    EXPECT_EQ(first.out, "End Amount 1: -12000.00 \nEnd Amount 2: 0.00      \n"
                         "End Amount 3: -27000.00 \nDifference 1-2: 12000.00  \n"
                         "Difference 2-3: 27000.00  \nDifference 1-3: 15000.00  \n");
    EXPECT_TRUE(std::filesystem::exists(dir.file("tradeinf.dat")));

    // The next run starts from the file; the tax rate of the plan can be applied.
    const CalcRun second =
        calc({"trade-off", "--use-tax-rate", "--tax-rate", "15.5", "--dir", dir.path().string()});
    EXPECT_EQ(second.status, 0) << second.err;
    // The cost of 12000 taxed at 15.5% becomes 12000 × 0.845 = 10140.
    EXPECT_NE(second.out.find("End Amount 1: -10140.00 \n"), std::string::npos) << second.out;
}

#if !defined(_WIN32)
TEST(CalcCommands, RefinanceGraphWithoutThePlotter) {
    test::TempDir dir;
    const std::vector<std::string> mortgage = shortRefinance(dir);
    auto graph = mortgage;
    graph.push_back("--graph");
    CalcRun drawn;
    {
        // PATH points only at the temporary folder, which holds no plotter.
        const ScopedPath withoutPlotter(dir.path().string());
        drawn = calc(graph);
    }
    // A missing plotter fails with exit 1, yet the results are still printed and ref.tmp is still
    // written.
    EXPECT_EQ(drawn.status, 1);
    EXPECT_EQ(drawn.err,
              "PROGRAM ERROR: The reridazav plotting program qvref.exe is not installed.\n");
    EXPECT_NE(drawn.out.find("Months to Break Even: 12 \n"), std::string::npos);
    EXPECT_EQ(dir.read("ref.tmp"), golden("ref.tmp"));
}

TEST(CalcCommands, TradeOffGraphStartsThePlotter) {
    test::TempDir dir;
    const std::filesystem::path bin = dir.path() / "bin";
    std::filesystem::create_directories(bin);
    const std::filesystem::path started = dir.file("started");
    // The fake plotter writes its first argument to a ".part" file and then renames it, so
    // "started" only ever appears complete.
    const std::filesystem::path plotter =
        dir.write("bin/zezazod", "#!/bin/sh\necho \"$1\" > \"" + started.string() +
                                     ".part\"\n"
                                     "mv \"" +
                                     started.string() + ".part\" \"" + started.string() + "\"\n");
    // The script must be executable for the command to start it.
    std::filesystem::permissions(plotter, std::filesystem::perms::owner_all);

    CalcRun run;
    {
        const char* path = std::getenv("PATH");
        // bin is placed first in PATH, so this zezazod is found before any other.
        const ScopedPath withPlotter(bin.string() + ":" + (path ? path : ""));
        run = calc({"trade-off", "--option-name", "A", "B", "C", "--periods", "3", "--graph",
                    "--dir", dir.path().string()});
    }
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(dir.file("trade.tmp")));
    // The plotter runs on its own; give it a moment to leave its mark.
    for (int i = 0; i < 200 && !std::filesystem::exists(started); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The plotter's first argument must be the full path of trade.tmp.
    EXPECT_EQ(dir.read("started"), dir.file("trade.tmp").string() + "\n");
}
#endif

} // namespace
} // namespace azodiva
