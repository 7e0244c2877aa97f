/*
 * Edits the plan's first asset-allocation withdrawal event and the option fields kept in the
 * account table. open finds that event or reserves the next free event position, and the
 * constructor fills the opening texts. accept checks the texts in order and writes each value as
 * it passes, so a refusal leaves the earlier values written.
 */
#include "presenters/AssetAllocationDialog.h"

#include "model/FixedText.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <algorithm>

namespace azodiva {

namespace {

constexpr float kAmountLimit = 100000000;
constexpr float kEndAge = 120;

int findOptionEvent(const Scenario& scenario) {
    const int count = scenario.eventCount();
    for (int i = 0; i < count; ++i)
        if (scenario.events[i].type == AssetAllocationWithdrawal)
            return i;
    return -1;
}

} // namespace

std::optional<AssetAllocationDialog> AssetAllocationDialog::open(Scenario& scenario) {
    const int existing = findOptionEvent(scenario);
    if (existing >= 0)
        return AssetAllocationDialog(scenario, existing, true);
    if (eventLimitError(scenario))
        return std::nullopt;
    // A negative event count is treated as 0, so the new event goes at position 0.
    return AssetAllocationDialog(scenario, std::max(scenario.eventsInUse, 0), false);
}

AssetAllocationDialog::AssetAllocationDialog(Scenario& scenario, int event, bool existing)
    : m_scenario(scenario), m_event(event), m_existing(existing) {
    const AccountTable& table = scenario.accountTable;
    const int method = table.aaMethod;
    // Any stored method other than 1 or 2 opens with neither box checked.
    m_opening.method = method == 1 || method == 2 ? method : 0;
    // An option never set (its age is at least 1 once OK took it) offers the usual values.
    if (table.aaStartAge < 1) {
        m_opening.startAge = "65";
        m_opening.minimumWithdrawal = "1000.00";
    } else {
        m_opening.startAge = formatText("%-3.1f", printable(table.aaStartAge));
        m_opening.minimumWithdrawal = formatText("%-12.2f", printable(table.aaMinimumWithdrawal));
    }
}

std::optional<FieldError> AssetAllocationDialog::accept(const AssetAllocationFields& fields) {
    static constexpr NumberField kStartAge{StartAge, kFieldBuffer,     1,
                                           120,      kAgeRangeMessage, "START AGE ERROR"};
    // A new event's record is cleared on each OK, so none of the slot's old contents survive into
    // the event.
    Event& event = m_scenario.events[m_event];
    if (!m_existing)
        clearEvent(event);
    // The event record is packed: read into an aligned value, then store it.
    float startAge = event.startAge;
    const auto error = readNumberField(fields.startAge, kStartAge, startAge);
    event.startAge = startAge;
    if (error)
        return error;
    AccountTable& table = m_scenario.accountTable;
    table.aaMethod =
        static_cast<std::int16_t>(fields.method == 1 || fields.method == 2 ? fields.method : 0);
    // The same text is checked again, now from 0, and only its whole part goes into the options.
    // If this check refuses the text, the method above is already written.
    RangeCheck age = validateRange(fields.startAge, true, 0, 120, 0, "AGE ERROR");
    if (age.error) {
        age.error->field = StartAge;
        return age.error;
    }
    table.aaStartAge = static_cast<float>(wholePart(age.value));
    RangeCheck minimum = validateRange(fields.minimumWithdrawal, true, -kAmountLimit, kAmountLimit,
                                       0, "AMOUNT ERROR");
    if (minimum.error) {
        minimum.error->field = MinimumWithdrawal;
        return minimum.error;
    }
    // The event keeps the minimum as entered, while the options keep only its whole part.
    event.amount = minimum.value;
    table.aaMinimumWithdrawal = static_cast<float>(wholePart(minimum.value));
    setFieldText(event.description, "Asset allocation withdrawal option in effect.");
    event.startAge = static_cast<float>(wholePart(event.startAge));
    event.endAge = kEndAge;
    event.type = AssetAllocationWithdrawal;
    if (!m_existing) {
        // Only now does the event count grow to include the event, and later OKs edit it without
        // clearing it again.
        m_scenario.eventsInUse = m_event + 1;
        m_existing = true;
    }
    m_scenario.resultsStale = true;
    m_scenario.changed = true;
    return std::nullopt;
}

} // namespace azodiva
