/*
 * Keeps a dialog's controls in one vector in the order they were added. It looks them up by id or
 * by label, reads and writes their state, and offers set, which applies a value as a user would.
 * Every lookup is a linear search that returns the first match, and the setters do nothing for an
 * unknown id. set checks a control's kind and enabled state before writing through setText or
 * setChecked, so radio groups and field lengths hold for command-line input as well.
 */
#include "presenters/dialogs/DialogForm.h"

#include <algorithm>
#include <utility>

namespace azodiva {

namespace {

// Only blanks at the end are dropped, so "Rate  " matches "Rate" but " Rate" does not.
std::string_view trimmedLabel(std::string_view label) {
    while (!label.empty() && label.back() == ' ')
        label.remove_suffix(1);
    return label;
}

} // namespace

void DialogForm::addField(int id, std::string label, std::string text, int buffer) {
    DialogControl control{id, std::move(label), ControlKind::Field, std::move(text)};
    // The buffer counts one terminating character: a buffer of 16 gives 15 characters, and 0 or 1
    // leaves the field unlimited.
    control.maxChars = buffer > 1 ? buffer - 1 : 0;
    m_controls.push_back(std::move(control));
}

void DialogForm::addOutput(int id, std::string label, std::string text) {
    m_controls.push_back({id, std::move(label), ControlKind::Output, std::move(text)});
}

void DialogForm::addCheckBox(int id, std::string label, bool checked) {
    DialogControl control{id, std::move(label), ControlKind::CheckBox};
    control.checked = checked;
    m_controls.push_back(std::move(control));
}

void DialogForm::addRadioButton(int id, std::string label, int group, bool checked) {
    DialogControl control{id, std::move(label), ControlKind::RadioButton};
    control.group = group;
    // The button is appended first so that setChecked can find it and clear the rest of its group.
    m_controls.push_back(std::move(control));
    if (checked)
        setChecked(id, true);
}

void DialogForm::addList(int id, std::string label, std::vector<std::string> entries,
                         std::string chosen) {
    DialogControl control{id, std::move(label), ControlKind::List, std::move(chosen)};
    control.entries = std::move(entries);
    m_controls.push_back(std::move(control));
}

const DialogControl* DialogForm::find(int id) const {
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [id](const DialogControl& c) { return c.id == id; });
    return found == m_controls.end() ? nullptr : &*found;
}

const DialogControl* DialogForm::find(std::string_view label) const {
    label = trimmedLabel(label);
    const auto found =
        std::find_if(m_controls.begin(), m_controls.end(),
                     [label](const DialogControl& c) { return trimmedLabel(c.label) == label; });
    return found == m_controls.end() ? nullptr : &*found;
}

DialogControl* DialogForm::findMutable(int id) {
    // Reuses the const search and casts away the const that the shared lookup added.
    return const_cast<DialogControl*>(std::as_const(*this).find(id));
}

const std::string& DialogForm::text(int id) const {
    // A static empty string keeps the returned reference valid for an id the form lacks.
    static const std::string kNone;
    const DialogControl* control = find(id);
    return control ? control->text : kNone;
}

bool DialogForm::checked(int id) const {
    const DialogControl* control = find(id);
    return control && control->checked;
}

void DialogForm::setText(int id, std::string text) {
    if (DialogControl* control = findMutable(id))
        control->text = std::move(text);
}

void DialogForm::setChecked(int id, bool checked) {
    DialogControl* control = findMutable(id);
    if (!control)
        return;
    // Only checking clears the group; unchecking a radio button leaves its neighbours as they are.
    if (checked && control->kind == ControlKind::RadioButton)
        for (DialogControl& other : m_controls)
            if (other.kind == ControlKind::RadioButton && other.group == control->group)
                other.checked = false;
    control->checked = checked;
}

void DialogForm::setEnabled(int id, bool enabled) {
    if (DialogControl* control = findMutable(id))
        control->enabled = enabled;
}

void DialogForm::setUpDown(int id, int min, int max) {
    if (DialogControl* control = findMutable(id))
        control->upDown = DialogControl::UpDown{min, max};
}

DialogForm::SetResult DialogForm::set(std::string_view label, std::string_view value) {
    const DialogControl* control = find(label);
    const std::string name(trimmedLabel(label));
    if (!control)
        return {kNoField, "the dialog has no control \"" + name + "\""};
    // Outputs and disabled controls are refused, since a user could not type into them.
    if (control->kind == ControlKind::Output || !control->enabled)
        return {kNoField, "\"" + name + "\" cannot be changed"};
    switch (control->kind) {
    case ControlKind::Field:
        // The field takes what fits, as typing into it would.
        setText(control->id,
                std::string(control->maxChars > 0
                                ? value.substr(0, static_cast<std::size_t>(control->maxChars))
                                : value));
        break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        // Only the exact words on and off are taken; "On" or "1" is refused.
        if (value != "on" && value != "off")
            return {kNoField, "\"" + name + "\" takes on or off"};
        setChecked(control->id, value == "on");
        break;
    case ControlKind::List:
        // The value must equal an entry's text exactly, and the list keeps its chosen entry as
        // that text.
        if (std::find(control->entries.begin(), control->entries.end(), value) ==
            control->entries.end())
            return {kNoField, "\"" + name + "\" has no entry \"" + std::string(value) + "\""};
        setText(control->id, std::string(value));
        break;
    case ControlKind::Output:
        break;
    }
    // Success is the control's id with an empty problem.
    return {control->id, {}};
}

} // namespace azodiva
