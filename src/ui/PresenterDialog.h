#pragma once

#include "platform/Prompter.h"
#include "presenters/dialogs/DialogPresenter.h"

#include <QDialog>
#include <QStringList>
#include <map>
#include <memory>

class QBoxLayout;
class QPushButton;

namespace azodiva {

/// The thin Qt dialog over a presenter: one widget per control of its form (the entries on the
/// left, the results on the right), labelled and accessible by the control's label, one push
/// button per button in the presenter's order and Help at the help context. Every edit goes to
/// the presenter; after each press, each field left and each step of an up-down control it shows
/// the form again, shows the messages through the prompter and puts the focus back on the
/// control a message names. Escape and the close button press the presenter's Reject button,
/// which may refuse to close.
class PresenterDialog : public QDialog {
    Q_OBJECT
public:
    PresenterDialog(std::unique_ptr<DialogPresenter> presenter, Prompter& prompter,
                    QWidget* parent);
    ~PresenterDialog() override;

    DialogPresenter& presenter() { return *m_presenter; }
    /// The widget of control `id`; null when the form has none.
    QWidget* controlWidget(int id) const;
    /// The push button of button `id`; null when there is none.
    QPushButton* button(int id) const;
    /// The widget of the control or button labelled `label` (trailing blanks do not count);
    /// null when there is none.
    QWidget* widget(const QString& label) const;
    /// Presses the presenter's button `id`, as its push button does.
    void pressButton(int id);
    /// Shows the form's values, check states and enabling in the widgets (after the presenter
    /// was changed from outside, as a hand-over does).
    void showForm();
    /// Escape and the close button: the presenter's Reject button, when it has one.
    void reject() override;

signals:
    void helpRequested(int context);
    /// A press asks for another dialog (by its caption) to open next.
    void openRequested(const QString& caption);
    /// A press gave a table to show: tab-separated rows, titles first.
    void tableRequested(const QStringList& rows);

private:
    QWidget* makeWidget(const DialogControl& control);
    void buildButtons(QBoxLayout* layout);
    /// The user changed control `id`: the presenter takes the new value, and the focus leaves.
    void edited(int id, const QString& value);
    void press(const DialogButton& button);
    void apply(const DialogOutcome& outcome);

    std::unique_ptr<DialogPresenter> m_presenter;
    Prompter& m_prompter;
    std::map<int, QWidget*> m_widgets;
    std::map<int, QPushButton*> m_buttons;
    bool m_showing = false;
    /// Set once the presenter let the dialog close, so that closing does not press again.
    bool m_closing = false;
};

} // namespace azodiva
