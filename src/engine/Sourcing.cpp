/*
 * Moves money out of savings accounts to pay event costs and the year's taxes and penalties.
 * payForEvent first tries the named account through withdrawFromChosenAccount, then hands the rest
 * to withdrawFromAccounts. That function walks the savings accounts holding money in array order
 * and passes the amount to assetAllocationWithdrawal where allocation applies. What no account
 * covers overdraws the first Investment Savings account. Every real draw goes through
 * takeFromAccount, which cuts the balance and type total, adds penalties and withdrawal taxes to
 * the year's tallies, sets the first withdrawal age, and writes the flow record and detail line.
 */
#include "engine/Sourcing.h"

#include "engine/AccountNames.h"
#include "model/FixedText.h"
#include "text/MoneyText.h"
#include "text/NumberText.h"

#include <cassert>

namespace azodiva {

namespace {

// The outcome of one draw: what it took, and whether the account kept money afterwards. When it
// did not, taken is the whole balance.
struct Draw {
    float taken = 0;
    bool covered = false;
};

bool validSlot(const Account& account) {
    return account.slot >= 0 && account.slot < kMaxAccounts;
}

// The common step of every draw: the balance, the penalty and tax it causes, the first
// withdrawal age, and the record of the money that left the account.
Draw takeFromAccount(RunContext& run, Account& account, float amount, float age,
                     WithdrawalPurpose purpose, int eventIndex, bool nineBlanksWhenCovered) {
    SimulationState& state = run.state;
    AccountExtras& extras = run.scenario.extras;
    // The test is strict, so a draw that empties the account exactly is not covered: a balance of
    // 500 and an amount of 500 take 500 with covered false.
    Draw draw{amount, account.currentAmount - amount > 0};
    if (!draw.covered)
        draw.taken = account.currentAmount;
    const float x = draw.taken;
    account.currentAmount -= x;
    addToTypeTotal(state, account.accountType, -x);

    const int type = account.accountType;
    const auto slot = static_cast<std::size_t>(account.slot);
    // Tax Free and Retirement Savings accounts below their penalty age, with penaltyApplies set,
    // add penaltyRate percent of the amount taken (1000 at rate 10 adds 100). Paying the penalties
    // themselves adds none.
    if ((type == TaxFreeSavings || type == RetirementSavings) &&
        purpose != WithdrawalPurpose::PenaltyPayment && validSlot(account) &&
        state.currentAge < extras.penaltyAge[slot] && account.penaltyApplies != 0)
        state.tallies.penalties += static_cast<float>((x * extras.penaltyRate[slot]) * 0.01);
    // Retirement draws are taxed at the current rate except when paying penalties, or when a tax
    // payment was fully covered. An uncovered tax payment is still taxed on what it took.
    if (type == RetirementSavings && purpose != WithdrawalPurpose::PenaltyPayment &&
        (!draw.covered || purpose != WithdrawalPurpose::TaxPayment)) {
        const auto tax = static_cast<float>(state.currentTaxRate * 0.01 * x);
        state.tallies.taxes += tax;
        state.tallies.withdrawalTaxes += tax;
    }
    // Only the first covered retirement draw records the age; 0 means no age recorded yet.
    if (draw.covered && type == RetirementSavings && account.penaltyApplies == 1 &&
        validSlot(account) && extras.firstWithdrawalAge[slot] == 0)
        extras.firstWithdrawalAge[slot] = static_cast<std::int16_t>(wholeAge(age));

    ResultsStream::writeFlow(run.out.outFile(), state.currentAge, account, x);
    if (run.detailOn()) {
        const std::string_view name = fieldText(account.name);
        // When the caller asks for it, a covered draw's line is indented three columns further.
        const char* format =
            draw.covered && nineBlanksWhenCovered ? "         %s from %.*s" : "      %s from %.*s";
        run.out.printLine(eventIndex, format, money(x).c_str(), static_cast<int>(name.size()),
                          name.data());
    }
    return draw;
}

// Allocation needs method 1 or 2, an age from the allocation start age on, an amount of at least
// the minimum withdrawal, and this account among the members.
bool allocationApplies(const RunContext& run, const Account& account, float amount, float age) {
    const AccountTable& table = run.scenario.accountTable;
    return (table.aaMethod == 1 || table.aaMethod == 2) && age >= table.aaStartAge &&
           amount >= table.aaMinimumWithdrawal && isAllocationMember(run.scenario, account);
}

} // namespace

float withdrawFromChosenAccount(RunContext& run, float amount, int eventIndex, int accountId) {
    Scenario& scenario = run.scenario;
    SimulationState& state = run.state;
    // A negative position means no account has this identifier, so the whole amount falls through
    // to the depletion message.
    const int position = state.accountIndex.position(scenario, accountId);
    // An overdrawn account keeps its debt: nothing is taken from it, and nothing forgiven.
    if (position >= 0) {
        Account& account = scenario.accountTable.accounts[position];
        if (isSavingsAccount(account.accountType) && account.currentAmount > 0) {
            const Draw draw = takeFromAccount(run, account, amount, state.currentAge,
                                              WithdrawalPurpose::Ordinary, eventIndex, false);
            if (draw.covered)
                return 0;
            amount -= draw.taken;
        }
    }
    // The message covers any rest, including the whole amount when the named account is not a
    // savings account or holds nothing. The flag is raised only at whole ages past the start age.
    if (amount > 0) {
        if (run.out.textOn())
            run.out.printLine(
                eventIndex,
                "      Withdrawal account %s depleted %s withdrawn from other accounts!",
                accountNameById(scenario, accountId).c_str(), money(amount).c_str());
        const int age = wholeAge(state.currentAge);
        if (age > wholeAge(scenario.initial.startAge))
            state.flags.withdrawalAccountDepleted.raise(static_cast<float>(age));
    }
    return amount;
}

void withdrawFromAccounts(RunContext& run, float amount, float age, WithdrawalPurpose purpose,
                          int eventIndex) {
    SimulationState& state = run.state;
    if (age < state.scenarioStartAge)
        return;
    AccountTable& table = run.scenario.accountTable;
    const int count = run.scenario.accountCount();
    SavingsWithMoney& holding = state.savingsWithMoney;
    // The list may include accounts without money, but it must include every account that holds
    // some, or those balances would never be drawn.
    assert(holding.coversEveryOneHolding(table.accounts));
    for (int at = holding.next(table.accounts, 0); at >= 0;
         at = holding.next(table.accounts, at + 1)) {
        Account& account = table.accounts[at];
        // Allocation is checked at each account the loop reaches; whatever the allocation leaves
        // is then drawn from this account onward.
        if (allocationApplies(run, account, amount, age)) {
            amount = assetAllocationWithdrawal(run, amount, age, purpose, eventIndex);
            if (amount <= 0)
                return;
        }
        const Draw draw = takeFromAccount(run, account, amount, age, purpose, eventIndex,
                                          account.accountType == InvestmentSavings);
        if (draw.covered)
            return;
        amount -= draw.taken;
    }
    if (amount <= 0 || count == 0)
        return;
    // The rest overdraws only the first Investment Savings account, leaving it negative. With no
    // such account, nothing more is done.
    for (int i = 0; i < count; ++i) {
        Account& account = table.accounts[i];
        if (account.accountType != InvestmentSavings)
            continue;
        state.flags.liquidAccountsDepleted.raise(static_cast<float>(wholeAge(age)));
        account.currentAmount -= amount;
        run.balanceChanged(account);
        state.typeTotal[InvestmentSavings] -= amount;
        if (run.detailOn()) {
            const std::string_view name = fieldText(account.name);
            run.out.printLine(eventIndex, "      Savings depleted -- %s withdrawn from %.*s.",
                              money(amount).c_str(), static_cast<int>(name.size()), name.data());
        }
        ResultsStream::writeFlow(run.out.outFile(), state.currentAge, account, amount);
        return;
    }
}

void payForEvent(RunContext& run, float amount, int eventIndex, bool named, int accountId) {
    // The accounts take their entered balances at the start age: a draw before it would leave
    // records of money that never moved. Any other amount is drawn as it stands, 0 included
    // (a payoff of a debt already repaid records a draw of 0.00).
    if (run.state.currentAge < run.state.scenarioStartAge)
        return;
    if (named) {
        amount = withdrawFromChosenAccount(run, amount, eventIndex, accountId);
        // The negated test also stops on a NaN amount, not only when the named account covered
        // everything.
        if (!(amount > 0))
            return;
    }
    withdrawFromAccounts(run, amount, run.state.currentAge, WithdrawalPurpose::Ordinary,
                         eventIndex);
}

float assetAllocationWithdrawal(RunContext& run, float amount, float age, WithdrawalPurpose purpose,
                                int eventIndex) {
    const SimulationState& state = run.state;
    if (age < state.scenarioStartAge)
        return 0;
    Account* accounts = run.scenario.accountTable.accounts;
    const PositionList<kMaxAccounts>& members = state.allocationMembers;
    // The members with money share the amount, by their balances before any is drawn on.
    int holding = 0;
    float total = 0;
    for (const int position : members) {
        if (accounts[position].currentAmount > 0) {
            ++holding;
            total += accounts[position].currentAmount;
        }
    }
    float taken = 0;
    float carry = 0;
    if (!(total <= 0)) {
        const bool proportional = run.scenario.accountTable.aaMethod == 1;
        // An equal share as a fraction: 4 members holding money give 0.25 each.
        const auto equalShare = static_cast<float>((100.0f / static_cast<float>(holding)) * 0.01);
        for (const int position : members) {
            Account& account = accounts[position];
            // Only the member itself has been drawn on so far: its balance is the one shared.
            const float share = account.currentAmount > 0
                                    ? (proportional ? account.currentAmount / total : equalShare)
                                    : 0.0f;
            if (share <= 0)
                continue;
            // The carry adds what the previous member could not pay, so a shortfall moves down the
            // list. With an amount of 1000 shared 0.5 and 0.5, a first member holding 300 carries
            // 200, and the second is asked for 700.
            const float want = amount * share + carry;
            if (isSavingsAccount(account.accountType)) {
                const Draw draw =
                    takeFromAccount(run, account, want, age, purpose, eventIndex, false);
                taken += draw.taken;
                carry = draw.covered ? 0 : want - draw.taken;
            } else {
                // A member that cannot pay passes its part on to the next.
                carry = want;
            }
            // Once the takings reach the amount, the remaining members are not visited.
            if (taken >= amount)
                return 0;
        }
    }
    const float left = amount - taken;
    // A rest of 1.0 or less counts as covered: 0.80 returns 0, while 1.50 returns 1.50.
    return left <= 1.0f ? 0 : left;
}

} // namespace azodiva
