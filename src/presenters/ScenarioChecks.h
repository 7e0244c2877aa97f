#pragma once

#include "model/ScenarioDocument.h"
#include "platform/FieldError.h"
#include "platform/Prompter.h"

#include <optional>
#include <string>
#include <vector>

namespace azodiva {

/// A value of a plan that the dialog that edits it would refuse: where it is
/// ("initialValues.startAge", "accounts[1].name", "events[2].amount", the names a plan's JSON
/// uses) and the dialog's refusal.
struct ValueRefusal {
    std::string field;
    FieldError error;
};

/// The first value of the plan that a dialog would refuse, in the order Initial Values, the
/// accounts, the events: a number outside its dialog's range (with that dialog's message and
/// caption), an empty or repeated account name, an event naming an account the plan does not
/// hold, a credit card starting before the plan.
std::optional<ValueRefusal> firstRefusedValue(const Scenario& scenario);

/// Every number of a lone event (one not in a plan, such as a calculator's) that its dialog
/// would refuse, in the dialog's order; the fields are the event's own ("amount").
std::vector<ValueRefusal> refusedEventNumbers(const Event& event);

/// The fields of a loaded plan whose numbers lie outside the ranges their dialogs allow (not a
/// number, infinite, or simply too large), in the order above; empty for a sound plan.
std::vector<std::string> fieldsOutsideRanges(const Scenario& scenario);

/// After a load, says once that the plan holds values no dialog could have entered ("plan.ret
/// holds values outside their ranges: accountCount, events[2].amount"); silent for a sound plan.
/// The plan is left as it loaded. `accountCountRepaired`: the file's account count lay outside
/// 0-50.
void warnOfValuesOutsideRanges(const ScenarioDocument& document, bool accountCountRepaired,
                               Prompter& prompter);

} // namespace azodiva
