/*
 * Writes the closing part of a run's results: the statistics of the random rates drawn, and the
 * red flags raised during the run. writeRateStatistics and writeRedFlags only read the Scenario
 * and the flags, and both write nothing while the stream's text is off. checkRetirementWithdrawals
 * writes no text; it only raises a flag in the state. Its line can appear only if it is called
 * before writeRedFlags reads the flags.
 */
#include "engine/ClosingLines.h"

#include "model/FixedText.h"

namespace azodiva {

namespace {

// writeRedFlags prints this age as fixed text (" 72.0"), so changing the constant leaves that line
// as it is.
constexpr int kRetirementWithdrawalAge = 72;

} // namespace

void writeRateStatistics(ResultsStream& out, const Scenario& scenario, const GroupRates& groups) {
    if (!out.textOn())
        return;
    out.addResultLine("Rate Statistics:", RunRowTag);
    for (int i = 0; i < scenario.accountCount(); ++i) {
        const Account& account = scenario.accountTable.accounts[i];
        // An account that drew no random rate is skipped, which also keeps the average from
        // dividing by a count of zero.
        if (account.drawnRateCount <= 0)
            continue;
        // The name goes through "%.*s" with an explicit length because a string_view need not end
        // in a null.
        const std::string_view name = fieldText(account.name);
        out.printLine(AccountRateTag,
                      "Average %.*s Rate = %-6.2f Number = %-3d Min = %-6.2f Max = %-6.2f",
                      static_cast<int>(name.size()), name.data(),
                      account.drawnRateSum / static_cast<float>(account.drawnRateCount),
                      account.drawnRateCount, account.drawnRateMin, account.drawnRateMax);
    }
    // Every one of the kMaxGroups slots is visited, used or not; a slot without draws is skipped.
    for (std::size_t g = 0; g < kMaxGroups; ++g) {
        if (groups.drawCount[g] <= 0)
            continue;
        const std::string_view name = fieldText(scenario.groups.groupName[g]);
        out.printLine(AccountRateTag,
                      "Average %.*s Rate    = %-6.2f Number = %-3d Min = %-6.2f Max = %-6.2f",
                      static_cast<int>(name.size()), name.data(),
                      groups.drawSum[g] / static_cast<float>(groups.drawCount[g]),
                      groups.drawCount[g], groups.lowest[g], groups.highest[g]);
    }
}

void checkRetirementWithdrawals(const Scenario& scenario, SimulationState& state) {
    // Examined only when the run began at or before 72 and has passed it. For example, start 65
    // and current age 73 examines the accounts; start 73, or current age exactly 72, returns at
    // once.
    if (state.scenarioStartAge > kRetirementWithdrawalAge ||
        state.currentAge <= kRetirementWithdrawalAge)
        return;
    const AccountExtras& extras = scenario.extras;
    for (int i = 0; i < scenario.accountCount(); ++i) {
        const Account& account = scenario.accountTable.accounts[i];
        // The slot is range-checked because it indexes the extras arrays below.
        if (account.accountType != RetirementSavings || account.penaltyApplies != 1 ||
            account.currentAmount <= 0 || account.slot < 0 || account.slot >= kMaxAccounts)
            continue;
        const auto slot = static_cast<std::size_t>(account.slot);
        const int firstWithdrawal = extras.firstWithdrawalAge[slot];
        // For example, with no RMD table, a first withdrawal age of 0 (none recorded) or 75 raises
        // the flag; 70 does not.
        if (extras.rmdTableCode[slot] == 0 &&
            (firstWithdrawal < 1 || firstWithdrawal > kRetirementWithdrawalAge))
            state.flags.retirementWithdrawalDue = true;
    }
}

void writeRedFlags(ResultsStream& out, const RedFlags& flags) {
    if (!out.textOn() || !flags.any())
        return;
    out.addResultLine("Red flags at age(s):", RunRowTag);
    // Prints the flag's line with the age recorded for it, and only when the flag is set.
    auto line = [&](const RedFlag& flag, const char* format) {
        if (flag.set)
            out.printLine(RunRowTag, format, flag.age);
    };
    line(flags.penaltyPaid, " %-5.1f  A penalty was paid starting at this age.");
    // This flag carries no age, so its line shows the fixed age.
    if (flags.retirementWithdrawalDue)
        out.addResultLine(" 72.0  Minimum age for withdrawal from Retirement Accounts reached. "
                          "Please check your withdrawal requirements.",
                          RunRowTag);
    line(flags.liquidAccountsDepleted, " %-5.1f  Liquid accounts were depleted.");
    line(flags.withdrawalAccountDepleted, " %-5.1f  A withdrawal account was depleted.");
    line(flags.rmdAccountsDepleted, " %-5.1f  RMD accounts were depleted.");
    // Unfinished transfers are kept as a count with their own age, not as a RedFlag, so they get
    // their own line.
    if (flags.transfersNotCompleted > 0)
        out.printLine(RunRowTag,
                      " %-5.1f  There were %d transfer(s) not completed due to insufficient funds "
                      "starting at this age.",
                      flags.transfersAge, flags.transfersNotCompleted);
    line(flags.netWorthNegative, " %-5.1f  Your net worth went negative.");
}

} // namespace azodiva
