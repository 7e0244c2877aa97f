/*
 * Tests the label-driven dialog form and the button presenter built on it. sampleForm builds one
 * control of each kind, and set() is driven by the visible labels: it returns the id it changed,
 * or kNoField with a problem text that names the label. A small DialogPresenter subclass checks
 * that only an accepted, unrefused press closes the dialog, and that a press's outputs are written
 * back into the form.
 */
#include "presenters/dialogs/DialogForm.h"

#include "presenters/dialogs/DialogPresenter.h"
#include "text/NumberText.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

// Builds a fresh form on each call so every case starts from the same controls. Field 1 has a
// buffer of 6, which keeps five characters. Field 7 has a zero buffer and is disabled, so it can
// take nothing.
DialogForm sampleForm() {
    DialogForm form;
    form.addField(1, "Amount ", "0.0", 6);
    form.addOutput(2, "Payment");
    form.addCheckBox(3, "Include points", false);
    // Both radio buttons are in group 1, and Daily starts selected.
    form.addRadioButton(4, "Daily", 1, true);
    form.addRadioButton(5, "Monthly", 1, false);
    form.addList(6, "Account", {"No Selection", "Checking"}, "No Selection");
    form.addField(7, "count", "", 0);
    form.setEnabled(7, false);
    return form;
}

TEST(DialogForm, SetsControlsByTheirLabelsAsTheUserWould) {
    DialogForm form = sampleForm();
    // A trailing blank of the label does not count; the field takes what fits its buffer.
    EXPECT_EQ(form.set("Amount", "1234567").id, 1);
    EXPECT_EQ(form.text(1), "12345");
    EXPECT_EQ(form.set("Include points", "on").id, 3);
    EXPECT_TRUE(form.checked(3));
    // A radio button clears the others of its group.
    EXPECT_EQ(form.set("Monthly", "on").id, 5);
    EXPECT_TRUE(form.checked(5));
    EXPECT_FALSE(form.checked(4));
    EXPECT_EQ(form.set("Account", "Checking").id, 6);
    EXPECT_EQ(form.text(6), "Checking");
}

TEST(DialogForm, RefusesWhatTheDialogWouldNotTake) {
    // Each case is a value set() must refuse: an unknown label, an output, a disabled field, a
    // checkbox given "1" rather than "on", and a list entry that does not exist.
    const struct {
        const char* label;
        const char* value;
    } cases[] = {{"Principal", "1"},
                 {"Payment", "1"},
                 {"count", "3"},
                 {"Include points", "1"},
                 {"Account", "Savings"}};
    for (const auto& c : cases) {
        // A new form per case, so an earlier refusal cannot leave state behind for the next one.
        DialogForm form = sampleForm();
        const DialogForm::SetResult result = form.set(c.label, c.value);
        EXPECT_EQ(result.id, kNoField) << c.label;
        // The refusal text must mention the label exactly as it was given.
        EXPECT_NE(result.problem.find(c.label), std::string::npos) << result.problem;
    }
}

// A minimal presenter with one input, one output and one button for each of the three roles.
class TwoButtonDialog : public DialogPresenter {
public:
    TwoButtonDialog() : DialogPresenter("Two", 7) {
        editForm().addField(1, "Value", "");
        editForm().addOutput(2, "Twice");
        addButton(1, "OK", ButtonRole::Accept);
        addButton(2, "Cancel", ButtonRole::Reject);
        addButton(3, "Calculate", ButtonRole::Action);
    }
    int presses = 0;

private:
    // Called for the presses that reach the dialog's work, and counting them shows Cancel never
    // does. A value of zero or less, including the empty starting text, returns a rejected result
    // that points at field 1. Otherwise output 2 gets twice the value.
    DialogOutcome pressed(const DialogButton&) override {
        ++presses;
        const int value = readIntegerText(form().text(1));
        if (value <= 0)
            return show(
                CalculatorResult::rejected({"Too small", "VALUE ERROR", MessageIcon::Error, 1}));
        return show({std::nullopt, {{2, "Twice", std::to_string(2 * value)}}});
    }
};

TEST(DialogPresenter, PressesCloseOnlyWhenAcceptedAndShowTheirOutputs) {
    TwoButtonDialog dialog;
    // The first OK comes while Value is still empty, so it is refused, stays open and carries one
    // message for field 1.
    DialogOutcome outcome = dialog.press(*dialog.findButton("OK"));
    EXPECT_TRUE(outcome.refused);
    EXPECT_FALSE(outcome.closes);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_EQ(outcome.messages[0].field, 1);

    dialog.set("Value", "4");
    outcome = dialog.press(*dialog.findButton("Calculate"));
    EXPECT_FALSE(outcome.closes);
    EXPECT_EQ(dialog.form().text(2), "8");
    // With Value at 4, OK passes the check and closes.
    EXPECT_TRUE(dialog.press(*dialog.findButton("OK")).closes);

    // Cancel closes without doing the dialog's work.
    EXPECT_TRUE(dialog.press(*dialog.findButton("Cancel")).closes);
    // Three presses reached pressed (OK, Calculate, OK), and Cancel was not one of them.
    EXPECT_EQ(dialog.presses, 3);
    // An unknown button label gives a null pointer rather than a button.
    EXPECT_EQ(dialog.findButton("Print"), nullptr);
}

} // namespace
} // namespace azodiva
