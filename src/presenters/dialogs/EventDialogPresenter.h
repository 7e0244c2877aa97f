#pragma once

#include "presenters/EventDialog.h"
#include "presenters/FundamentalsDialog.h"
#include "presenters/dialogs/DialogPresenter.h"
#include "presenters/dialogs/DialogRegistry.h"

#include <memory>

namespace azodiva {

/// An event dialog ("Initial Values", "Withdrawal", "Mortgage", ...) as a dialog presenter: its
/// controls in the form under their labels (the control's place in the dialog is its id, as in
/// the dialog's refusals), OK accepting and every other button handed to the dialog, whose Cancel
/// puts the plan back and may be refused.
class EventDialogPresenter : public DialogPresenter {
public:
    explicit EventDialogPresenter(std::unique_ptr<EventDialog> dialog);

    EventDialog& dialog() { return *m_dialog; }
    /// A changed control goes to the dialog at once: a check box writes the record, a list
    /// chooses its account; the form then shows what the dialog holds.
    DialogOutcome leave(int id) override;
    /// "Account Rate" over "Fundamentals", on the account its list has chosen.
    std::unique_ptr<DialogPresenter> openOver(std::string_view caption) override;

private:
    DialogOutcome pressed(const DialogButton& button) override;
    DialogOutcome rejected() override;
    DialogOutcome pressDialog(const std::string& button);
    /// The form's texts and choices into the dialog, as they stand before a press.
    void storeForm();
    /// The dialog's texts, boxes, choices and enabled states into the form.
    void showDialog();

    std::unique_ptr<EventDialog> m_dialog;
};

/// "Account Rate": the current rate of the account a Fundamentals dialog has chosen.
class AccountRatePresenter : public DialogPresenter {
public:
    enum Control { Account = 1, Rate = 2 };
    enum Button { Ok = 1, Cancel = 2 };
    AccountRatePresenter(FundamentalsDialog& fundamentals, int position);

private:
    DialogOutcome pressed(const DialogButton& button) override;

    FundamentalsDialog& m_fundamentals;
    int m_position;
};

/// "Add Event": a button for each kind of event, which opens that event's dialog.
class AddEventPresenter : public DialogPresenter {
public:
    enum Button { Ok = 1 };
    AddEventPresenter();

private:
    DialogOutcome pressed(const DialogButton& button) override;
};

/// Registers "Initial Values", "Add Event" and the event dialogs by their captions: without an
/// event they add a new one, with one they edit it.
void registerEventDialogs(DialogRegistry& registry);

} // namespace azodiva
