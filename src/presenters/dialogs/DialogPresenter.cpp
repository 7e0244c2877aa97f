/*
 * Implements the shared presenter behaviour: button lookup by label, and a press path that routes
 * Reject to rejected and every other role to the subclass's pressed. show copies a calculator's
 * outputs into the form, and DialogOutcome::of turns a CalculatorResult into an outcome. leave,
 * stepped and openOver do nothing unless a subclass overrides them.
 */
#include "presenters/dialogs/DialogPresenter.h"

#include <algorithm>
#include <utility>

namespace azodiva {

DialogOutcome DialogOutcome::of(const CalculatorResult& result) {
    DialogOutcome outcome;
    outcome.outputs = result.outputs;
    // An error becomes the shown message and marks the press refused, which keeps an Accept from
    // closing.
    if (result.error) {
        outcome.messages.push_back(*result.error);
        outcome.refused = true;
    }
    return outcome;
}

DialogPresenter::DialogPresenter(std::string caption, int helpContext)
    : m_caption(std::move(caption)), m_helpContext(helpContext) {}

const DialogButton* DialogPresenter::findButton(std::string_view label) const {
    const auto found = std::find_if(m_buttons.begin(), m_buttons.end(),
                                    [label](const DialogButton& b) { return b.label == label; });
    return found == m_buttons.end() ? nullptr : &*found;
}

DialogForm::SetResult DialogPresenter::set(std::string_view label, std::string_view value) {
    return m_form.set(label, value);
}

DialogOutcome DialogPresenter::leave(int /*id*/) {
    return {};
}

DialogOutcome DialogPresenter::stepped(int id) {
    // A subclass that overrides only leave reacts the same way to arrow steps.
    return leave(id);
}

std::unique_ptr<DialogPresenter> DialogPresenter::openOver(std::string_view /*caption*/) {
    return nullptr;
}

DialogOutcome DialogPresenter::press(const DialogButton& button) {
    if (button.role == ButtonRole::Reject)
        return rejected();
    DialogOutcome outcome = pressed(button);
    // A refused Accept leaves closes false, so the dialog stays open with its message.
    if (button.role == ButtonRole::Accept && !outcome.refused)
        outcome.closes = true;
    return outcome;
}

DialogOutcome DialogPresenter::rejected() {
    DialogOutcome closed;
    closed.closes = true;
    return closed;
}

void DialogPresenter::setButtonEnabled(int id, bool enabled) {
    for (DialogButton& button : m_buttons)
        if (button.id == id)
            button.enabled = enabled;
}

void DialogPresenter::setDefaultButton(int id) {
    for (DialogButton& button : m_buttons)
        button.isDefault = button.id == id;
}

void DialogPresenter::addButton(int id, std::string label, ButtonRole role, bool enabled) {
    m_buttons.push_back({id, std::move(label), role, enabled});
}

DialogOutcome DialogPresenter::show(const CalculatorResult& result) {
    // The form is updated before the outcome is built, so later reads of the form see the new
    // outputs.
    for (const OutputField& output : result.outputs)
        m_form.setText(output.field, output.text);
    return DialogOutcome::of(result);
}

} // namespace azodiva
