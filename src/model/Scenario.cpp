/*
 * Resets a Scenario to a new plan, derives the InitialValues totals from the accounts, hands out
 * account identifiers and finds accounts by identifier or name. It also repairs slot and count
 * values in a scenario that was read in. newScenario resets the initial values and the account
 * records, and applySlotDefaults then numbers the slots. assignAccountId and the resets share the
 * table's accountCount and nextAccountId. Every loop over accounts in use goes through
 * accountCount(), so a damaged count cannot reach past the 50 records.
 */
#include "model/Scenario.h"

#include "model/FixedText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string>

namespace azodiva {

namespace {

void resetInitialValues(InitialValues& v) {
    // Value-initialising first zeroes every field, reserved ones included; only the non-zero
    // defaults follow.
    v = InitialValues{};
    v.startAge = 30;
    v.endAge = 84;
    v.inflationRate = 4;
    v.taxRate = 15;
    v.reserved52 = 3;
    v.investmentRate = 9;
    v.taxFreeRate = 6;
    v.retirementRate = 9;
    v.defaultPenaltyAge = kStandardPenaltyAge;
    v.defaultPenaltyRate = kStandardPenaltyRate;
    v.birthMonth = 1;
    v.birthDay = 1;
}

void resetAccounts(Scenario& scenario) {
    for (int i = 0; i < kMaxAccounts; ++i) {
        Account& account = scenario.accountTable.accounts[i];
        setFieldText(account.accessOrder, " ");
        setFieldText(account.name, "");
        // currentAmount through drawnRateMax (offsets 34-71); drawnRateSum keeps its bytes.
        auto* bytes = reinterpret_cast<unsigned char*>(&account);
        std::memset(bytes + offsetof(Account, currentAmount), 0,
                    offsetof(Account, drawnRateSum) - offsetof(Account, currentAmount));
        account.drawnRateCount = 0;
        account.groupIndex = 0;
        scenario.extras.firstWithdrawalAge[i] = 0;
    }
    // Runs after the loop, so each record's slot is renumbered to its own index, on top of the
    // cleared amounts.
    applySlotDefaults(scenario, kStandardPenaltyRate, kStandardPenaltyAge);
    scenario.accountTable.accountCount = 0;
    scenario.accountTable.nextAccountId = 0;
}

} // namespace

void newScenario(Scenario& scenario) {
    resetInitialValues(scenario.initial);
    resetAccounts(scenario);
    for (auto& name : scenario.groups.groupName)
        setFieldText(name, "");
    for (Event& event : scenario.events)
        clearEvent(event);

    // Only these three preference flags are set; the other Preferences fields keep what they held.
    Preferences& prefs = scenario.preferences;
    prefs.useDefaultFonts = 1;
    prefs.folderFontIsDefault = 1;
    prefs.valueFontIsDefault = 0;

    for (int i = 0; i < 3; ++i) {
        scenario.titles.useTitle[i] = 0;
        setFieldText(scenario.titles.title[i], "");
    }

    // The reset zeroes all five budgets; each then gets a numbered name ("Budget 1" to "Budget 5")
    // and a withdrawAccountId of -1 in place of the zero.
    scenario.budgetTable = BudgetTable{};
    for (int b = 0; b < kMaxBudgets; ++b) {
        Budget& budget = scenario.budgetTable.budgets[b];
        setFieldText(budget.name, "Budget " + std::to_string(b + 1));
        budget.withdrawAccountId = -1;
    }
}

void applySlotDefaults(Scenario& scenario, float penaltyRate, float penaltyAge) {
    for (int i = 0; i < kMaxAccounts; ++i) {
        scenario.accountTable.accounts[i].slot = static_cast<std::int16_t>(i);
        scenario.extras.penaltyRate[i] = penaltyRate;
        scenario.extras.penaltyAge[i] = penaltyAge;
        scenario.extras.aaMember[i] = 0;
    }
}

void recomputeInitialTotals(Scenario& scenario) {
    InitialValues& v = scenario.initial;
    std::array<float, kAccountTypeCount> amount{};
    std::array<float, kAccountTypeCount> rateSum{};
    std::array<int, kAccountTypeCount> count{};
    v.reserved2 = 0;
    for (int i = 0; i < scenario.accountCount(); ++i) {
        Account& account = scenario.accountTable.accounts[i];
        account.currentAmount = account.initialAmount;
        account.currentRate = account.rate;
        // A record with a type code outside 0..4 still gets its working balance and rate reset,
        // but it adds to no total or average.
        if (account.accountType < 0 || account.accountType >= kAccountTypeCount)
            continue;
        amount[account.accountType] += account.initialAmount;
        rateSum[account.accountType] += account.rate;
        ++count[account.accountType];
    }
    // A type with no accounts averages to 0. For example, two investment accounts at rates 8 and
    // 10 give investmentRate 9.
    auto mean = [&](AccountType type) {
        return count[type] > 0 ? rateSum[type] / static_cast<float>(count[type]) : 0.0f;
    };
    v.initialInvestment = amount[InvestmentSavings];
    v.initialTaxFree = amount[TaxFreeSavings];
    v.initialRetirement = amount[RetirementSavings];
    v.initialEquity = amount[Equity];
    v.initialAssets = amount[Asset];
    v.reserved52 = 0;
    v.investmentRate = mean(InvestmentSavings);
    v.taxFreeRate = mean(TaxFreeSavings);
    v.retirementRate = mean(RetirementSavings);
    v.equityAppreciationRate = mean(Equity);
    v.assetDepreciationRate = mean(Asset);
}

float yearFractionSinceBirthday(int day, int month, int birthDay, int birthMonth) {
    static constexpr int kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = std::clamp(month, 1, 12);
    birthMonth = std::clamp(birthMonth, 1, 12);
    int days = 0;
    // On a birthday of 20 March and a date of 10 March, this gives 365 - 10 = 355 days. The
    // birthday is taken as still ahead.
    if (month == birthMonth) {
        days = day >= birthDay ? day - birthDay : 365 - (birthDay - day);
    } else {
        // For a birthday of 15 March and a date of 10 May, this gives 31 - 15 = 16, plus 30 for
        // April, plus 10, which is 56/365. The day is not clamped; only the total is.
        days = kMonthLength[birthMonth - 1] - birthDay;
        for (int m = birthMonth % 12 + 1; m != month; m = m % 12 + 1)
            days += kMonthLength[m - 1];
        days += day;
    }
    days = std::clamp(days, 0, 364);
    return static_cast<float>(days) / 365.0f;
}

// Only records below the clamped count are searched, and the first match wins.
int findAccountById(const Scenario& scenario, int accountId) {
    for (int i = 0; i < scenario.accountCount(); ++i)
        if (scenario.accountTable.accounts[i].accountId == accountId)
            return i;
    return -1;
}

namespace {

std::string nameKey(std::string_view name) {
    // The name is cut to the 29 characters the 30-byte field can hold before its zero. Blanks and
    // tabs are then trimmed and the letters lowered.
    name = name.substr(0, sizeof(Account::name) - 1);
    const auto first = name.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = name.find_last_not_of(" \t");
    std::string key(name.substr(first, last - first + 1));
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

} // namespace

int findAccountByName(const Scenario& scenario, std::string_view name, int except) {
    const std::string key = nameKey(name);
    // A blank or empty name matches nothing, not even a blank account name.
    if (key.empty())
        return -1;
    for (int i = 0; i < scenario.accountCount(); ++i)
        if (i != except && nameKey(fieldText(scenario.accountTable.accounts[i].name)) == key)
            return i;
    return -1;
}

void assignAccountId(Scenario& scenario, int position) {
    AccountTable& table = scenario.accountTable;
    // Identifiers live in 16 bits; a damaged counter restarts where a worn-out one does.
    if (table.nextAccountId >= 30000 || table.nextAccountId < 0)
        table.nextAccountId = 10;
    const int inUse = scenario.accountCount();
    bool clash = true;
    // One bump can collide with a record already scanned, so the whole scan repeats until a pass
    // makes no bump. The record at `position` is never compared with itself.
    while (clash) {
        clash = false;
        for (int i = 0; i < inUse; ++i) {
            if (i != position && table.accounts[i].accountId == table.nextAccountId) {
                ++table.nextAccountId;
                clash = true;
            }
        }
    }
    table.accounts[position].accountId = static_cast<std::int16_t>(table.nextAccountId);
    // The count becomes the clamped count plus one, whatever position was given.
    table.accountCount = static_cast<std::int16_t>(inUse + 1);
    ++table.nextAccountId;
}

void repairSlots(Scenario& scenario) {
    for (int pass = 0; pass < 2; ++pass) {
        std::array<bool, kMaxAccounts> taken{};
        for (Account& account : scenario.accountTable.accounts) {
            // The first record that claims a slot keeps it; a later record with the same slot, or
            // one out of range, is reassigned.
            if (account.slot >= 0 && account.slot < kMaxAccounts && !taken[account.slot]) {
                taken[account.slot] = true;
                continue;
            }
            // Replacements are handed out from the top; slot 0 only when nothing else is left.
            int free = kMaxAccounts - 1;
            // The search runs down from 49. If 49 and 48 are taken, the replacement gets 47. With
            // 50 records, a free slot always remains when this runs.
            while (free > 0 && taken[free])
                --free;
            account.slot = static_cast<std::int16_t>(free);
            taken[free] = true;
        }
    }
}

void repairAccountCount(Scenario& scenario) {
    AccountTable& table = scenario.accountTable;
    if (table.accountCount < 0 || table.accountCount > kMaxAccounts) {
        table.accountCount = 0;
        table.nextAccountId = 0;
    }
}

std::string_view accountTypeName(int accountType) {
    static constexpr std::string_view kNames[kAccountTypeCount] = {
        "Asset", "Equity", "Investment Savings", "Retirement Savings", "Tax Free Savings"};
    // The names follow the AccountType codes 0 to 4 in order.
    if (accountType < 0 || accountType >= kAccountTypeCount)
        return {};
    return kNames[accountType];
}

void prepareAccountsByHand(Scenario& scenario) {
    AccountExtras& extras = scenario.extras;
    std::fill(std::begin(extras.aaMember), std::end(extras.aaMember), 0);
    std::fill(std::begin(extras.firstWithdrawalAge), std::end(extras.firstWithdrawalAge), 0);
    std::fill(std::begin(extras.rmdTableCode), std::end(extras.rmdTableCode), 0);
    for (auto& reserved : extras.reservedSlots)
        std::fill(std::begin(reserved), std::end(reserved), 0);
    // The tables are numbered 1 to 3; table 2, for example, gets start age 70 and the description
    // "IRA 2".
    for (int table = 1; table <= kRmdTables; ++table) {
        extras.setRmdStartAge(table, 70);
        setFieldText(extras.rmdTableDescription[table - 1], "IRA " + std::to_string(table));
    }
}

} // namespace azodiva
