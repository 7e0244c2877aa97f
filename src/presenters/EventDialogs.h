#pragma once

#include "presenters/EventDialog.h"
#include "presenters/MortgageDialog.h"

#include <memory>
#include <optional>
#include <string_view>

namespace azodiva {

class Clock;

/// The event dialog a command opens on `slot` (the event count for a new event); null for a
/// command that opens no event dialog. The payoff calculator (467) adds nothing to the plan.
std::unique_ptr<EventDialog>
makeEventDialog(int command, Scenario& scenario, int slot,
                const std::optional<MortgageEventHandOver>& handOver = std::nullopt);

/// The command of an event dialog's caption ("Withdrawal", "Credit Card Debt", ...); 0 for none.
int eventCommandOfCaption(std::string_view caption);

/// The event command that creates a new event (the Edit menu's and the chooser's).
bool isNewEventCommand(int command);

} // namespace azodiva
