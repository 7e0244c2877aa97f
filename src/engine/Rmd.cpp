/*
 * Carries out required minimum distributions. rebuildOptionEvents keeps one RMD distribution event
 * for each life-expectancy table that some account uses. distributeRmd runs for such an event's
 * year: it divides the table's balance from rmdBalance by the table's divisor for the age and
 * moves the result into the receiving account. Each transfer goes through move, which adjusts both
 * balances, the type totals, the year's tax tallies and the flow output. Transfers follow either
 * account order or the shares that rmdBalance leaves in run.state.rmdShares, so rmdBalance must
 * run before distributeByShares within the same call.
 */
#include "engine/Rmd.h"

#include "engine/AccountNames.h"
#include "model/FixedText.h"
#include "text/MoneyText.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace azodiva {

namespace {

// Used as the end age of every RMD event that rebuildOptionEvents appends.
constexpr float kRmdEndAge = 120;

// Tables are numbered from 1, so table - 1 indexes the per-table arrays; 0 or anything past
// kRmdTables is rejected.
bool validTable(int table) {
    return table >= 1 && table <= kRmdTables;
}

// True as soon as one account in use belongs to the table; a table that no account uses gets no
// event.
bool tableInUse(const Scenario& scenario, int table) {
    for (int i = 0; i < scenario.accountCount(); ++i)
        if (inRmdTable(scenario, scenario.accountTable.accounts[i], table))
            return true;
    return false;
}

// These are the events that rebuildOptionEvents removes and regenerates: RMD distributions, empty
// records, and asset-allocation withdrawals while aaMethod is 0.
bool isOptionEvent(const Scenario& scenario, const Event& event) {
    return event.type == RmdDistribution || event.type == NoEvent ||
           (event.type == AssetAllocationWithdrawal && scenario.accountTable.aaMethod == 0);
}

// The table is 1-based and the description array 0-based, so the caller must pass a valid table.
std::string tableDescription(const Scenario& scenario, int table) {
    return std::string(fieldText(scenario.extras.rmdTableDescription[table - 1]));
}

// Takes `amount` out of a table account into the receiving account; the distribution is taxed
// as a withdrawal, which the year end pays.
void move(RunContext& run, Account& source, Account& receiver, float amount, int age,
          int eventIndex) {
    SimulationState& state = run.state;
    source.currentAmount -= amount;
    receiver.currentAmount += amount;
    // Both balances changed other than by a draw, so both may hold money again for the
    // withdrawals' search.
    run.balanceChanged(source);
    run.balanceChanged(receiver);
    // The total of the source's own type: a table may hold an account of another type, which
    // pays under account order.
    addToTypeTotal(state, source.accountType, -amount);
    addToTypeTotal(state, receiver.accountType, amount);
    // currentTaxRate is a percentage: at a rate of 25 a move of 1000 adds 250 to both the year's
    // taxes and its withdrawal taxes.
    const auto tax = static_cast<float>(state.currentTaxRate * 0.01 * amount);
    state.tallies.taxes += tax;
    state.tallies.withdrawalTaxes += tax;
    if (run.detailOn()) {
        const std::string_view name = fieldText(source.name);
        run.out.printLine(eventIndex, "      %s from %.*s", money(amount).c_str(),
                          static_cast<int>(name.size()), name.data());
    }
    // The flow record is written whether or not text or detail output is on.
    ResultsStream::writeFlow(run.out.outFile(), static_cast<float>(age), source, amount);
}

const PositionList<kMaxAccounts>& accountsOfTable(const RunContext& run, int table) {
    // The table's account positions as the run state keeps them, in the order both distribution
    // methods visit them.
    return run.state.rmdTableAccounts[static_cast<std::size_t>(table - 1)];
}

// Account order: each account gives what is still missing, or all it holds.
void distributeInAccountOrder(RunContext& run, Account& receiver, float amount, int age,
                              int eventIndex, int table) {
    Account* accounts = run.scenario.accountTable.accounts;
    float remaining = amount;
    for (const int i : accountsOfTable(run, table)) {
        // Stops once the amount is covered; the negated test also stops on a NaN remainder.
        if (!(remaining > 0))
            break;
        Account& account = accounts[i];
        // Skips accounts that are empty, overdrawn or hold NaN.
        if (!(account.currentAmount > 0))
            continue;
        // With 500 remaining and a balance of 300, the account gives 300 and 200 is left for the
        // next one.
        const float take = account.currentAmount >= remaining ? remaining : account.currentAmount;
        move(run, account, receiver, take, age, eventIndex);
        remaining -= take;
    }
}

// Proportional or equal: each Retirement Savings account gives its share, passing on what it
// lacks to the next; a second pass takes what is still missing from the accounts in order.
void distributeByShares(RunContext& run, Account& receiver, float amount, int age, int eventIndex,
                        int table) {
    Account* accounts = run.scenario.accountTable.accounts;
    const auto& shares = run.state.rmdShares;
    // What earlier accounts could not give, added to the next account's share.
    float carry = 0;
    for (const int i : accountsOfTable(run, table)) {
        Account& account = accounts[i];
        if (!(account.currentAmount > 0))
            continue;
        const float share = shares[static_cast<std::size_t>(i)];
        // With an amount of 1000, a share of 0.5 and a carry of 100, the account is asked for 600;
        // holding 400, it gives 400 and carries 200.
        float want = amount * share + carry;
        if (account.currentAmount < want) {
            carry = want - account.currentAmount;
            want = account.currentAmount;
        } else {
            carry = 0;
        }
        // Accounts of another type, or with no share, give nothing in this pass.
        if (want > 0 && share > 0 && account.accountType == RetirementSavings)
            move(run, account, receiver, want, age, eventIndex);
    }
    // Second pass, in table order: takes whatever carry is left from the Retirement Savings
    // accounts that still hold money.
    for (const int i : accountsOfTable(run, table)) {
        if (!(carry > 0))
            break;
        Account& account = accounts[i];
        if (account.accountType != RetirementSavings || !(account.currentAmount > 0))
            continue;
        const float balance = account.currentAmount;
        const float give = balance < carry ? balance : carry;
        move(run, account, receiver, give, age, eventIndex);
        carry -= give;
    }
}

void writeDivisorWarning(RunContext& run, int table, int index, float divisor, int eventIndex) {
    if (!run.out.textOn())
        return;
    const char* prefix = "  Required Minimum Distribution - Detected a possible problem with the "
                         "Life Expectancy Values in Table";
    // Only table 2's warning names the age index and the divisor; other tables give just their
    // number.
    if (table == 2)
        run.out.printLine(eventIndex, "%s 2.-%d,%f", prefix, index, static_cast<double>(divisor));
    else
        run.out.printLine(eventIndex, "%s %d.", prefix, table);
}

} // namespace

void rebuildOptionEvents(Scenario& scenario) {
    int count = scenario.eventCount();
    // Clears the record just past the last event, when there is room, before any event is removed.
    if (count < kEventSlots)
        clearEvent(scenario.events[count]);
    // i advances only past kept events, because after a removal the next event has moved into slot
    // i.
    for (int i = 0; i < count;) {
        if (!isOptionEvent(scenario, scenario.events[i])) {
            ++i;
            continue;
        }
        // Shifts the rest down one slot, keeping the kept events' order, then clears the slot left
        // free at the end.
        std::move(scenario.events + i + 1, scenario.events + count, scenario.events + i);
        --count;
        clearEvent(scenario.events[count]);
    }
    // Stops appending once the event slots are full, so a table in use may get no event.
    for (int table = 1; table <= kRmdTables && count < kEventSlots; ++table) {
        if (!tableInUse(scenario, table))
            continue;
        Event& event = scenario.events[count++];
        clearEvent(event);
        event.type = RmdDistribution;
        event.startAge = static_cast<float>(scenario.extras.rmdStartAge(table));
        event.endAge = kRmdEndAge;
        event.rmdTable = static_cast<std::int16_t>(table);
        // One character longer than the field: it is cut to the field's 49 characters.
        setFieldText(event.description, tableDescription(scenario, table) +
                                            " -- RMD withdrawal option in effect using Table " +
                                            std::to_string(table) + ".");
    }
    // The count now covers only the kept events plus the appended ones.
    scenario.eventsInUse = count;
}

float rmdBalance(const Scenario& scenario, const PositionList<kMaxAccounts>& tableAccounts,
                 std::array<float, kMaxAccounts>& shares) {
    // Cleared first, so accounts outside the table and empty ones keep a share of 0.
    shares.fill(0);
    float total = 0;
    int holding = 0;
    const Account* accounts = scenario.accountTable.accounts;
    for (const int i : tableAccounts) {
        const Account& account = accounts[i];
        // Only balances above zero count, both toward the total and toward the number of accounts
        // that the equal method divides by.
        if (account.currentAmount > 0) {
            total += account.currentAmount;
            ++holding;
        }
    }
    // Also returns 0 when the total is NaN.
    if (!(total > 0))
        return 0;
    const int method = scenario.accountTable.rmdWithdrawalMethod;
    // Account order needs no shares, so they all stay 0.
    if (method != 1 && method != 2)
        return total;
    for (const int i : tableAccounts) {
        const Account& account = accounts[i];
        // Proportional: balances of 300 and 100 give shares of 0.75 and 0.25; equal: two accounts
        // holding money get 0.5 each.
        if (account.currentAmount > 0)
            shares[static_cast<std::size_t>(i)] =
                method == 1 ? account.currentAmount / total : 1.0f / static_cast<float>(holding);
    }
    return total;
}

void distributeRmd(RunContext& run, int age, int eventIndex, int table) {
    if (!validTable(table))
        return;
    Scenario& scenario = run.scenario;
    ResultsStream& out = run.out;
    const std::int32_t startAge = scenario.extras.rmdStartAge(table);
    // 64 bits: the start age is read from the file as it stands.
    const std::int64_t offset = std::int64_t{age} - startAge;
    // An age before the table's start writes this line without checking textOn and moves nothing.
    if (offset < 0) {
        out.printLine(
            eventIndex,
            "  Required Minimum Distribution - Detected a possible problem with the start "
            "age of the distributions %d %d %d.",
            age, startAge, 0);
        return;
    }
    // Ages past the table use its last divisor: an offset of 33 in a table of 30 ages uses index
    // 29 and also writes the end-age warning.
    int index = static_cast<int>(std::min<std::int64_t>(offset, kLifeExpectancyAges - 1));
    if (offset >= kLifeExpectancyAges)
        out.printLine(eventIndex,
                      "  Required Minimum Distribution - Detected a possible problem with the end "
                      "age of the distributions %d %d %d.",
                      age, startAge, index);
    const float divisor = scenario.extras.lifeExpectancy[table - 1][index];
    // Without a divisor no amount is known: the warning is written and nothing moves.
    if (!(divisor > 0)) {
        writeDivisorWarning(run, table, index, divisor, eventIndex);
        return;
    }
    // rmdBalance also fills run.state.rmdShares, which distributeByShares reads below; a balance
    // of 1000 with a divisor of 25 asks for 40.
    const float amount =
        rmdBalance(scenario, accountsOfTable(run, table), run.state.rmdShares) / divisor;
    // A zero or NaN amount means no table account holds money; the depleted flag is raised at this
    // age.
    if (!(amount > 0)) {
        if (out.textOn())
            out.printLine(eventIndex,
                          "  %s (using RMD Table %d) - selected RMD accounts were depleted.",
                          tableDescription(scenario, table).c_str(), table);
        run.state.flags.rmdAccountsDepleted.raise(static_cast<float>(age));
        return;
    }
    // Money taken for an account that is gone would vanish: nothing is distributed.
    Account* receiver = run.account(scenario.extras.rmdTransferAccountId);
    if (!receiver)
        return;
    // The summary line is written before any money moves; detail lines for each source follow from
    // move.
    if (out.textOn()) {
        const std::string_view name = fieldText(receiver->name);
        out.printLine(eventIndex,
                      "  %s (using RMD Table %d) -  %s Transferred to the %.*s account.",
                      tableDescription(scenario, table).c_str(), table, money(amount).c_str(),
                      static_cast<int>(name.size()), name.data());
    }
    const int method = scenario.accountTable.rmdWithdrawalMethod;
    // Methods 1 and 2 are the ones for which rmdBalance wrote shares; any other value uses account
    // order.
    if (method == 1 || method == 2)
        distributeByShares(run, *receiver, amount, age, eventIndex, table);
    else
        distributeInAccountOrder(run, *receiver, amount, age, eventIndex, table);
}

} // namespace azodiva
