/*
 * Provides the shared machinery of event dialogs that edit one slot of scenario.events: reading
 * and checking number fields into the record, writing the description and account choices, and
 * marking the plan changed on OK. Check boxes and each passing step write to the live record at
 * once, so the constructor keeps a copy of the slot that cancel restores. Whether the event is new
 * is decided once, by comparing the slot with eventsInUse.
 */
#include "presenters/EventSlotDialog.h"

#include "model/FixedText.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

namespace azodiva {

// With eventsInUse 3, slot 3 is a new event and slot 1 an edit; the copy is taken before any
// control can change the record.
EventSlotDialog::EventSlotDialog(Scenario& scenario, int slot)
    : m_scenario(scenario), m_slot(slot), m_new(slot >= scenario.eventsInUse),
      m_original(scenario.events[slot]) {}

// Setting rule.field to the control index lets a refusal point at its field. Values written by
// earlier steps stay in the record when a later step refuses; only cancel undoes them.
std::optional<FieldError> EventSlotDialog::runSteps(std::span<const FieldStep> steps) {
    for (const FieldStep& step : steps) {
        NumberField rule = step.rule;
        rule.field = fieldIndex(step.label);
        const std::string typed = text(step.label);
        float value = 0;
        switch (step.reading) {
        case Reading::Real:
        case Reading::WholeYears:
            if (auto error = readNumberField(typed, rule, value))
                return error;
            // Checked like Real, then cut: 65.7 is stored as 65.
            if (step.reading == Reading::WholeYears)
                value = static_cast<float>(wholePart(value));
            break;
        case Reading::Integer: {
            int whole = 0;
            if (auto error = readNumberField(typed, rule, whole))
                return error;
            value = static_cast<float>(whole);
            break;
        }
        case Reading::Unchecked:
            // Reads at most maxChars-1 characters and cannot refuse, whatever was typed.
            value = readRealText(typed, static_cast<std::size_t>(rule.maxChars - 1));
            break;
        case Reading::UncheckedWhole:
            value = static_cast<float>(
                wholePart(readRealText(typed, static_cast<std::size_t>(rule.maxChars - 1))));
            break;
        }
        // Written immediately, before the next step is read.
        step.store(event(), value);
    }
    return std::nullopt;
}

void EventSlotDialog::storeDescription(std::string_view label) {
    setFieldText(event().description, text(label));
}

// Only a new event raises the count to slot+1; an edit leaves eventsInUse alone. Both cases mark
// the plan changed and its results stale.
void EventSlotDialog::finish(EventType type) {
    event().type = type;
    if (m_new)
        m_scenario.eventsInUse = m_slot + 1;
    m_scenario.changed = true;
    m_scenario.resultsStale = true;
}

void EventSlotDialog::addCashFlowFields() {
    const Event& e = event();
    addEdit("Description", std::string(fieldText(e.description)));
    addEdit("Start Age", shownAge(e.startAge));
    addEdit("End Age", shownAge(e.endAge));
    addEdit("Amount", shownAmount(e.amount));
    addEdit("Apply Rate", shownAge(e.applyRate));
}

// Each getter reports checked only when the flag equals 1; each setter writes the bool into the
// record at once.
void EventSlotDialog::addCashFlowBoxes(std::string oneTime, std::string applyInflation) {
    addCheckBox({std::move(oneTime), [](const Event& e) { return e.oneTime == 1; },
                 [](Event& e, bool on) { e.oneTime = on; }});
    addCheckBox({std::move(applyInflation), [](const Event& e) { return e.applyInflation == 1; },
                 [](Event& e, bool on) { e.applyInflation = on; }});
}

// The asset-allocation refusal happens before anything is written. When the list has no selection,
// the record keeps its account values and the event is still finished.
PressResult EventSlotDialog::finishWithPayer(std::string_view listLabel, bool payment,
                                             EventType type) {
    const AccountPickList& payer = accountList(listLabel);
    if (payer.chosenIsAssetAllocationMember())
        return PressResult::refused(assetAllocationRefusal());
    if (const auto account = chosenAccount(payer)) {
        if (payment) {
            event().paymentAccountId = account->id;
            event().paymentAccountSet = account->marker;
        } else {
            event().accountId = account->id;
            event().accountSet = account->marker;
        }
    }
    finish(type);
    return PressResult::ok();
}

// Copies the whole snapshot back, undoing toggled boxes and any values stored by an OK that was
// refused.
PressResult EventSlotDialog::cancel() {
    event() = m_original;
    return PressResult::cancelled();
}

// An id below zero (the "No Selection" choice) gets marker 0; any other id gets kAccountSetMarker.
std::optional<EventSlotDialog::AccountRef>
EventSlotDialog::chosenAccount(const AccountPickList& list) {
    if (!list.hasChoice())
        return std::nullopt;
    const int chosen = list.chosenAccountId();
    return AccountRef{static_cast<std::int16_t>(chosen),
                      chosen < 0 ? std::int16_t{0} : kAccountSetMarker};
}

// Left-justified with two decimals in at least six characters: 65 becomes "65.00 "; amounts use
// twelve.
std::string ageOrRateText(float value) {
    return formatText("%-6.2f", printable(value));
}

std::string amountText(float value) {
    return formatText("%-12.2f", printable(value));
}

} // namespace azodiva
