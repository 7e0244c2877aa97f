/*
 * Keeps a dialog's controls by label: a vector of labelled controls in the order they were added,
 * maps of edit texts and account lists, check-box accessor pairs and a list of disabled labels.
 * Subclasses build the dialog with the add functions and then update shown texts and enabled
 * states. The public setters refuse unknown, mismatched or disabled labels before changing
 * anything. Check-box state and button presses go through the subclass's virtual hooks, so the
 * base stores no record values itself.
 */
#include "presenters/EventDialog.h"

#include <algorithm>

namespace azodiva {

// Linear search by label; if a label was added twice, the first control wins.
const EventControl* EventDialog::control(std::string_view label) const {
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [label](const EventControl& c) { return c.label == label; });
    return found == m_controls.end() ? nullptr : &*found;
}

// The index is the position in m_controls: for controls added as "Description", "Start Age", "End
// Age", the label "Start Age" gives 1.
int EventDialog::fieldIndex(std::string_view label) const {
    const EventControl* found = control(label);
    return found ? static_cast<int>(found - m_controls.data()) : kNoField;
}

// Returns a copy; an unknown label gives an empty string, the same as an empty field.
std::string EventDialog::text(std::string_view label) const {
    const auto found = m_texts.find(label);
    return found == m_texts.end() ? std::string() : found->second;
}

// Only Edit controls are writable here: a ReadOnly field has a text but is refused.
bool EventDialog::setText(std::string_view label, std::string text) {
    const EventControl* edit = control(label);
    if (!edit || edit->kind != EventControlKind::Edit || !enabled(label))
        return false;
    m_texts[std::string(label)] = std::move(text);
    return true;
}

bool EventDialog::checked(std::string_view label) const {
    for (const CheckBox& box : m_checkBoxes)
        if (box.label == label)
            return checkedState(box);
    return false;
}

// The enabled test comes first, and it also fails for any label with no registered control.
bool EventDialog::setChecked(std::string_view label, bool on) {
    if (!enabled(label))
        return false;
    for (const CheckBox& box : m_checkBoxes)
        if (box.label == label) {
            toggle(box, on);
            return true;
        }
    return false;
}

AccountPickList* EventDialog::list(std::string_view label) {
    const auto found = m_lists.find(label);
    return found == m_lists.end() ? nullptr : found->second.get();
}

// A label is enabled only when it names a control and is absent from m_disabled.
bool EventDialog::enabled(std::string_view label) const {
    return control(label) &&
           std::find(m_disabled.begin(), m_disabled.end(), label) == m_disabled.end();
}

// Refused presses return stays(): no error, not closed, so the caller sees nothing happen.
PressResult EventDialog::press(std::string_view button) {
    const EventControl* pressed = control(button);
    if (!pressed || pressed->kind != EventControlKind::Button || !enabled(button))
        return PressResult::stays();
    return pressButton(button);
}

// Adding an existing label again replaces its text but appends a second control entry.
void EventDialog::addEdit(std::string label, std::string text, EventControlKind kind) {
    m_texts[label] = std::move(text);
    m_controls.push_back({std::move(label), kind});
}

// The label is copied into the control before the box is moved, so the order of these two lines
// matters.
void EventDialog::addCheckBox(CheckBox box) {
    m_controls.push_back({box.label, EventControlKind::CheckBox});
    m_checkBoxes.push_back(std::move(box));
}

// Same ordering: the label is copied into the control before it is moved into the map key.
void EventDialog::addList(std::string label, std::unique_ptr<AccountPickList> list) {
    m_controls.push_back({label, EventControlKind::List});
    m_lists[std::move(label)] = std::move(list);
}

void EventDialog::addButton(std::string label) {
    m_controls.push_back({std::move(label), EventControlKind::Button});
}

// m_disabled never holds a label twice: disabling an already disabled label or enabling an enabled
// one changes nothing.
void EventDialog::setEnabled(std::string_view label, bool on) {
    const auto found = std::find(m_disabled.begin(), m_disabled.end(), label);
    if (on && found != m_disabled.end())
        m_disabled.erase(found);
    else if (!on && found == m_disabled.end())
        m_disabled.emplace_back(label);
}

// Writes with no control, kind or enabled check, so subclasses can update ReadOnly fields that
// setText refuses.
void EventDialog::setShown(std::string_view label, std::string text) {
    m_texts[std::string(label)] = std::move(text);
}

} // namespace azodiva
