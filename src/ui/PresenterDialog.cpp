/*
 * Builds a Qt dialog from a presenter's form and keeps the two in step. The constructor makes one
 * widget per control, splits them into an entry column and an optional result column, adds a row
 * of push buttons, and fills everything through showForm. Widget signals hand user edits to the
 * presenter with set, then ask it for an outcome through leave, stepped or press. apply shows the
 * form again, emits table requests and shows each message. The m_showing flag is raised only
 * inside showForm, so the signals its refill fires never reach the presenter as edits.
 */
#include "ui/PresenterDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace azodiva {

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

/// A form whose labels line up on the right, beside their fields.
QFormLayout* newForm() {
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return form;
}

/// Characters a field shows without scrolling.
constexpr int kFieldWidthChars = 16;

} // namespace

PresenterDialog::PresenterDialog(std::unique_ptr<DialogPresenter> presenter, Prompter& prompter,
                                 QWidget* parent)
    : QDialog(parent), m_presenter(std::move(presenter)), m_prompter(prompter) {
    setWindowTitle(qt(m_presenter->caption()));
    QFormLayout* entries = newForm();
    QFormLayout* results = newForm();
    for (const DialogControl& control : m_presenter->form().controls()) {
        QWidget* widget = makeWidget(control);
        widget->setAccessibleName(qt(control.label));
        m_widgets[control.id] = widget;
        // Output controls go to the results form and every other kind to the entries. Check boxes
        // and radio buttons carry their own text, so they take a row without a separate label.
        QFormLayout* form = control.kind == ControlKind::Output ? results : entries;
        if (control.kind == ControlKind::CheckBox || control.kind == ControlKind::RadioButton)
            form->addRow(widget);
        else
            form->addRow(qt(control.label), widget);
    }
    // The entries take three parts of the width to the results' two. The rule and its spacing
    // appear only when at least one result row exists.
    auto* columns = new QHBoxLayout;
    columns->addLayout(entries, 3);
    if (results->rowCount() > 0) {
        auto* rule = new QFrame(this);
        rule->setFrameShape(QFrame::VLine);
        rule->setFrameShadow(QFrame::Sunken);
        columns->addSpacing(8);
        columns->addWidget(rule);
        columns->addSpacing(8);
        columns->addLayout(results, 2);
    } else {
        // A dialog without results owns no right-hand column.
        delete results;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    // The stretch sits between the forms and the buttons, so extra height goes there when the
    // dialog grows.
    layout->addStretch(1);
    buildButtons(layout);
    // The widgets start blank, so the form's values, check states and enabling are copied into
    // them at construction.
    showForm();
}

// The presenter is a member, so it is destroyed before the QDialog base deletes the child widgets.
// That is why the connections are cut here first.
PresenterDialog::~PresenterDialog() {
    // Closing the windows over this one moves the focus back into its fields, whose signals must
    // no longer reach the presenter that goes first.
    for (const auto& [id, widget] : m_widgets)
        widget->disconnect(this);
}

QWidget* PresenterDialog::controlWidget(int id) const {
    const auto found = m_widgets.find(id);
    return found == m_widgets.end() ? nullptr : found->second;
}

QPushButton* PresenterDialog::button(int id) const {
    const auto found = m_buttons.find(id);
    return found == m_buttons.end() ? nullptr : found->second;
}

// The label is trimmed, then looked up among the form's controls before the buttons, so a control
// wins over a button with the same label.
QWidget* PresenterDialog::widget(const QString& label) const {
    const std::string wanted = label.trimmed().toStdString();
    if (const DialogControl* control = m_presenter->form().find(wanted))
        return controlWidget(control->id);
    if (const DialogButton* found = m_presenter->findButton(wanted))
        return button(found->id);
    return nullptr;
}

QWidget* PresenterDialog::makeWidget(const DialogControl& control) {
    const int id = control.id;
    switch (control.kind) {
    case ControlKind::Field:
    case ControlKind::Output: {
        // An up-down control becomes a spin box, output controls included. It reports each new
        // value through stepped rather than leave.
        if (control.upDown) {
            auto* spin = new QSpinBox(this);
            spin->setRange(control.upDown->min, control.upDown->max);
            // The amounts follow a finished entry or a step, not every key typed.
            spin->setKeyboardTracking(false);
            connect(spin, &QSpinBox::valueChanged, this, [this, id](int value) {
                if (m_showing)
                    return;
                m_presenter->set(m_presenter->form().find(id)->label,
                                 QString::number(value).toStdString());
                apply(m_presenter->stepped(id));
            });
            return spin;
        }
        auto* edit = new QLineEdit(this);
        // A maximum length is set only when maxChars is positive; otherwise Qt's own limit stays.
        if (control.maxChars > 0)
            edit->setMaxLength(control.maxChars);
        // The minimum width fits kFieldWidthChars average characters of the dialog's font, which
        // is 16 with the present constant.
        edit->setMinimumWidth(fontMetrics().averageCharWidth() * kFieldWidthChars);
        if (control.kind == ControlKind::Output) {
            // A result reads like a field but shows that it is not one to type into.
            edit->setReadOnly(true);
            // The base colour is swapped for the window colour. Output fields connect no signals,
            // so they never write to the presenter.
            QPalette shaded = edit->palette();
            shaded.setColor(QPalette::Base, shaded.color(QPalette::Window));
            edit->setPalette(shaded);
            return edit;
        }
        // Any change the dialog did not show itself is the user's (typed, or filled in by a
        // hand-over).
        connect(edit, &QLineEdit::textChanged, this, [this, id](const QString& text) {
            if (!m_showing)
                m_presenter->set(m_presenter->form().find(id)->label, text.toStdString());
        });
        // textChanged only stores the text. The presenter's leave runs once, when editing
        // finishes, and its outcome is applied.
        connect(edit, &QLineEdit::editingFinished, this, [this, id] {
            if (!m_showing)
                apply(m_presenter->leave(id));
        });
        return edit;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(qt(control.label), this);
        // A check box passes "on" or "off" to edited, which stores the value and then leaves the
        // control.
        connect(box, &QCheckBox::toggled, this,
                [this, id](bool on) { edited(id, on ? "on" : "off"); });
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(qt(control.label), this);
        // The presenter clears the others of the group; a click never clears a radio button.
        radio->setAutoExclusive(false);
        connect(radio, &QRadioButton::clicked, this, [this, id] { edited(id, "on"); });
        return radio;
    }
    case ControlKind::List: {
        auto* list = new QComboBox(this);
        for (const std::string& entry : control.entries)
            list->addItem(qt(entry));
        // A change of current text reaches edited whether the user or showForm made it; the
        // m_showing check there drops the second kind.
        connect(list, &QComboBox::currentTextChanged, this,
                [this, id](const QString& text) { edited(id, text); });
        return list;
    }
    }
    return nullptr;
}

void PresenterDialog::buildButtons(QBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (const DialogButton& button : m_presenter->buttons()) {
        auto* push = new QPushButton(qt(button.label), this);
        push->setAccessibleName(qt(button.label));
        // Enter in a field presses only the button the presenter names as the default.
        push->setAutoDefault(false);
        push->setDefault(button.isDefault);
        m_buttons[button.id] = push;
        connect(push, &QPushButton::clicked, this, [this, id = button.id] { pressButton(id); });
        row->addWidget(push);
    }
    // The Help button exists only for a positive help context, and it emits that context without
    // asking the presenter.
    if (const int context = m_presenter->helpContext(); context > 0) {
        auto* help = new QPushButton("Help", this);
        help->setAccessibleName("Help");
        help->setAutoDefault(false);
        connect(help, &QPushButton::clicked, this,
                [this, context] { emit helpRequested(context); });
        row->addWidget(help);
    }
    layout->addLayout(row);
}

void PresenterDialog::edited(int id, const QString& value) {
    if (m_showing)
        return;
    // The control is found by id but stored under its label, because set takes the label.
    m_presenter->set(m_presenter->form().find(id)->label, value.toStdString());
    apply(m_presenter->leave(id));
}

// A press goes through only for a button the presenter currently has enabled. An unknown id or a
// disabled button does nothing.
void PresenterDialog::pressButton(int id) {
    for (const DialogButton& button : m_presenter->buttons())
        if (button.id == id && button.enabled)
            press(button);
}

void PresenterDialog::press(const DialogButton& button) {
    const DialogOutcome outcome = m_presenter->press(button);
    apply(outcome);
    // apply runs first, so the form and the messages are shown even when the press closes the
    // dialog. m_closing makes the reject() that follows close directly instead of pressing the
    // Reject button a second time. A button of any other role accepts.
    if (outcome.closes) {
        m_closing = true;
        if (button.role == ButtonRole::Reject)
            reject();
        else
            accept();
    }
    // The next dialog opens once this one is out of the way.
    if (!outcome.opens.empty())
        emit openRequested(qt(outcome.opens));
}

// Unless the presenter has already closed the dialog, the first Reject button is pressed and its
// outcome decides. The dialog stays open when that outcome does not close. With no Reject button,
// or once m_closing is set, the plain QDialog rejection runs.
void PresenterDialog::reject() {
    if (!m_closing)
        for (const DialogButton& button : m_presenter->buttons())
            if (button.role == ButtonRole::Reject) {
                press(button);
                return;
            }
    QDialog::reject();
}

// The form is refreshed before the messages, so the focus lands on widgets that already show the
// presenter's values. With several messages, each is shown in turn and the last named control
// keeps the focus.
void PresenterDialog::apply(const DialogOutcome& outcome) {
    showForm();
    if (!outcome.table.empty()) {
        QStringList rows;
        for (const std::string& row : outcome.table)
            rows << qt(row);
        emit tableRequested(rows);
    }
    for (const FieldError& message : outcome.messages) {
        showFieldError(m_prompter, message);
        // A message whose field has no widget is still shown, and the focus stays where it was.
        if (QWidget* widget = controlWidget(message.field)) {
            widget->setFocus();
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                edit->selectAll();
        }
    }
}

void PresenterDialog::showForm() {
    m_showing = true;
    for (const DialogControl& control : m_presenter->form().controls()) {
        QWidget* widget = controlWidget(control.id);
        widget->setEnabled(control.enabled);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // Writing only changed text keeps the cursor and selection of a field that already
            // shows the right value.
            if (edit->text() != qt(control.text))
                edit->setText(qt(control.text));
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            // The text is read as a number and cut to an int, so "12.7" shows 12. Text that is not
            // a number gives 0, which the spin box then holds within its range.
            spin->setValue(static_cast<int>(qt(control.text).trimmed().toDouble()));
        } else if (auto* box = qobject_cast<QAbstractButton*>(widget)) {
            // QAbstractButton covers both check boxes and radio buttons, so radio exclusivity
            // comes entirely from the checked flags the presenter keeps.
            box->setChecked(control.checked);
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            list->setCurrentText(qt(control.text));
        }
    }
    // The push buttons follow the presenter's enabled flags too, and pressButton checks those
    // flags again at click time.
    for (const DialogButton& button : m_presenter->buttons())
        m_buttons[button.id]->setEnabled(button.enabled);
    m_showing = false;
}

} // namespace azodiva
