/*
 * Builds the two plans the benchmarks share, each returned as a new Scenario that the caller owns.
 * largestPlan starts from newScenario and fills every account slot, every group and every event
 * slot with values cycled from the loop index, so each account type, group and event kind recurs.
 * It recomputes the initial totals once the accounts are set and before the events are written.
 * examplePlan decodes the example file kept beside the sources and throws when the reader refuses
 * it. PlanMaker is the function-pointer type that lets one benchmark take either maker as its
 * argument.
 */
#pragma once

// The plans the benchmarks run: the largest plan the model allows (50 accounts, 120 events of
// every kind, 99 years) and the bundled example plan.
#include "model/FixedText.h"
#include "model/ScenarioFile.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace azodiva {

inline std::unique_ptr<Scenario> largestPlan() {
    auto s = std::make_unique<Scenario>();
    newScenario(*s);
    s->initial.startAge = 21;
    s->initial.endAge = 120;
    // Types and groups cycle with i % kAccountTypeCount and i % kMaxGroups, so each recurs across
    // the 50 slots. Amounts rise by 1000 from 5000, so account 49 starts with 54000. Rates run
    // from -2 to 6: account 8 gets 8 - 2 = 6 and account 9 gets 0 - 2 = -2.
    for (int i = 0; i < kMaxAccounts; ++i) {
        Account& account = s->accountTable.accounts[i];
        setFieldText(account.name, "Account " + std::to_string(i + 1));
        setFieldText(account.accessOrder, std::to_string(i % 7));
        account.accountType = static_cast<std::int16_t>(i % kAccountTypeCount);
        account.initialAmount = 5000.0f + 1000.0f * static_cast<float>(i);
        account.rate = static_cast<float>(i % 9) - 2;
        account.randomMinRate = -4;
        account.randomMaxRate = 12;
        account.groupIndex = static_cast<std::int16_t>(i % kMaxGroups);
        // Only retirement-savings accounts get the penalty flag and RMD table code 10; every other
        // type gets 0 for both.
        account.penaltyApplies = account.accountType == RetirementSavings ? 1 : 0;
        s->extras.aaMember[i] = static_cast<std::int16_t>(i % 3 == 0);
        s->extras.rmdTableCode[i] = account.accountType == RetirementSavings ? 10 : 0;
        assignAccountId(*s, i);
    }
    for (int g = 0; g < kMaxGroups; ++g) {
        setFieldText(s->groups.groupName[g], "Group " + std::to_string(g));
        s->groups.groupMinRate[g] = -3;
        s->groups.groupMaxRate[g] = 10;
    }
    s->accountTable.aaMethod = 1;
    s->accountTable.aaMinimumWithdrawal = 1000;
    s->accountTable.aaStartAge = 60;
    s->extras.setRmdStartAge(1, 70);
    for (int age = 0; age < kLifeExpectancyAges; ++age)
        s->extras.lifeExpectancy[0][age] = 20;
    // Runs after every account amount is set and before the events are filled.
    recomputeInitialTotals(*s);

    // Twelve entries, with Withdrawal, Deposit and Loan listed twice. Event i takes entry i % 12,
    // so each position recurs ten times over 120 events.
    static constexpr EventType kTypes[] = {
        Fundamentals, Deposit, Loan, Mortgage,      Transfer,        Withdrawal,
        Withdrawal,   Deposit, Loan, BudgetSummary, RmdDistribution, AssetAllocationWithdrawal};
    for (int i = 0; i < kMaxEvents; ++i) {
        Event& event = s->events[i];
        clearEvent(event);
        event.type = kTypes[i % std::size(kTypes)];
        // Start ages run from 21 to 90 and each event lasts 20 years. For i = 10, (10 * 7) % 70 =
        // 0, so the event starts at 21 and ends at 41.
        event.startAge = 21.0f + static_cast<float>((i * 7) % 70);
        event.endAge = event.startAge + 20;
        event.amount = 1000.0f + 250.0f * static_cast<float>(i);
        // Both ids wrap modulo kMaxAccounts, and the source account is three slots ahead: for i =
        // 48 the account is 48 and the source is 51 % 50 = 1.
        event.accountId = static_cast<std::int16_t>(i % kMaxAccounts);
        event.fromAccountId = static_cast<std::int16_t>((i + 3) % kMaxAccounts);
        event.accountSet = kAccountSetMarker;
        event.newTaxRate = event.type == Fundamentals ? 20.0f + static_cast<float>(i % 5) : 0;
        setFieldText(event.description, "Event " + std::to_string(i + 1));
        if (event.type == RmdDistribution)
            event.rmdTable = 1;
        // Loan sits at positions 2 and 8 of kTypes, so within 120 events only i = 20 passes both
        // tests (20 % 17 = 3 and 20 % 12 = 8). Its amount is 1000 + 250 * 20 = 6000, which gives a
        // monthly payment of 6000 / 24 = 250.
        if (i % 17 == 3 && event.type == Loan) {
            event.creditCardMarker = kCreditCardMarker;
            event.loanRate = 18;
            event.monthlyPayment = event.amount / 24;
            event.monthlyPurchases = 50;
        } else if (event.type == Loan || event.type == Mortgage) {
            // Debts that pay every year: a rate, a term, a payment account, and a sale for some.
            event.loanRate = 4.0f + static_cast<float>(i % 5);
            // Terms run from 10 to 30 years. Only even-numbered debts get a sale, 25 years after
            // they start, and only mortgages carry property taxes.
            event.years = static_cast<std::int16_t>(10 + i % 21);
            event.downPayment = event.amount / 5;
            event.paymentAccountId = static_cast<std::int16_t>((i + 5) % kMaxAccounts);
            event.paymentAccountSet = kAccountSetMarker;
            event.sellAge = i % 2 == 0 ? event.startAge + 25 : 0;
            event.propertyTaxes = event.type == Mortgage ? 2400 : 0;
            event.extraPrincipalMode = static_cast<std::int16_t>(i % 3);
            event.extraPrincipal = 100;
        }
    }
    // Every slot is filled, so all of them are marked in use.
    s->eventsInUse = kMaxEvents;
    return s;
}

// The path is fixed at build time by AZODIVA_SOURCE_DIR. If the file cannot be opened, the bytes
// are empty and still go to decodeScenario.
inline std::unique_ptr<Scenario> examplePlan() {
    auto s = std::make_unique<Scenario>();
    newScenario(*s);
    std::ifstream in(AZODIVA_SOURCE_DIR "/examples/example.ret", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!decodeScenario(bytes, *s).valid)
        throw std::runtime_error("examples/example.ret cannot be read");
    return s;
}

using PlanMaker = std::unique_ptr<Scenario> (*)();

} // namespace azodiva
