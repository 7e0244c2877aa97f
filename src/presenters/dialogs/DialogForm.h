#pragma once

#include "calculators/FieldValidation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

enum class ControlKind { Field, Output, CheckBox, RadioButton, List };

/// One control of a dialog as its presenter holds it. The label is the text the dialog shows
/// beside it (or on it), the name by which the command line sets it, and its accessible name.
struct DialogControl {
    int id = kNoField;
    std::string label{};
    ControlKind kind = ControlKind::Field;
    std::string text{}; ///< a field's or an output's text; the chosen entry of a list
    bool checked = false;
    bool enabled = true;
    int maxChars = 0; ///< characters a field takes; 0 for any number
    int group = 0;    ///< radio buttons of one group exclude each other
    std::vector<std::string> entries{};
    /// A field with an up-down control: the whole numbers its arrows step through.
    struct UpDown {
        int min = 0;
        int max = 0;
    };
    std::optional<UpDown> upDown{};
};

/// The controls of one dialog and their values: what the Qt dialog shows and what the presenter
/// reads when a button is pressed.
class DialogForm {
public:
    /// A field that reads at most `buffer - 1` characters (the check tables' buffer size).
    void addField(int id, std::string label, std::string text, int buffer = 0);
    void addOutput(int id, std::string label, std::string text = {});
    void addCheckBox(int id, std::string label, bool checked);
    void addRadioButton(int id, std::string label, int group, bool checked);
    void addList(int id, std::string label, std::vector<std::string> entries, std::string chosen);

    const std::vector<DialogControl>& controls() const { return m_controls; }
    /// The control with this id or this label (trailing blanks of the label do not count);
    /// null when there is none.
    const DialogControl* find(int id) const;
    const DialogControl* find(std::string_view label) const;

    /// A control's text, check state; empty and false for an id the form lacks.
    const std::string& text(int id) const;
    bool checked(int id) const;

    void setText(int id, std::string text);
    /// Checking a radio button clears the others of its group.
    void setChecked(int id, bool checked);
    void setEnabled(int id, bool enabled);
    /// Gives field `id` an up-down control over `min`..`max`.
    void setUpDown(int id, int min, int max);

    /// What the user does to the control labelled `label`: types `value` into a field, turns a
    /// check box or radio button "on" or "off", chooses a list's entry by its text. Gives the
    /// control's id, or the reason the value was refused (no such control, a read-only or
    /// disabled one, a value that does not fit).
    struct SetResult {
        int id = kNoField;
        std::string problem;
    };
    SetResult set(std::string_view label, std::string_view value);

private:
    DialogControl* findMutable(int id);

    std::vector<DialogControl> m_controls;
};

} // namespace azodiva
