/*
 * Edits one Fundamentals event in a scenario slot: new tax and inflation rates from a start age
 * and, optionally, a new rate for one account. Pressing the rate button with an account picked
 * opens a separate "Account Rate" window, whose OK calls setAccountRate and writes the rate
 * straight into the account table. The constructor snapshots every account's current rate so
 * Cancel can undo that, and accept copies the chosen account and its rate into the event.
 */
#include "presenters/FundamentalsDialog.h"

#include "calculators/EventFieldRules.h"
#include "model/FixedText.h"
#include "text/FormatText.h"

namespace azodiva {

namespace {

constexpr std::string_view kAccountList = "Change account rate";

} // namespace

FundamentalsDialog::FundamentalsDialog(Scenario& scenario, int slot)
    : EventSlotDialog(scenario, slot) {
    // Taken before anything can edit the rates, so Cancel restores the values the accounts had on
    // opening.
    for (int i = 0; i < kMaxAccounts; ++i)
        m_currentRates[i] = scenario.accountTable.accounts[i].currentRate;
    if (isNewEvent()) {
        clearEvent(event());
        event().accountId = -1;
        // A new event inherits the rates of the nearest earlier Fundamentals event, else the
        // plan's initial tax and inflation rates; without a predecessor newAccountRate keeps
        // whatever clearEvent left.
        if (const Event* previous = previousFundamentals()) {
            event().newTaxRate = previous->newTaxRate;
            event().newInflationRate = previous->newInflationRate;
            event().newAccountRate = previous->newAccountRate;
        } else {
            event().newTaxRate = scenario.initial.taxRate;
            event().newInflationRate = scenario.initial.inflationRate;
        }
    }
    const Event& e = event();
    addEdit("Description", std::string(fieldText(e.description)));
    addEdit("Start Age", shownAge(e.startAge));
    addEdit("Tax Rate", ageOrRateText(e.newTaxRate));
    addEdit("Inflation Rate", ageOrRateText(e.newInflationRate));
    // The list starts on "No Selection": a rate is changed only when chosen again.
    addList(std::string(kAccountList), std::make_unique<AccountPickList>(scenario, true, -1));
    for (const char* button : {"Press to change selected account's rate", "OK", "Cancel", "Help"})
        addButton(button);
}

const Event* FundamentalsDialog::previousFundamentals() const {
    // Scans backwards from the slot just before this one, so the nearest earlier event wins and
    // later slots are never looked at.
    for (int i = slot() - 1; i >= 0; --i)
        if (scenario().events[i].type == Fundamentals)
            return &scenario().events[i];
    return nullptr;
}

int FundamentalsDialog::rateAccount() {
    return accountList(kAccountList).chosenPosition();
}

std::optional<FieldError> FundamentalsDialog::setAccountRate(int position, std::string_view text) {
    const RangeCheck check =
        validateRange(text, true, eventRules::kMinAccountRate, eventRules::kMaxAccountRate, 0,
                      eventRules::kAccountRateCaption);
    if (check.error)
        return check.error;
    // Written at once into the scenario rather than the event, which is why Cancel needs
    // m_currentRates.
    scenario().accountTable.accounts[position].currentRate = check.value;
    scenario().resultsStale = true;
    m_rateChosen = true;
    return std::nullopt;
}

PressResult FundamentalsDialog::pressButton(std::string_view button) {
    if (button == "OK")
        return accept();
    if (button == "Cancel") {
        for (int i = 0; i < kMaxAccounts; ++i)
            scenario().accountTable.accounts[i].currentRate = m_currentRates[i];
        return cancel();
    }
    // The account rate is set in a dialog of its own (rateAccount, setAccountRate).
    return rateAccount() >= 0 ? PressResult::opening(kAccountRate) : PressResult::stays();
}

PressResult FundamentalsDialog::accept() {
    const AccountPickList& accounts = accountList(kAccountList);
    const int position = accounts.chosenPosition();
    // Picking "No Selection" again removes the event's account change; an account replaces the
    // event's account only when a rate was also set, and with neither the stored account and rate
    // stay.
    if (accounts.hasChoice() && position < 0) {
        event().accountId = -1;
    } else if (position >= 0 && m_rateChosen) {
        const Account& account = scenario().accountTable.accounts[position];
        event().accountId = account.accountId;
        event().newAccountRate = account.currentRate;
    }
    storeDescription();
    const FieldStep steps[] = {
        {"Start Age", eventRules::kStartAge, Reading::WholeYears,
         [](Event& e, float v) {
             // A Fundamentals event takes effect at one age, so its end age is set equal to its
             // start age.
             e.startAge = v;
             e.endAge = v;
         }},
        {"Tax Rate", eventRules::kNewTaxRate, Reading::Real,
         [](Event& e, float v) { e.newTaxRate = v; }},
        {"Inflation Rate", eventRules::kNewInflationRate, Reading::Real,
         [](Event& e, float v) { e.newInflationRate = v; }},
    };
    if (auto error = runSteps(steps))
        return PressResult::refused(std::move(*error));
    finish(Fundamentals);
    return PressResult::ok();
}

AccountRateView accountRateView(const Scenario& scenario, int position) {
    const Account& account = scenario.accountTable.accounts[position];
    // "%-8.3f" left-justifies in eight characters with three decimals, so 5.25 becomes "5.250"
    // followed by three spaces.
    return {std::string(fieldText(account.name)),
            formatText("%-8.3f", printable(account.currentRate))};
}

} // namespace azodiva
