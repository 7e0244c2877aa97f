#include "engine/DebtEvents.h"

#include "engine/AccountNames.h"
#include "engine/LoanMath.h"
#include "engine/Sourcing.h"
#include "model/FixedText.h"
#include "text/MoneyText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <string>

namespace azodiva {

namespace {

// The loan dialogs accept terms of 1 to 100 years at a rate above 0; any other term or rate (a
// damaged file) has no level payment, so the debt makes no scheduled payments and is settled
// whole at its payoff age or sale.
constexpr int kMaxLoanYears = 100;

float principalOf(const Event& event) {
    return event.amount - event.downPayment;
}

bool hasSchedule(const Event& event) {
    return event.loanRate > 0 && event.years >= 1 && event.years <= kMaxLoanYears;
}

// The account type an ordinary loan's money went into, or -1 when the account is gone.
int depositAccountType(const RunContext& run, const Event& event) {
    const Account* account = run.account(event.accountId);
    return account ? account->accountType : -1;
}

// The whole months of a year that a card pays in; a partial first year pays fewer.
int paymentMonths(float yearFraction) {
    const float months = 12 * yearFraction;
    return months >= 12 ? 12 : months > 0 ? static_cast<int>(months) : 0;
}

void payFromPaymentAccount(RunContext& run, const Event& event, float amount, int eventIndex) {
    payForEvent(run, amount, eventIndex, event.namesPaymentAccount(), event.paymentAccountId);
}

// A card pays from the account it names, or else from the accounts in order.
void payFromCardAccount(RunContext& run, const Event& event, float amount, int eventIndex) {
    payForEvent(run, amount, eventIndex, event.namesAccount(), event.accountId);
}

void writeAmountLine(RunContext& run, const Event& event, int eventIndex, const char* format,
                     float amount) {
    if (run.out.textOn())
        run.out.printLine(eventIndex, format, description(event).c_str(), money(amount).c_str());
}

void writeTotalsLine(RunContext& run, const Event& event, int eventIndex) {
    if (run.out.textOn())
        run.out.printLine(eventIndex, "    Total Principal=%s Total Interest=%s",
                          money(event.principalPaid).c_str(), money(event.interestPaid).c_str());
}

void startLoan(RunContext& run, Event& event, int eventIndex) {
    SimulationState& state = run.state;
    Account* account = run.account(event.accountId);
    if (account) {
        account->currentAmount += event.amount;
        run.balanceChanged(*account);
        addToTypeTotal(state, account->accountType, event.amount);
    }
    state.liabilities += event.amount;
    state.tallies.totalIncoming += event.amount;
    state.tallies.loans += event.amount;
    const bool boughtSomething =
        account && (account->accountType == Asset || account->accountType == Equity);
    // Only what the loan bought keeps the bought account's rate, for its revaluation.
    if (!boughtSomething)
        event.appreciationRate = 0;
    if (run.out.textOn())
        run.out.printLine(eventIndex,
                          boughtSomething ? "  %s - Transfer %s to %s from loan"
                                          : "  %s - Deposit %s to %s from loan",
                          description(event).c_str(), money(event.amount).c_str(),
                          accountNameById(run.scenario, event.accountId).c_str());
    if (event.downPayment > 0) {
        writeAmountLine(run, event, eventIndex, "  %s - Withdraw %s for down payment",
                        event.downPayment);
        state.liabilities -= event.downPayment;
        state.tallies.totalIncoming -= event.downPayment;
        state.tallies.loans -= event.downPayment;
        payFromPaymentAccount(run, event, event.downPayment, eventIndex);
    }
}

// The price is split in the type totals: what is still owed counts under Asset, what is paid
// (down payment, principal, appreciation) under Equity.
void startMortgage(RunContext& run, Event& event, int eventIndex) {
    SimulationState& state = run.state;
    state.liabilities += principalOf(event);
    state.typeTotal[Asset] += principalOf(event);
    if (event.downPayment > 0 && event.equityDownPayment == 0) {
        writeAmountLine(run, event, eventIndex, "  %s - Withdraw %s for down payment",
                        event.downPayment);
        state.typeTotal[Equity] += event.downPayment;
        payFromPaymentAccount(run, event, event.downPayment, eventIndex);
    } else if (event.downPayment > 0 && event.equityDownPayment == 1) {
        writeAmountLine(run, event, eventIndex, "  %s - %s to equity.", event.downPayment);
        state.typeTotal[Equity] += event.downPayment;
    }
    if (event.closingCosts > 0) {
        writeAmountLine(run, event, eventIndex, "  %s - Withdraw %s for closing costs",
                        event.closingCosts);
        state.tallies.closingCosts += event.closingCosts;
        payFromPaymentAccount(run, event, event.closingCosts, eventIndex);
    }
}

// A month by month year of a card: purchases add to the debt, each payment repays its
// principal, and the card clears in the month its balance falls below two payments.
void payCard(RunContext& run, Event& event, int eventIndex) {
    float balance = event.workingAmount;
    if (!(balance > 0))
        return;
    SimulationState& state = run.state;
    YearTallies& tallies = state.tallies;
    const float payment = event.monthlyPayment;
    float paid = 0;
    const int months = paymentMonths(state.yearFraction);
    for (int month = 0; month < months; ++month) {
        balance += event.monthlyPurchases;
        // Purchases are debt as much as the starting balance, so that the liabilities keep
        // holding what the card still owes.
        state.liabilities += event.monthlyPurchases;
        const auto interest =
            static_cast<float>(balance * event.loanRate * (1.0 / 365) * 30 * 0.01);
        tallies.interestPaid += interest;
        if (balance - payment < payment) {
            paid += balance;
            state.liabilities -= balance;
            tallies.withdrawals += balance;
            balance = 0;
            break;
        }
        const float principal = payment - interest;
        balance -= principal;
        state.liabilities -= principal;
        paid += payment;
        tallies.withdrawals += payment;
    }
    event.workingAmount = balance;
    writeAmountLine(run, event, eventIndex, "  %s - Withdraw %s to pay off credit card.", paid);
    payFromCardAccount(run, event, paid, eventIndex);
}

// One year of the schedule, months monthIndex to monthIndex + 11. The schedule advances twelve
// months every year, also in a partial year and before the Scenario's start; only the money
// taken from the accounts is scaled to the part of the year simulated.
void payInstalments(RunContext& run, Event& event, int eventIndex) {
    if (!hasSchedule(event))
        return;
    SimulationState& state = run.state;
    const int planStart = wholeAge(run.scenario.initial.startAge);
    float extra = 0;
    int extraFrom = 0;
    if (event.extraPrincipalMode == 1) {
        extra = event.extraPrincipal;
    } else if (event.extraPrincipalMode == 2 && wholeAge(state.currentAge) >= planStart) {
        extra = event.extraPrincipal;
        extraFrom = std::max(0, (planStart - wholeAge(event.startAge)) * 12);
    }
    const int first = event.monthIndex;
    AmortizationSchedule& schedule = run.loanSchedules[static_cast<std::size_t>(eventIndex)];
    const AmortizationWindow year =
        schedule.window(principalOf(event), monthlyRateOf(event.loanRate), event.years * 12, first,
                        first + 11, extra, extraFrom);
    event.monthIndex = static_cast<std::int16_t>(first + 12);
    event.principalPaid += year.principal;
    event.interestPaid += year.interest;
    const float payment = year.principal + year.interest;
    const float fraction = state.yearFraction;
    state.tallies.interestPaid += year.interest * fraction;
    state.liabilities -= year.principal;
    if (event.type == Mortgage) {
        state.typeTotal[Asset] -= year.principal;
        state.typeTotal[Equity] += year.principal;
    }
    if (state.currentAge < state.scenarioStartAge || !(year.principal > 0))
        return;
    // Shown in every run, not only with the details: it explains a depleted payment account.
    if (run.out.textOn())
        run.out.printLine(
            eventIndex, "  %s - Withdraw %s for monthly payments - principal=%s interest=%s",
            description(event).c_str(), money(payment * fraction).c_str(),
            money(year.principal * fraction).c_str(), money(year.interest * fraction).c_str());
    payFromPaymentAccount(run, event, payment * fraction, eventIndex);
}

// Property taxes go on after the mortgage is paid off, until the property is sold.
void payPropertyTaxes(RunContext& run, const Event& event, int eventIndex) {
    SimulationState& state = run.state;
    float tax = event.propertyTaxes * state.yearFraction;
    if (event.propertySold != 0 || !(tax >= 1))
        return;
    if (event.inflateTaxes != 0)
        for (int year = wholeAge(event.startAge); year < wholeAge(state.currentAge); ++year)
            tax = static_cast<float>(tax * (1 + state.currentInflationRate * 0.01));
    if (run.out.textOn())
        run.out.printLine(eventIndex, "  Withdraw %s for property taxes", money(tax).c_str());
    state.tallies.propertyTaxes += tax;
    state.tallies.taxes += tax;
    payFromPaymentAccount(run, event, tax, eventIndex);
}

void payOffCard(RunContext& run, Event& event, int eventIndex) {
    const float balance = event.workingAmount;
    if (!(balance > 0))
        return;
    SimulationState& state = run.state;
    writeAmountLine(run, event, eventIndex, "   %s - Paid off credit card with %s", balance);
    state.liabilities -= balance;
    state.tallies.withdrawals += balance;
    event.workingAmount = 0;
    payFromCardAccount(run, event, balance, eventIndex);
}

// The payoff age has come before the term's end: the rest of the principal is paid at once.
void payOff(RunContext& run, Event& event, int eventIndex) {
    event.paidOff = 1;
    if (event.isCreditCard()) {
        payOffCard(run, event, eventIndex);
        return;
    }
    SimulationState& state = run.state;
    const float rest = principalOf(event) - event.principalPaid;
    const bool mortgage = event.type == Mortgage;
    const bool assetLoan = !mortgage && depositAccountType(run, event) == Asset;
    writeAmountLine(
        run, event, eventIndex,
        mortgage ? "   %s - Paid off mortgage with %s" : "   %s - Paid off loan with %s", rest);
    if (mortgage || assetLoan)
        event.netValue = event.workingAmount;
    state.liabilities -= rest;
    if (mortgage) {
        state.typeTotal[Asset] -= rest;
        state.typeTotal[Equity] += rest;
    }
    payFromPaymentAccount(run, event, rest, eventIndex);
    writeTotalsLine(run, event, eventIndex);
    // A later sale then finds no debt left.
    if (mortgage || assetLoan)
        event.principalPaid = principalOf(event);
}

// The proceeds of a sale go to the first Investment Savings account, or to the Investment
// total alone when the plan has none.
void depositProceeds(RunContext& run, Event& event, float amount, int eventIndex) {
    run.state.typeTotal[InvestmentSavings] += amount;
    Account* account = nullptr;
    Scenario& scenario = run.scenario;
    for (int i = 0; i < scenario.accountCount() && !account; ++i)
        if (scenario.accountTable.accounts[i].accountType == InvestmentSavings)
            account = &scenario.accountTable.accounts[i];
    if (account) {
        account->currentAmount += amount;
        run.balanceChanged(*account);
    }
    if (run.out.textOn()) {
        const std::string name =
            account ? std::string(fieldText(account->name)) : "Investment Savings";
        run.out.printLine(eventIndex, "      Deposited %s to %s", money(amount).c_str(),
                          name.c_str());
    }
    event.workingAmount = 0;
}

void sellProperty(RunContext& run, Event& event, int eventIndex) {
    SimulationState& state = run.state;
    const float value = event.workingAmount;
    const float debt = principalOf(event) - event.principalPaid;
    const auto expenses = static_cast<float>(event.sellingExpenseRate * 0.01 * value);
    event.propertySold = 1;
    state.liabilities -= debt;
    state.typeTotal[Equity] -= event.principalPaid + event.downPayment + (value - event.amount);
    state.typeTotal[Asset] += event.principalPaid - principalOf(event);
    writeAmountLine(run, event, eventIndex, "  %s - Sold property for %s", value);
    if (run.out.textOn())
        run.out.printLine(eventIndex, "     Selling expenses = %s", money(expenses).c_str());
    if (value > event.amount) {
        const float gain = value - debt - expenses;
        state.tallies.totalIncoming += gain;
        state.tallies.assetSales += gain;
    }
    depositProceeds(run, event, value - expenses, eventIndex);
}

// An asset or equity bought with a loan leaves its account and the account's type total. The
// account loses the sale value (the loan's own revalued amount), not the balance it holds: the
// account may hold more than the loan bought, and it grows by the part of a first year while
// the loan's value grows by whole years, so it may keep a remainder or go below zero.
void sellBoughtAccount(RunContext& run, Event& event, Account& account, int eventIndex) {
    SimulationState& state = run.state;
    const float value = event.workingAmount;
    const bool asset = account.accountType == Asset;
    writeAmountLine(run, event, eventIndex,
                    asset ? "  %s - Sold asset for %s" : "  %s - Sold equity for %s", value);
    addToTypeTotal(state, account.accountType, -value);
    if (asset)
        state.liabilities -= principalOf(event) - event.principalPaid;
    depositProceeds(run, event, value, eventIndex);
    account.currentAmount -= value;
    run.balanceChanged(account);
}

// The sale finishes the event; a debt not yet paid off is paid off with it.
void sell(RunContext& run, Event& event, int eventIndex) {
    SimulationState& state = run.state;
    event.runState = Finished;
    event.netValue = 0;
    const bool mortgage = event.type == Mortgage;
    Account* account = mortgage ? nullptr : run.account(event.accountId);
    const int boughtType = account ? account->accountType : -1;
    if (mortgage)
        sellProperty(run, event, eventIndex);
    else if (boughtType == Asset || boughtType == Equity)
        sellBoughtAccount(run, event, *account, eventIndex);
    const bool settled = mortgage || boughtType == Asset;
    if (event.paidOff == 0) {
        const float rest = principalOf(event) - event.principalPaid;
        event.paidOff = 1;
        // The sale took a mortgage's or an asset loan's debt out of the liabilities already;
        // any other loan's debt leaves them now, as it is paid.
        if (!settled)
            state.liabilities -= rest;
        if (run.out.textOn())
            run.out.printLine(
                eventIndex, mortgage ? "   Paid off mortgage with %s" : "   Paid off loan with %s",
                money(rest).c_str());
        payFromPaymentAccount(run, event, rest, eventIndex);
        if (event.principalPaid < principalOf(event))
            writeTotalsLine(run, event, eventIndex);
    }
    if (settled)
        event.principalPaid = principalOf(event);
}

} // namespace

void startDebt(RunContext& run, Event& event, int eventIndex) {
    if (event.isCreditCard())
        return;
    if (hasSchedule(event))
        event.monthlyPayment = run.loanSchedules[static_cast<std::size_t>(eventIndex)].payment(
            principalOf(event), monthlyRateOf(event.loanRate), event.years * 12);
    if (event.type == Mortgage)
        startMortgage(run, event, eventIndex);
    else
        startLoan(run, event, eventIndex);
}

// Out of line for the same reason as processEventYear: inlined into it, the debts' step crowds
// the dispatch of every other event.
[[gnu::noinline]] void debtYear(RunContext& run, Event& event, int eventIndex) {
    const SimulationState& state = run.state;
    const float age = state.currentAge;
    const bool card = event.isCreditCard();
    // The term is over; a debt without a schedule waits for its payoff age instead.
    if (!card && hasSchedule(event) && event.startAge + event.years <= age)
        event.paidOff = 1;
    if (age < event.endAge && event.paidOff == 0 && (card || age != event.sellAge)) {
        if (card)
            payCard(run, event, eventIndex);
        else
            payInstalments(run, event, eventIndex);
    }
    if (event.type == Mortgage)
        payPropertyTaxes(run, event, eventIndex);
    if (age >= event.endAge && event.paidOff == 0)
        payOff(run, event, eventIndex);
    // A card's sell-age offset holds its payoff months: cards are never sold.
    if (!card && event.sellAge > 0 && event.sellAge <= age && event.startAge < event.sellAge)
        sell(run, event, eventIndex);
}

void revalueDebt(RunContext& run, Event& event) {
    const float fraction = run.state.yearFraction;
    if (event.type == Mortgage) {
        event.workingAmount = static_cast<float>(
            event.workingAmount + event.appreciationRate * 0.01 * event.workingAmount * fraction);
        event.netValue = event.paidOff == 0
                             ? event.workingAmount - (principalOf(event) - event.principalPaid)
                             : event.workingAmount;
        return;
    }
    if (event.type != Loan || event.isCreditCard())
        return;
    const Account* account = run.account(event.accountId);
    if (account && (account->accountType == Asset || account->accountType == Equity))
        event.workingAmount =
            static_cast<float>(event.workingAmount * (1 + account->currentRate * 0.01));
}

} // namespace azodiva
