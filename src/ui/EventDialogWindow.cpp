/*
 * Turns an EventDialog presenter's list of controls into a Qt dialog and moves values between the
 * widgets and the presenter. Every control becomes a line edit, combo box, check box or push
 * button, kept in m_widgets under its untrimmed label. A button press stores the widgets into the
 * presenter, lets the presenter act, and then shows the presenter's state again; check-box clicks
 * go to the presenter at once. Escape, the close button and window closing are all routed through
 * "Cancel", so the presenter decides whether the dialog may end; m_finished records that it did.
 */
#include "ui/EventDialogWindow.h"

#include "presenters/FundamentalsDialog.h"
#include "presenters/MortgageDialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace azodiva {

namespace {

/// The windows that buttons of the event dialogs ask for, and the buttons that ask for them.
const std::map<std::string_view, std::string_view> kToolButtons = {
    {"Press to change selected account's rate", FundamentalsDialog::kAccountRate},
    {"Schedule", MortgageDialog::kSchedule},
    {"Do Refinancing Analysis", MortgageDialog::kRefinancing},
    {"Do Accelerated Payment Analysis", MortgageDialog::kAccelerated},
};

// Labels are shown and looked up trimmed, while m_widgets keys keep the label exactly as the
// presenter gives it.
QString labelText(const std::string& label) {
    return QString::fromStdString(label).trimmed();
}

} // namespace

// build must create every widget before showPresenter casts and fills them.
EventDialogWindow::EventDialogWindow(std::unique_ptr<EventDialog> presenter, Prompter& prompter,
                                     Tools tools, QWidget* parent)
    : QDialog(parent), m_presenter(std::move(presenter)), m_prompter(prompter),
      m_tools(std::move(tools)) {
    setWindowTitle(QString::fromStdString(std::string(m_presenter->caption())));
    build();
    showPresenter();
}

// Compares trimmed labels one by one in the map's key order; returns null when no control has that
// label.
QWidget* EventDialogWindow::widget(const QString& label) const {
    for (const auto& [name, widget] : m_widgets)
        if (labelText(name) == label)
            return widget;
    return nullptr;
}

bool EventDialogWindow::toolAvailable(std::string_view window) const {
    // Both functions must be set, and available is checked first so open is never called for a
    // window it refuses.
    return m_tools.available && m_tools.open && m_tools.available(window);
}

void EventDialogWindow::build() {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    auto* checks = new QVBoxLayout;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Rows are added in the presenter's order, which sets the tab order.
    for (const EventControl& control : m_presenter->controls()) {
        const QString text = labelText(control.label);
        QWidget* widget = nullptr;
        switch (control.kind) {
        case EventControlKind::Edit:
        case EventControlKind::ReadOnly: {
            auto* edit = new QLineEdit(this);
            // ReadOnly controls are line edits too; storeWidgets never copies them back to the
            // presenter.
            edit->setReadOnly(control.kind == EventControlKind::ReadOnly);
            edit->setMinimumWidth(160);
            form->addRow(text, edit);
            widget = edit;
            break;
        }
        case EventControlKind::List: {
            auto* list = new QComboBox(this);
            // The presenter must return a list for every List control; its entries fill the combo
            // box once, at build time.
            for (const std::string& entry : m_presenter->list(control.label)->entries())
                list->addItem(QString::fromStdString(entry));
            list->setMinimumWidth(160);
            form->addRow(text, list);
            widget = list;
            break;
        }
        case EventControlKind::CheckBox: {
            auto* box = new QCheckBox(text, this);
            // A click is stored in the presenter at once and every widget is shown again from the
            // presenter.
            connect(box, &QCheckBox::clicked, this, [this, label = control.label](bool on) {
                m_presenter->setChecked(label, on);
                showPresenter();
            });
            checks->addWidget(box);
            widget = box;
            break;
        }
        case EventControlKind::Button: {
            auto* button = new QPushButton(text, this);
            // With auto-default off, Return does not press whichever button has focus; only OK is
            // the default button.
            button->setAutoDefault(false);
            if (control.label == "OK")
                button->setDefault(true);
            connect(button, &QPushButton::clicked, this,
                    [this, label = control.label] { press(label); });
            buttons->addWidget(button);
            widget = button;
            break;
        }
        }
        widget->setAccessibleName(text);
        m_widgets[control.label] = widget;
    }
    buttons->addStretch(1);
    layout->addLayout(form);
    if (checks->count() > 0)
        layout->addLayout(checks);
    else
        delete checks;
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

void EventDialogWindow::storeWidgets() {
    for (const EventControl& control : m_presenter->controls()) {
        QWidget* widget = m_widgets[control.label];
        // Disabled edits are not copied, so the presenter keeps its own text for them; check boxes
        // need nothing here because clicks already stored them.
        if (control.kind == EventControlKind::Edit && m_presenter->enabled(control.label))
            m_presenter->setText(control.label,
                                 static_cast<QLineEdit*>(widget)->text().toStdString());
        else if (control.kind == EventControlKind::List)
            m_presenter->list(control.label)
                ->choose(static_cast<QComboBox*>(widget)->currentIndex());
    }
}

void EventDialogWindow::showPresenter() {
    for (const EventControl& control : m_presenter->controls()) {
        QWidget* widget = m_widgets[control.label];
        bool on = m_presenter->enabled(control.label);
        switch (control.kind) {
        case EventControlKind::Edit:
        case EventControlKind::ReadOnly:
            static_cast<QLineEdit*>(widget)->setText(
                QString::fromStdString(m_presenter->text(control.label)));
            break;
        case EventControlKind::List:
            static_cast<QComboBox*>(widget)->setCurrentIndex(
                m_presenter->list(control.label)->selected());
            break;
        case EventControlKind::CheckBox:
            static_cast<QCheckBox*>(widget)->setChecked(m_presenter->checked(control.label));
            break;
        case EventControlKind::Button:
            // Tool buttons are also grayed when the window they ask for cannot be opened.
            if (const auto tool = kToolButtons.find(control.label); tool != kToolButtons.end())
                on = on && toolAvailable(tool->second);
            break;
        }
        widget->setEnabled(on);
    }
}

void EventDialogWindow::press(const std::string& button) {
    // Help is answered without storing the widgets or asking the presenter.
    if (button == "Help") {
        emit helpRequested(m_presenter->helpContext());
        return;
    }
    // Remembered before the press so the focus can return to it when a refusal names no field.
    QWidget* focused = focusWidget();
    // Widgets go into the presenter first, the presenter acts, and the widgets then show its
    // result, even after a refusal.
    storeWidgets();
    const PressResult result = m_presenter->press(button);
    showPresenter();
    if (result.error) {
        showFieldError(m_prompter, *result.error);
        const auto& controls = m_presenter->controls();
        const int field = result.error->field;
        // A field index outside the controls keeps the focus on the widget that had it.
        if (field >= 0 && field < static_cast<int>(controls.size()))
            focused = m_widgets[controls[static_cast<std::size_t>(field)].label];
        if (focused)
            focused->setFocus();
        return;
    }
    if (!result.opens.empty() && toolAvailable(result.opens))
        m_tools.open(result.opens, *m_presenter);
    if (result.closed) {
        // m_finished is set before done(), so a later reject or close goes straight to QDialog
        // instead of pressing Cancel again.
        m_accepted = result.accepted;
        m_finished = true;
        done(result.accepted ? QDialog::Accepted : QDialog::Rejected);
        emit finishedEditing(result.accepted);
    }
}

void EventDialogWindow::reject() {
    // Once finished, reject is QDialog's own; before that it is a Cancel press that may leave the
    // dialog open.
    if (m_finished) {
        QDialog::reject();
        return;
    }
    // Escape and the close button are Cancel, which the presenter may refuse.
    press("Cancel");
}

void EventDialogWindow::closeEvent(QCloseEvent* event) {
    // If the presenter refuses Cancel, m_finished stays false and the close is ignored, keeping
    // the window open.
    if (!m_finished) {
        press("Cancel");
        if (!m_finished) {
            event->ignore();
            return;
        }
    }
    QDialog::closeEvent(event);
}

} // namespace azodiva
