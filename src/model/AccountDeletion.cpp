/*
 * Deletes an account from a scenario only when no event still needs it. eventsRequiringAccount
 * finds such events by the account's id, not by its position. deleteAccount warns once for each
 * such event, then gives a final warning and refuses. Otherwise removeAccountRecord clears the
 * account's slot extras, moves the later accounts up one place, and marks the scenario changed and
 * its results stale.
 */
#include "model/AccountDeletion.h"

#include "model/FixedText.h"

#include <algorithm>

namespace azodiva {

namespace {

bool requiresAccount(const Event& event, int accountId) {
    if (event.accountId == accountId)
        return event.type == Fundamentals || event.type == Deposit || event.type == Loan;
    return event.type == Transfer && event.fromAccountId == accountId;
}

void clearSlotData(AccountExtras& extras, int slot) {
    // An out-of-range slot is skipped, leaving the extras untouched.
    if (slot < 0 || slot >= kMaxAccounts)
        return;
    extras.rmdTableCode[slot] = 0;
    extras.aaMember[slot] = 0;
    extras.penaltyAge[slot] = 0;
    extras.penaltyRate[slot] = 0;
}

} // namespace

std::vector<std::string> eventsRequiringAccount(const Scenario& scenario, int position) {
    std::vector<std::string> descriptions;
    if (position < 0 || position >= scenario.accountCount())
        return descriptions;
    const int accountId = scenario.accountTable.accounts[position].accountId;
    const int events = scenario.eventCount();
    for (int i = 0; i < events; ++i)
        if (requiresAccount(scenario.events[i], accountId))
            descriptions.emplace_back(fieldText(scenario.events[i].description));
    return descriptions;
}

bool deleteAccount(Scenario& scenario, int position, Prompter& prompter) {
    const int count = scenario.accountCount();
    if (position < 0 || position >= count)
        return false;
    const std::vector<std::string> required = eventsRequiringAccount(scenario, position);
    for (const std::string& description : required)
        prompter.warning("This account is required by the " + description + " event.",
                         "Account Deletion Problem!");
    if (!required.empty()) {
        prompter.warning("Make the necessary changes to your Financial Scenario.",
                         "Cannot delete this account!");
        return false;
    }
    removeAccountRecord(scenario, position);
    return true;
}

void removeAccountRecord(Scenario& scenario, int position) {
    const int count = scenario.accountCount();
    if (position < 0 || position >= count)
        return;
    AccountTable& table = scenario.accountTable;
    clearSlotData(scenario.extras, table.accounts[position].slot);
    // The rotate keeps the order of the other accounts and moves the removed record just past the
    // new count. For example, [A,B,C,D] with position 1 becomes [A,C,D,B] with count 3.
    std::rotate(table.accounts + position, table.accounts + position + 1, table.accounts + count);
    table.accountCount = static_cast<std::int16_t>(count - 1);
    scenario.resultsStale = true;
    scenario.changed = true;
}

} // namespace azodiva
