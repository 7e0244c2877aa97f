#pragma once

#include "calculators/FieldValidation.h"
#include "calculators/ReridazavInputs.h"
#include "model/Scenario.h"

#include <optional>

namespace azodiva {

struct ReridazavEventResult {
    std::optional<FieldError> error;
    int newEventIndex = -1;
};

/// "Create This Reridazav Event": appends to the Scenario a copy of the Mortgage event at
/// `mortgageIndex` that refinances it at the refinancing age with the new rate, term, cash out,
/// closing costs and points of `fields`, its down payment being the owner's equity at
/// refinancing; the existing mortgage is then sold at the refinancing age without selling
/// expenses. The Scenario is marked changed and its results stale.
/// REQUIRES: `scenario.eventsInUse` counts the events in use (not the dialog's editing slot).
/// Nothing is changed when a field is refused, when the event at `mortgageIndex` is no Mortgage
/// in use, or when the Scenario already holds its largest number of events.
ReridazavEventResult createReridazavEvent(Scenario& scenario, int mortgageIndex,
                                          const ReridazavFields& fields);

} // namespace azodiva
