#pragma once

#include "presenters/EventDialog.h"

#include <span>

namespace azodiva {

/// Text of an age or rate field on opening, and of an amount.
std::string ageOrRateText(float value);
std::string amountText(float value);

/// The payment account a list starts on: one the record honours (its marker set), else none.
inline int paymentAccountOf(const Event& event) {
    return event.namesPaymentAccount() ? event.paymentAccountId : -1;
}

/// How a number field of an event dialog is read.
enum class Reading {
    Real,           ///< checked, stored as typed
    WholeYears,     ///< checked, then cut to its whole part
    Integer,        ///< checked as a whole number
    Unchecked,      ///< taken as typed without a check
    UncheckedWhole, ///< taken without a check, then cut to its whole part
};

/// One step of an event dialog's OK: the field's label, its range and message, how it is read and
/// where it is written in the record.
struct FieldStep {
    std::string_view label;
    NumberField rule;
    Reading reading;
    void (*store)(Event&, float);
};

/// An event dialog working on one slot of the event array: the slot at the event count for a new
/// event, the event's own slot for an edit. Cancel puts the slot back exactly as it was when the
/// dialog opened, check boxes included.
class EventSlotDialog : public EventDialog {
public:
    Scenario& scenario() { return m_scenario; }
    const Scenario& scenario() const { return m_scenario; }
    int slot() const { return m_slot; }
    bool isNewEvent() const { return m_new; }
    const Event& event() const { return m_scenario.events[m_slot]; }

protected:
    EventSlotDialog(Scenario& scenario, int slot);

    Event& event() { return m_scenario.events[m_slot]; }

    /// Runs the steps in order: each value that passes is written at once; the first refusal
    /// stops, pointing at its field.
    std::optional<FieldError> runSteps(std::span<const FieldStep> steps);
    /// Writes the "Description" (or another label's) text, at most 49 characters.
    void storeDescription(std::string_view label = "Description");
    /// The common end of OK: the type, one more event when it is new, the plan changed.
    void finish(EventType type);
    /// "Description", "Start Age", "End Age", "Amount" and "Apply Rate" of a withdrawal,
    /// deposit or transfer.
    void addCashFlowFields();
    /// The check boxes "One time ..." and "Apply inflation rate ..." under their dialog's labels.
    void addCashFlowBoxes(std::string oneTime, std::string applyInflation);
    /// The end of OK for a dialog whose list names the account that pays: an asset-allocation
    /// account is refused; otherwise the choice is written (`payment`: the payment account,
    /// else `accountId`) with its marker, and the event is finished.
    PressResult finishWithPayer(std::string_view listLabel, bool payment, EventType type);
    /// Cancel: the slot as it was on opening.
    PressResult cancel();
    /// An account list's choice as an id and its marker: "No Selection" gives -1 and 0; nothing
    /// when the list has nothing selected (the record keeps its values).
    struct AccountRef {
        std::int16_t id;
        std::int16_t marker;
    };
    static std::optional<AccountRef> chosenAccount(const AccountPickList& list);
    /// The list of that label.
    AccountPickList& accountList(std::string_view label) { return *list(label); }

    bool checkedState(const CheckBox& box) const override { return box.get(event()); }
    void toggle(const CheckBox& box, bool on) override { box.set(event(), on); }
    /// Empty texts for a new event, the record's values for an edit.
    std::string shownAge(float value) const { return m_new ? std::string() : ageOrRateText(value); }
    std::string shownAmount(float value) const { return m_new ? std::string() : amountText(value); }

private:
    Scenario& m_scenario;
    int m_slot;
    bool m_new;
    Event m_original;
};

} // namespace azodiva
