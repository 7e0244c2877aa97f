/*
 * Builds the text description of the Scenario's events and sends it, line by line, to a
 * DescriptionSink. describeEvents sorts the events by start and clears each event's list row. It
 * then writes an Initial Rates line and asks eventLines for each event's lines. eventLines picks a
 * builder by event type, and each builder returns the lines as a vector. The sink's row for each
 * event's first line is stored in the event's listLine. An event that yields no lines keeps
 * kNotListed. Describing is not read-only: the RMD builder can write a default method back into
 * the Scenario.
 */
#include "engine/EventDescriptions.h"

#include "engine/AccountNames.h"
#include "engine/EventSort.h"
#include "text/FormatText.h"
#include "text/MoneyText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace azodiva {

namespace {

using Lines = std::vector<std::string>;

// The indent of every follow-on line under an event's first line.
constexpr const char* kIndent = "        ";
// A start age beyond any plan (a damaged file) prints as 0.
constexpr float kAgeTextLimit = 1e9f;

// Ages print as plain numbers, rates as percent text with no prefix.
std::string age(float value) {
    return plainNumber(value);
}

std::string rate(float value) {
    return percentText("", value);
}

// A one-time event ends its line with a period; a recurring one names its end age.
std::string untilAge(const Event& event) {
    return event.oneTime ? "." : " until age " + age(event.endAge) + ".";
}

/// The "adjusted each year" lines of a recurring withdrawal, deposit or transfer.
void addAdjustmentLines(const Event& event, const char* what, Lines& lines) {
    // A one-time event has nothing to adjust, so it gets no lines.
    if (event.oneTime)
        return;
    const std::string prefix = std::string(kIndent) + "This " + what;
    // The rate line and the inflation line are independent; a recurring event can get both, one or
    // neither.
    if (event.applyRate != 0)
        lines.push_back(percentText(prefix + " will be adjusted each year by ", event.applyRate));
    if (event.applyInflation)
        lines.push_back(prefix + " will be adjusted each year by the current inflation rate.");
}

// Shared by credit cards, loans and mortgages; each passes the account it names.
void addPaymentAccountLine(const Scenario& scenario, int accountId, Lines& lines) {
    lines.push_back(formatText("%sThe payments will be withdrawn from the %s account.", kIndent,
                               accountNameById(scenario, accountId).c_str()));
}

/// How the selected accounts share a withdrawal: the RMD and asset-allocation methods.
const char* sharingText(int method) {
    switch (method) {
    case 1:
        return "in proportional amounts.";
    case 2:
        return "in equal amounts.";
    // Any other value, including the RMD default of 3, reads as account order.
    default:
        return "in account order.";
    }
}

// A sale is described only when it falls at or before the plan's end age and after the event's
// start. A sell age of 0 or less never counts.
bool sellsBeforeTheEnd(const Scenario& scenario, const Event& event) {
    return event.sellAge <= scenario.initial.endAge && event.startAge < event.sellAge &&
           event.sellAge > 0;
}

// The first line gives the summary's amount and end age; the second says that each item inflates
// by its own rate.
Lines budgetSummaryLines(const Event& event) {
    return {formatText("%5.1f Budget - %s - %s will be withdrawn until age %s.", event.startAge,
                       description(event).c_str(), money(event.amount).c_str(),
                       age(event.endAge).c_str()),
            std::string(kIndent) + "This withdrawal will be adjusted each year by the individual "
                                   "budget item's inflation rate."};
}

Lines rmdDistributionLines(Scenario& scenario, const Event& event) {
    // A method outside 1 to 3 is stored in the Scenario as 3, so later readers see 3 as well; 3
    // prints "in account order."
    if (scenario.accountTable.rmdWithdrawalMethod < 1 ||
        scenario.accountTable.rmdWithdrawalMethod > 3)
        scenario.accountTable.rmdWithdrawalMethod = 3;
    const int method = scenario.accountTable.rmdWithdrawalMethod;
    return {formatText("%5.1f %s", event.startAge, description(event).c_str()),
            std::string(kIndent) + "The funds will be transferred from the selected accounts " +
                sharingText(method),
            formatText("%sThe funds will be transferred each year to the %s account. ", kIndent,
                       accountNameById(scenario, scenario.extras.rmdTransferAccountId).c_str())};
}

struct Rates {
    float tax;
    float inflation;
};

/// The rates in force before a Fundamentals event: those of the nearest earlier one in the
/// array, or the initial rates.
Rates previousRates(const Scenario& scenario, int index) {
    // Searches backward in the array order that describeEvents' sort leaves, so the answer depends
    // on that sort having run.
    for (int i = index - 1; i >= 0; --i) {
        const Event& earlier = scenario.events[i];
        if (earlier.type == Fundamentals)
            return {earlier.newTaxRate, earlier.newInflationRate};
    }
    return {scenario.initial.taxRate, scenario.initial.inflationRate};
}

Lines fundamentalsLines(const Scenario& scenario, int index) {
    const Event& event = scenario.events[index];
    const Rates previous = previousRates(scenario, index);
    // Only a rate that differs from the one in force is shown. For example, with 25 in force, a
    // new tax rate of 25 adds nothing and 28 adds " Tax=". The comparison is an exact float
    // comparison.
    const std::string tax =
        event.newTaxRate != previous.tax ? " Tax=" + rate(event.newTaxRate) : "";
    const std::string inflation = event.newInflationRate != previous.inflation
                                      ? " Inf.=" + rate(event.newInflationRate) + " "
                                      : "";
    // An accountId of -1 means the event changes no account's rate.
    const std::string account = event.accountId != -1 ? accountNameById(scenario, event.accountId) +
                                                            "=" + rate(event.newAccountRate)
                                                      : "";
    // The pieces left empty still leave their separating spaces in the line.
    return {formatText("%5.1f %s - Rate Change: %s %s %s", event.startAge,
                       description(event).c_str(), tax.c_str(), inflation.c_str(),
                       account.c_str())};
}

Lines depositLines(const Scenario& scenario, const Event& event) {
    // For example, a recurring taxed deposit reads "/yr. before taxes to" and then the account
    // name, and a one-time untaxed one reads " after taxes to".
    const std::string destination = std::string(event.oneTime ? " " : "/yr. ") +
                                    (event.taxDeposit ? "before taxes to " : "after taxes to ") +
                                    accountNameById(scenario, event.accountId);
    Lines lines{formatText("%5.1f %s - Deposit %s%s%s", event.startAge, description(event).c_str(),
                           money(event.amount).c_str(), destination.c_str(),
                           untilAge(event).c_str())};
    addAdjustmentLines(event, "deposit", lines);
    return lines;
}

Lines creditCardLines(const Scenario& scenario, const Event& event) {
    // The debt shown is the event's amount; purchases and the payment account follow on lines of
    // their own.
    Lines lines{formatText("%5.1f %s - Paying off %s credit card debt with %s/month.",
                           event.startAge, description(event).c_str(), money(event.amount).c_str(),
                           money(event.monthlyPayment).c_str())};
    if (event.monthlyPurchases > 0)
        lines.push_back(formatText("%sAdditional purchases of %s/month added to debt.", kIndent,
                                   money(event.monthlyPurchases).c_str()));
    if (event.namesAccount())
        addPaymentAccountLine(scenario, event.accountId, lines);
    // A payoff line is shown only when the end age falls within payoffYears of the start. For
    // example, with start 40 and payoffYears 5, an end age of 44 prints the line and 46 does not.
    if (event.endAge <= event.startAge + event.payoffYears)
        lines.push_back(formatText("%sPaying off %s at age %5.2f.", kIndent,
                                   description(event).c_str(), event.endAge));
    return lines;
}

Lines loanLines(const Scenario& scenario, const Event& event) {
    Lines lines{formatText("%5.1f %s - %s %s down at %s for %2d yrs. %s/Month.", event.startAge,
                           description(event).c_str(), money(event.amount).c_str(),
                           money(event.downPayment).c_str(), rate(event.loanRate).c_str(),
                           event.years, money(event.monthlyPayment).c_str()),
                formatText("%sLoan amount deposited to %s", kIndent,
                           accountNameById(scenario, event.accountId).c_str())};
    if (event.namesPaymentAccount())
        addPaymentAccountLine(scenario, event.paymentAccountId, lines);
    // Unlike a card or a mortgage, any end age after the start prints a payoff line.
    if (event.startAge < event.endAge)
        lines.push_back(formatText("%sPaying loan off at age %5.2f.", kIndent, event.endAge));
    const Account* bought = accountById(scenario, event.accountId);
    // Only an asset bought with the loan gets a sale line; an equity gets none here.
    if (bought && bought->accountType == Asset && sellsBeforeTheEnd(scenario, event))
        lines.push_back(formatText("%sSelling asset at age %5.2f.", kIndent, event.sellAge));
    return lines;
}

void addMortgagePurchaseLines(const Event& event, Lines& lines) {
    const std::string title = description(event);
    // Without an equity down payment, the price and the down payment are shown as a purchase
    // withdrawn from the accounts.
    if (event.equityDownPayment == 0) {
        lines.push_back(formatText("%5.1f %s - %s %s down at %s for %d yrs. %s/Month.",
                                   event.startAge, title.c_str(), money(event.amount).c_str(),
                                   money(event.downPayment).c_str(), rate(event.loanRate).c_str(),
                                   event.years, money(event.monthlyPayment).c_str()));
        return;
    }
    // For example, a price of 300000 with 60000 down shows 240000 borrowed, and the 60000 gets a
    // "to equity" line.
    const float borrowed = event.amount - event.downPayment;
    lines.push_back(formatText("%5.1f %s - %s at %s for %d yrs. %s/Month.", event.startAge,
                               title.c_str(), money(borrowed).c_str(), rate(event.loanRate).c_str(),
                               event.years, money(event.monthlyPayment).c_str()));
    lines.push_back(
        formatText("%s%s to equity -- no withdrawal.", kIndent, money(event.downPayment).c_str()));
}

void addExtraPrincipalLine(const Scenario& scenario, const Event& event, Lines& lines) {
    // Mode 2 names the plan's start age as a whole number; a start age beyond the limit prints 0.
    // Mode 1 names no age, and any other mode adds no line.
    if (event.extraPrincipalMode == 2)
        lines.push_back(formatText(
            "%sAn additional %s/Month will be applied to the principal starting at age %3d.",
            kIndent, money(event.extraPrincipal).c_str(),
            wholePartOrZero(scenario.initial.startAge, kAgeTextLimit)));
    else if (event.extraPrincipalMode == 1)
        lines.push_back(formatText("%sAn Additional %s/Month is applied to the principal.", kIndent,
                                   money(event.extraPrincipal).c_str()));
}

Lines mortgageLines(const Scenario& scenario, const Event& event) {
    Lines lines;
    addMortgagePurchaseLines(event, lines);
    addExtraPrincipalLine(scenario, event, lines);
    lines.push_back(
        percentText(std::string(kIndent) + "Appreciation rate = ", event.appreciationRate) + ".");
    if (event.propertyTaxes > 0)
        lines.push_back(formatText("%sProperty Taxes = %-11.2f", kIndent, event.propertyTaxes));
    if (event.closingCosts > 0)
        lines.push_back(formatText("%sClosing Costs = %-11.2f", kIndent, event.closingCosts));
    // The payoff line needs an end age after the start, within the term and not after the sale
    // age.
    if (event.startAge < event.endAge && event.endAge <= event.startAge + event.years &&
        event.endAge <= event.sellAge)
        lines.push_back(formatText("%sPaying off property at age %5.2f.", kIndent, event.endAge));
    if (event.namesPaymentAccount())
        addPaymentAccountLine(scenario, event.paymentAccountId, lines);
    // The sale line and the selling-expense line always come together.
    if (sellsBeforeTheEnd(scenario, event)) {
        lines.push_back(formatText("%sSelling property at age %5.2f.", kIndent, event.sellAge));
        lines.push_back(percentText(std::string(kIndent) + "Selling expenses will be ",
                                    event.sellingExpenseRate) +
                        " of the selling price.");
    }
    return lines;
}

Lines transferLines(const Scenario& scenario, const Event& event) {
    const std::string from = accountNameById(scenario, event.fromAccountId);
    const std::string to = accountNameById(scenario, event.accountId);
    // "Transfer all" is a single line with no amount, end age or adjustment lines.
    if (event.transferAll)
        return {formatText("%5.1f %s - All of the funds from %s will be transferred to %s.",
                           event.startAge, description(event).c_str(), from.c_str(), to.c_str())};
    const std::string amount = money(event.amount) + (event.oneTime ? "" : "/yr.");
    // The end age prints with two decimals here, whereas deposits and withdrawals print it as a
    // plain number.
    const std::string until = event.oneTime ? "." : formatText(" until age %5.2f.", event.endAge);
    Lines lines{formatText("%5.1f %s - Transfer %s from %s to %s%s", event.startAge,
                           description(event).c_str(), amount.c_str(), from.c_str(), to.c_str(),
                           until.c_str())};
    addAdjustmentLines(event, "transfer", lines);
    return lines;
}

Lines withdrawalLines(const Scenario& scenario, const Event& event) {
    // The smart-value note is appended straight onto the amount text, with no space.
    const std::string amount =
        money(event.amount) + (event.smartWithdrawal ? "(Smart value in effect)" : "");
    Lines lines{formatText("%5.1f %s%s - Withdraw %s%s%s", event.startAge,
                           event.isBudgetWithdrawal() ? "Budget - " : "",
                           description(event).c_str(), amount.c_str(), event.oneTime ? "" : "/yr.",
                           untilAge(event).c_str())};
    addAdjustmentLines(event, "withdrawal", lines);
    if (event.namesAccount())
        lines.push_back(formatText("%sThe funds will be withdrawn from the %s account.", kIndent,
                                   accountNameById(scenario, event.accountId).c_str()));
    return lines;
}

Lines assetAllocationLines(const Scenario& scenario, const Event& event) {
    // Only methods 1 and 2 are described; any other method yields no lines, so the event stays
    // unlisted.
    const int method = scenario.accountTable.aaMethod;
    if (method != 1 && method != 2)
        return {};
    return {formatText("%5.1f %s", event.startAge, description(event).c_str()),
            formatText("%sWithdrawals over %s will be withdrawn each year from the selected "
                       "accounts %s",
                       kIndent, money(event.amount).c_str(), sharingText(method))};
}

// Takes the index, not the event, because Fundamentals looks at earlier events. The Scenario is
// not const because the RMD builder may rewrite its method.
Lines eventLines(Scenario& scenario, int index) {
    const Event& event = scenario.events[index];
    switch (event.type) {
    case BudgetSummary:
        return budgetSummaryLines(event);
    case RmdDistribution:
        return rmdDistributionLines(scenario, event);
    case Fundamentals:
        return fundamentalsLines(scenario, index);
    case Deposit:
        return depositLines(scenario, event);
    case Loan:
        return event.isCreditCard() ? creditCardLines(scenario, event) : loanLines(scenario, event);
    case Mortgage:
        return mortgageLines(scenario, event);
    case Transfer:
        return transferLines(scenario, event);
    case Withdrawal:
        return withdrawalLines(scenario, event);
    case AssetAllocationWithdrawal:
        return assetAllocationLines(scenario, event);
    // Any other type yields no lines.
    default:
        return {};
    }
}

// Keeps the sink's row within the int16 range of listLine: a negative row becomes 0 and a row
// above 32767 becomes 32767.
std::int16_t listRow(int row) {
    return static_cast<std::int16_t>(
        std::clamp<int>(row, 0, std::numeric_limits<std::int16_t>::max()));
}

} // namespace

void describeEvents(Scenario& scenario, DescriptionSink& sink) {
    // Sorting comes first so that the indices, previousRates and the stored rows all follow the
    // sorted order.
    sortEventsByStart(scenario);
    // Cleared before the empty check, so that every event not given a row below stays kNotListed.
    for (Event& event : scenario.events)
        event.listLine = kNotListed;

    const int count = scenario.eventCount();
    // With no events, not even the Initial Rates line is written.
    if (count == 0)
        return;
    sink.addDescriptionLine(
        formatText("%5.1f Initial Rates %s%s", scenario.initial.startAge,
                   percentText(" Tax=", scenario.initial.taxRate).c_str(),
                   percentText(" Inflation=", scenario.initial.inflationRate).c_str()));
    for (int i = 0; i < count; ++i) {
        const Lines lines = eventLines(scenario, i);
        for (std::size_t line = 0; line < lines.size(); ++line) {
            // Every line goes to the sink, but only the first line's row is kept; per
            // DescriptionSink, a results file returns 0 for every row.
            const int row = sink.addDescriptionLine(lines[line]);
            if (line == 0)
                scenario.events[i].listLine = listRow(row);
        }
    }
}

} // namespace azodiva
