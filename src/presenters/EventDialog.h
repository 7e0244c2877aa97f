#pragma once

#include "calculators/FieldValidation.h"
#include "model/Scenario.h"
#include "presenters/AccountPickList.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

/// The kinds of control a dialog presenter knows by label.
enum class EventControlKind { Edit, ReadOnly, CheckBox, List, Button };

struct EventControl {
    std::string label;
    EventControlKind kind;
};

/// What pressing a button did: the refusal to show (the dialog stays open), whether the dialog
/// closed and whether it was accepted, and the window the button asks to open beside it.
struct PressResult {
    std::optional<FieldError> error;
    bool closed = false;
    bool accepted = false;
    std::string_view opens;

    static PressResult refused(FieldError error) { return {std::move(error), false, false, {}}; }
    static PressResult stays() { return {}; }
    static PressResult ok() { return {std::nullopt, true, true, {}}; }
    static PressResult cancelled() { return {std::nullopt, true, false, {}}; }
    static PressResult opening(std::string_view window) {
        return {std::nullopt, false, false, window};
    }
};

/// The logic of one dialog that edits the plan, addressed by its controls' labels so that the Qt
/// dialog and the command-line tool drive it alike: edit texts, check boxes, account lists and
/// buttons. Edit texts are read only when a button is pressed; check boxes write their flag at
/// once.
class EventDialog {
public:
    virtual ~EventDialog() = default;

    virtual std::string_view caption() const = 0;
    virtual int helpContext() const = 0;
    /// The controls in tab order (top to bottom), buttons last.
    const std::vector<EventControl>& controls() const { return m_controls; }
    const EventControl* control(std::string_view label) const;

    std::string text(std::string_view label) const;
    /// False for a label that is no edit field of this dialog.
    bool setText(std::string_view label, std::string text);
    bool checked(std::string_view label) const;
    /// False for a label that is no check box of this dialog.
    bool setChecked(std::string_view label, bool on);
    AccountPickList* list(std::string_view label);
    bool enabled(std::string_view label) const;

    /// Presses a button: "OK", "Cancel", "Calculate", ... An unknown or disabled button does
    /// nothing.
    PressResult press(std::string_view button);

protected:
    struct CheckBox {
        std::string label;
        bool (*get)(const Event&);
        void (*set)(Event&, bool);
    };

    void addEdit(std::string label, std::string text,
                 EventControlKind kind = EventControlKind::Edit);
    void addCheckBox(CheckBox box);
    void addList(std::string label, std::unique_ptr<AccountPickList> list);
    void addButton(std::string label);
    void setEnabled(std::string_view label, bool on);
    void setShown(std::string_view label, std::string text);

    /// Check-box state lives in the record; the base knows no record.
    virtual bool checkedState(const CheckBox& box) const = 0;
    virtual void toggle(const CheckBox& box, bool on) = 0;
    virtual PressResult pressButton(std::string_view button) = 0;

    /// The control index of a label, for the focus after a refusal.
    int fieldIndex(std::string_view label) const;

private:
    std::vector<EventControl> m_controls;
    std::map<std::string, std::string, std::less<>> m_texts;
    std::vector<CheckBox> m_checkBoxes;
    std::map<std::string, std::unique_ptr<AccountPickList>, std::less<>> m_lists;
    std::vector<std::string> m_disabled;
};

} // namespace azodiva
