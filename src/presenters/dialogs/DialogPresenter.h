#pragma once

#include "calculators/CalculatorResult.h"
#include "presenters/dialogs/DialogForm.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

/// What pressing a button does to its dialog: Accept ends it keeping what it did (OK), Reject
/// ends it keeping nothing (Cancel), Action leaves it open (Calculate).
enum class ButtonRole { Action, Accept, Reject };

struct DialogButton {
    int id = kNoField;
    std::string label;
    ButtonRole role = ButtonRole::Action;
    bool enabled = true;
    /// Enter in a field presses it.
    bool isDefault = false;
};

/// Which record a dialog opens on, when it opens on one: an event by its slot in the Scenario,
/// an account by its name, a budget 0..4, a life-expectancy table 0..2. Nothing chosen opens
/// the dialog as its command does.
struct DialogTarget {
    std::optional<int> event;
    std::optional<std::string> account;
    std::optional<int> budget;
    std::optional<int> table;
};

/// What a press (or leaving a field) gave: the output fields it changed, as the dialog shows
/// them, the messages it showed, in order (each naming the control that gets the focus back),
/// whether it was refused, and whether the dialog closes.
struct DialogOutcome {
    std::vector<OutputField> outputs;
    std::vector<FieldError> messages;
    bool refused = false;
    bool closes = false;
    /// The caption of a dialog to open next, and the record it opens on.
    std::string opens;
    DialogTarget opensOn{};
    /// A table the press shows in a window of its own: tab-separated rows, titles first.
    std::vector<std::string> table;

    /// A calculator's result: its outputs, and its error as a refusal.
    static DialogOutcome of(const CalculatorResult& result);
};

/// The presenter of one dialog: its caption, help context, controls and buttons, and what each
/// button does. The Qt dialog and the command line's `dialog` both drive it by the dialog's own
/// labels. A presenter shows its outputs in its form as well as giving them in the outcome.
class DialogPresenter {
public:
    DialogPresenter(std::string caption, int helpContext);
    virtual ~DialogPresenter() = default;
    DialogPresenter(const DialogPresenter&) = delete;
    DialogPresenter& operator=(const DialogPresenter&) = delete;

    const std::string& caption() const { return m_caption; }
    /// The help topic of the Help button; 0 for a dialog without one.
    int helpContext() const { return m_helpContext; }
    const DialogForm& form() const { return m_form; }
    const std::vector<DialogButton>& buttons() const { return m_buttons; }
    const DialogButton* findButton(std::string_view label) const;

    /// Changes the control labelled `label` as the user would (DialogForm::set). Gives the
    /// reason when the control or the value does not exist.
    DialogForm::SetResult set(std::string_view label, std::string_view value);
    /// The focus leaves control `id` after its value changed: what the dialog does then.
    virtual DialogOutcome leave(int id);
    /// The up-down control of field `id` stepped its value: by default as if the field was left.
    virtual DialogOutcome stepped(int id);
    /// A dialog that this one opens on top of itself and that works on its state ("Account
    /// Rate" over "Fundamentals"); null when `caption` names none.
    virtual std::unique_ptr<DialogPresenter> openOver(std::string_view caption);
    /// Presses a button: Reject ends the dialog as `rejected` says, the others do the dialog's
    /// work.
    DialogOutcome press(const DialogButton& button);

protected:
    DialogForm& editForm() { return m_form; }
    void addButton(int id, std::string label, ButtonRole role, bool enabled = true);
    void setButtonEnabled(int id, bool enabled);
    void setDefaultButton(int id);
    /// The work of an Accept or Action button. An accepted Accept press closes the dialog.
    virtual DialogOutcome pressed(const DialogButton& button) = 0;
    /// The Reject button: closes keeping nothing, unless the dialog has to undo or refuse.
    virtual DialogOutcome rejected();
    /// Writes the result's outputs into the form and gives the outcome.
    DialogOutcome show(const CalculatorResult& result);

private:
    std::string m_caption;
    int m_helpContext;
    DialogForm m_form;
    std::vector<DialogButton> m_buttons;
};

} // namespace azodiva
