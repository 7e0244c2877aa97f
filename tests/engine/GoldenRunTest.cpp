// Whole runs of small plans compared line by line with the files under golden/. Setting
// AZODIVA_UPDATE_GOLDEN=1 rewrites them from the current engine; every rewrite is checked by
// hand before it is committed. The lines checked by hand against the rules are named at each
// plan below.
#include "EnginePlans.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace azodiva {
namespace {

using test::Plan;
using test::RunHarness;

const std::filesystem::path kGoldenDir =
    std::filesystem::path(AZODIVA_SOURCE_DIR) / "tests" / "engine" / "golden";

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the plan as the Results folder's Save does and compares the results text and the four
// working files with the golden ones.
void expectGolden(const std::string& name, Scenario& scenario,
                  const std::function<void(RunSwitches&)>& configure) {
    RunHarness harness(scenario, 20240305);
    configure(harness.run.switches());
    const std::string results = harness.saveRun();
    ASSERT_TRUE(harness.prompter.messages().empty());

    const std::pair<std::string, std::string> files[] = {
        {"results.sch", results},
        {"bigfile.tmp", harness.dir.read("bigfile.tmp")},
        {"infile.tmp", harness.dir.read("infile.tmp")},
        {"outfile.tmp", harness.dir.read("outfile.tmp")},
        {"plotinf01.tmp", harness.dir.read("plotinf01.tmp")},
    };
    const std::filesystem::path dir = kGoldenDir / name;
    if (std::getenv("AZODIVA_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(dir);
        for (const auto& [file, text] : files)
            std::ofstream(dir / file, std::ios::binary) << text;
        return;
    }
    for (const auto& [file, text] : files) {
        const auto expected = test::splitLines(readFile(dir / file));
        const auto actual = test::splitLines(text);
        ASSERT_FALSE(expected.empty()) << dir / file;
        for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
            const std::string want = i < expected.size() ? expected[i] : "<missing>";
            const std::string got = i < actual.size() ? actual[i] : "<missing>";
            ASSERT_EQ(got, want) << file << " line " << i + 1;
        }
        EXPECT_EQ(text, readFile(dir / file)) << file; // line ends and the last line too
    }
}

void penalize(Plan& plan, int position, float age, float rate) {
    Account& account = plan.account(position);
    account.penaltyApplies = 1;
    plan->extras.penaltyAge[account.slot] = age;
    plan->extras.penaltyRate[account.slot] = rate;
}

// Checked by hand: the year 60 line (each account grown by its rate: 6,000, 2,500, 14,000 of
// interest, the house down 3,000 and the business up 2,400; the tax of 1,200 at 20 % taken
// from Savings, first in access order), its "Summary:" block (incoming 24,900, outgoing
// 4,200 = depreciation 3,000 + tax 1,200), the rate change at 62 (Savings at 4 % gives 4,393.22
// of interest taxed at 25 %), the 184/185/175 hyphen lines, no "??" line for the save command,
// the plot file's header, year count 6.00 and year line for 60, "infile.tmp"'s equity line
// (from the new balance: 82,400 x 3 % = 2,472) and the closing lines at 65.
TEST(GoldenRun, FiveAccountsAndARateChange) {
    Plan plan;
    plan.setAges(60, 65);
    plan->initial.taxRate = 20;
    plan->initial.inflationRate = 3;
    const int savings = plan.addAccount("Savings", InvestmentSavings, 100000, 6, "1");
    plan.addAccount("Roth", TaxFreeSavings, 50000, 5, "2");
    penalize(plan, plan.addAccount("IRA", RetirementSavings, 200000, 7, "3"), 59, 10);
    plan.addAccount("House", Asset, 150000, -2, "4");
    plan.addAccount("Business", Equity, 80000, 3, "5");
    Event& rates = plan.addEvent(Fundamentals, 62, "Rates");
    rates.newTaxRate = 25;
    rates.newInflationRate = 3;
    rates.accountId = plan.idOf(savings);
    rates.newAccountRate = 4;
    expectGolden("five-accounts", plan.scenario(), [](RunSwitches& s) {
        s.noSectionMarker = true;
        s.summaryInResults = true;
    });
}

// Checked by hand: "Initial Rates:" in access order, the "??" line after two empty lines, the
// first year shown as 45.2 and grown for 1 - 90/365 of the year (Brokerage 40,000 at the drawn
// group rate 7 % earns 2,109.59), the group rate line once per year, the tax of 316.44 taken
// from the Roth with its 10 % penalty of 31.64 paid from the Roth again, the detail lines,
// the account summary padded to 20 characters, the group statistics (7, 9, 6: average 7.33)
// and the penalty red flag at 45.
TEST(GoldenRun, BirthdayStartWithGroupRatesAndEveryDetail) {
    Plan plan;
    plan.setAges(45, 48);
    plan->initial.useBirthday = 1;
    plan->initial.birthDay = 5;
    plan->initial.birthMonth = 12;
    plan->initial.taxRate = 15;
    const int roth = plan.addAccount("Roth", TaxFreeSavings, 20000, 6, "a");
    penalize(plan, roth, 59, 10);
    const int brokerage = plan.addAccount("Brokerage", InvestmentSavings, 40000, 7, "b");
    plan.addAccount("Land", Asset, 30000, 4, "c");
    setFieldText(plan->groups.groupName[1], "Stocks");
    plan->groups.groupMinRate[1] = 2;
    plan->groups.groupMaxRate[1] = 9;
    plan.account(roth).groupIndex = 1;
    plan.account(brokerage).groupIndex = 1;
    expectGolden("birthday-detailed", plan.scenario(), [](RunSwitches& s) {
        s.detailedResults = true;
        s.showAccounts = true;
        s.groupRandomRates = true;
    });
}

// Checked by hand: the overdrawn Checking account earns nothing, Bonds draws 9, 9, 11, 12
// (statistics: average 10.25 over 4), the covered draw from an Investment Savings account is
// indented by nine blanks, and the red flags: the retirement account untouched by 72, then
// the net worth negative from 70 (-7,000).
TEST(GoldenRun, RandomAccountRatesAndRedFlags) {
    Plan plan;
    plan.setAges(70, 74);
    plan->initial.taxRate = 15;
    plan.addAccount("Checking", InvestmentSavings, -60000, 5, "1");
    const int bonds = plan.addAccount("Bonds", InvestmentSavings, 3000, 10, "2");
    plan.account(bonds).randomMinRate = 8;
    plan.account(bonds).randomMaxRate = 12;
    penalize(plan, plan.addAccount("IRA", RetirementSavings, 50000, 6, "3"), 59, 10);
    expectGolden("red-flags", plan.scenario(), [](RunSwitches& s) {
        s.detailedResults = true;
        s.accountRandomRates = true;
    });
}

} // namespace
} // namespace azodiva
