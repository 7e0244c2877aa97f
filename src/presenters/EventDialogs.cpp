/*
 * Maps command ids to event dialog presenters, and dialog captions back to command ids.
 * makeEventDialog checks the slot range and then picks the subclass by command. The caption table
 * ties the seven commands that create events to their captions; it serves both the caption lookup
 * and the test for whether a command creates a new event.
 */
#include "presenters/EventDialogs.h"

#include "presenters/CommandId.h"
#include "presenters/CreditCardDialog.h"
#include "presenters/DepositDialog.h"
#include "presenters/FundamentalsDialog.h"
#include "presenters/LoanDialog.h"
#include "presenters/TransferDialog.h"
#include "presenters/WithdrawalDialog.h"

#include <algorithm>
#include <array>
#include <utility>

namespace azodiva {

namespace {

// Seven entries; CmdCreditCardPayoff is not listed, so no caption maps to it and isNewEventCommand
// is false for it.
constexpr std::array<std::pair<std::string_view, int>, 7> kCaptions{{
    {"Withdrawal", CmdWithdrawal},
    {"Deposit", CmdDeposit},
    {"Loan", CmdLoan},
    {"Credit Card Debt", CmdCreditCardDebt},
    {"Mortgage", CmdMortgage},
    {"Transfer", CmdTransfer},
    {"Fundamentals", CmdFundamentals},
}};

} // namespace

std::unique_ptr<EventDialog> makeEventDialog(int command, Scenario& scenario, int slot,
                                             const std::optional<MortgageEventHandOver>& handOver) {
    // The slot must lie in 0..kEventSlots-1; outside that range the result is null, the same as
    // for an unknown command.
    if (slot < 0 || slot >= kEventSlots)
        return nullptr;
    switch (command) {
    case CmdWithdrawal:
        return std::make_unique<WithdrawalDialog>(scenario, slot);
    case CmdDeposit:
        return std::make_unique<DepositDialog>(scenario, slot);
    case CmdLoan:
        return std::make_unique<LoanDialog>(scenario, slot);
    // Only the mortgage dialog receives the hand-over; every other dialog ignores it.
    case CmdMortgage:
        return std::make_unique<MortgageDialog>(scenario, slot, handOver);
    case CmdTransfer:
        return std::make_unique<TransferDialog>(scenario, slot);
    case CmdFundamentals:
        return std::make_unique<FundamentalsDialog>(scenario, slot);
    case CmdCreditCardDebt:
        return std::make_unique<CreditCardDialog>(scenario, slot);
    // The payoff command reuses the credit card dialog in Calculator mode rather than a separate
    // type.
    case CmdCreditCardPayoff:
        return std::make_unique<CreditCardDialog>(scenario, slot,
                                                  CreditCardDialog::Mode::Calculator);
    default:
        return nullptr;
    }
}

// Exact, case-sensitive match against the table; no match gives 0.
int eventCommandOfCaption(std::string_view caption) {
    const auto found =
        std::find_if(kCaptions.begin(), kCaptions.end(),
                     [caption](const auto& entry) { return entry.first == caption; });
    return found == kCaptions.end() ? 0 : found->second;
}

bool isNewEventCommand(int command) {
    return std::any_of(kCaptions.begin(), kCaptions.end(),
                       [command](const auto& entry) { return entry.second == command; });
}

} // namespace azodiva
