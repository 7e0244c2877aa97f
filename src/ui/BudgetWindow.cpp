/*
 * Builds the Budget dialog entirely from its BudgetDialog presenter. Each form control becomes a
 * check box, combo box or line edit keyed by its id, and each presenter button becomes a push
 * button keyed by its label. The widgets are only a view: before any button press or item click,
 * handOver copies the editable values to the presenter, the presenter acts, and showForm writes
 * its values and item rows back. OK and closing both go through the presenter's accept buttons,
 * and the window closes only when the outcome says so.
 */
#include "ui/BudgetWindow.h"

#include "presenters/ColumnWidths.h"
#include "ui/ViewportResize.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace azodiva {

namespace {

// There is one weight below for each heading here, in the same order, so each column gets its own
// share of the width.
const QStringList kItemColumns{"Name", "Amount", "Monthly", "Inflation Rate", "Yearly", "T"};
// Shares of the list's width, as the dialog always gave them.
const std::vector<int> kItemColumnWeights{86, 53, 40, 60, 53, 14};

/// Amounts and rates right, the two "X" columns centred, the name left.
Qt::Alignment columnAlignment(int column) {
    if (column == 1 || column == 3 || column == 4)
        return Qt::AlignRight | Qt::AlignVCenter;
    return (column == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
}

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

BudgetWindow::BudgetWindow(std::unique_ptr<BudgetDialog> presenter, Prompter& prompter,
                           QWidget* parent)
    : QDialog(parent), m_presenter(std::move(presenter)), m_prompter(prompter),
      m_items(new QTreeWidget(this)) {
    setWindowTitle(qt(m_presenter->caption()));
    // Every control in the presenter's form gets a widget here. The layout below looks ids up with
    // at, so an id the form lacks would throw std::out_of_range.
    for (const DialogControl& control : m_presenter->form().controls())
        m_controls[control.id] = makeControl(control);
    auto labelled = [this](int id) {
        return new QLabel(qt(m_presenter->form().find(id)->label), this);
    };
    auto widget = [this](int id) { return m_controls.at(id); };

    auto* top = new QGridLayout;
    top->addWidget(labelled(BudgetDialog::BudgetName), 0, 0);
    top->addWidget(widget(BudgetDialog::BudgetName), 0, 1);
    top->addWidget(labelled(BudgetDialog::StartAge), 0, 2);
    top->addWidget(widget(BudgetDialog::StartAge), 0, 3);
    top->addWidget(labelled(BudgetDialog::EndAge), 0, 4);
    top->addWidget(widget(BudgetDialog::EndAge), 0, 5);
    top->addWidget(labelled(BudgetDialog::Account), 1, 0);
    top->addWidget(widget(BudgetDialog::Account), 1, 1, 1, 5);
    top->setColumnStretch(1, 1);
    // Width caps come from sample digit strings plus 16 pixels of padding: room for five digits
    // for an age, "000.000" for a rate and thirteen characters for the yearly total.
    for (int age : {BudgetDialog::StartAge, BudgetDialog::EndAge})
        widget(age)->setMaximumWidth(fontMetrics().horizontalAdvance("00000") + 16);
    widget(BudgetDialog::InflationRate)
        ->setMaximumWidth(fontMetrics().horizontalAdvance("000.000") + 16);
    auto* total = qobject_cast<QLineEdit*>(widget(BudgetDialog::YearlyTotal));
    total->setMaximumWidth(fontMetrics().horizontalAdvance("0000000000.00") + 16);
    total->setAlignment(Qt::AlignRight);

    m_items->setHeaderLabels(kItemColumns);
    for (int column = 0; column < kItemColumns.size(); ++column)
        m_items->headerItem()->setTextAlignment(column, columnAlignment(column));
    m_items->setRootIsDecorated(false);
    m_items->setAllColumnsShowFocus(true);
    m_items->setAccessibleName("Budget Items");
    m_items->setMinimumHeight(160);
    m_items->header()->setStretchLastSection(false);
    // Recomputes on each viewport resize; the floors are only the heading size hints, and the
    // shares come from kItemColumnWeights.
    whenViewportResizes(*m_items, [this] {
        const int width = m_items->viewport()->width();
        std::vector<int> minimum;
        for (int column = 0; column < m_items->columnCount(); ++column)
            minimum.push_back(m_items->header()->sectionSizeHint(column));
        const std::vector<int> widths = fitColumns(minimum, kItemColumnWeights, width);
        for (int column = 0; column < static_cast<int>(widths.size()); ++column)
            m_items->setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
    });
    // handOver runs first so that unsaved editor text reaches the presenter before selectItem
    // replaces it; showForm then shows the chosen item. Both click and activation are connected so
    // the keyboard can choose an item too.
    auto select = [this](QTreeWidgetItem* item) {
        handOver();
        m_presenter->selectItem(m_items->indexOfTopLevelItem(item));
        showForm();
    };
    connect(m_items, &QTreeWidget::itemClicked, this, select);
    connect(m_items, &QTreeWidget::itemActivated, this, select);

    auto* editor = new QGroupBox("Item", this);
    auto* editorLayout = new QGridLayout(editor);
    editorLayout->addWidget(labelled(BudgetDialog::ItemName), 0, 0);
    editorLayout->addWidget(widget(BudgetDialog::ItemName), 0, 1);
    editorLayout->addWidget(labelled(BudgetDialog::ItemAmount), 0, 2);
    editorLayout->addWidget(widget(BudgetDialog::ItemAmount), 0, 3);
    editorLayout->addWidget(labelled(BudgetDialog::InflationRate), 1, 0);
    auto* rate = new QHBoxLayout;
    rate->addWidget(widget(BudgetDialog::InflationRate));
    rate->addWidget(new QLabel("%", this));
    editorLayout->addLayout(rate, 1, 1);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(widget(BudgetDialog::Monthly));
    boxes->addWidget(widget(BudgetDialog::Track));
    boxes->addStretch();
    editorLayout->addLayout(boxes, 1, 2, 1, 2);
    editorLayout->setColumnStretch(1, 2);
    editorLayout->setColumnStretch(3, 1);

    auto* totals = new QHBoxLayout;
    totals->addWidget(widget(BudgetDialog::Activate));
    totals->addStretch();
    totals->addWidget(labelled(BudgetDialog::YearlyTotal));
    totals->addWidget(widget(BudgetDialog::YearlyTotal));

    auto* itemButtons = new QHBoxLayout;
    auto* dialogButtons = new QHBoxLayout;
    // Enter, Clear and Delete go in the Item box and every other presenter button goes on the
    // bottom row. All of them are keyed by label in m_buttons, so only one button per label can be
    // found with button.
    for (const DialogButton& button : m_presenter->buttons()) {
        auto* push = new QPushButton(qt(button.label), this);
        push->setAccessibleName(qt(button.label));
        push->setEnabled(button.enabled);
        // With auto-default off, Enter in a line edit does not press whichever button last had
        // focus.
        push->setAutoDefault(false);
        connect(push, &QPushButton::clicked, this, [this, button] { press(button); });
        m_buttons[qt(button.label)] = push;
        const bool editsItem = button.id == BudgetDialog::Enter ||
                               button.id == BudgetDialog::Clear ||
                               button.id == BudgetDialog::Delete;
        (editsItem ? itemButtons : dialogButtons)->addWidget(push);
    }
    itemButtons->addStretch();
    editorLayout->addLayout(itemButtons, 2, 0, 1, 4);
    auto* help = new QPushButton("Help", this);
    help->setAccessibleName("Help");
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this,
            [this] { emit helpRequested(m_presenter->helpContext()); });
    // Help is not one of the presenter's buttons, but it is added to the map so that
    // button("Help") finds it as well.
    m_buttons["Help"] = help;
    dialogButtons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_items, 1);
    layout->addWidget(editor);
    layout->addLayout(totals);
    layout->addLayout(dialogButtons);
    // Fills every widget and the item list from the presenter at once; until then the edits are
    // blank and the list is empty.
    showForm();
    resize(640, 560);
}

// Check boxes and radio buttons both become QCheckBox, so handOver and showForm treat them alike.
// Every kind other than List becomes a line edit, read-only for Output.
QWidget* BudgetWindow::makeControl(const DialogControl& control) {
    QWidget* made = nullptr;
    switch (control.kind) {
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        made = new QCheckBox(qt(control.label), this);
        break;
    case ControlKind::List: {
        auto* list = new QComboBox(this);
        for (const std::string& entry : control.entries)
            list->addItem(qt(entry));
        made = list;
        break;
    }
    default: {
        auto* edit = new QLineEdit(this);
        // A maxChars of zero or less leaves the line edit's own length limit in place.
        if (control.maxChars > 0)
            edit->setMaxLength(control.maxChars);
        edit->setReadOnly(control.kind == ControlKind::Output);
        made = edit;
        break;
    }
    }
    made->setAccessibleName(qt(control.label));
    return made;
}

QWidget* BudgetWindow::control(const QString& label) const {
    const DialogControl* found = m_presenter->form().find(label.toStdString());
    return found ? m_controls.at(found->id) : nullptr;
}

QAbstractButton* BudgetWindow::button(const QString& label) const {
    const auto found = m_buttons.find(label);
    return found == m_buttons.end() ? nullptr : found->second;
}

// Read-only outputs are skipped, so computed values are never sent back. Check boxes are sent as
// "on" or "off" and lists as their shown text, each under the control's label.
void BudgetWindow::handOver() {
    for (const DialogControl& control : m_presenter->form().controls()) {
        QWidget* widget = m_controls.at(control.id);
        std::string value;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (edit->isReadOnly())
                continue;
            value = edit->text().toStdString();
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            value = box->isChecked() ? "on" : "off";
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            value = list->currentText().toStdString();
        }
        m_presenter->set(control.label, value);
    }
}

// Line-edit text is trimmed. A list whose text matches none of its entries gets index -1 from
// findText, which leaves it with nothing chosen.
void BudgetWindow::showForm() {
    for (const DialogControl& control : m_presenter->form().controls()) {
        QWidget* widget = m_controls.at(control.id);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(qt(control.text).trimmed());
        else if (auto* box = qobject_cast<QCheckBox*>(widget))
            box->setChecked(control.checked);
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            list->setCurrentIndex(list->findText(qt(control.text)));
    }
    // The rows are rebuilt from scratch on every call, so any selection in the list is lost after
    // each press.
    m_items->clear();
    for (const BudgetDialog::ItemRow& row : m_presenter->itemRows()) {
        auto* item = new QTreeWidgetItem(m_items);
        for (int column = 0; column < static_cast<int>(row.size()); ++column) {
            item->setText(column, qt(row[static_cast<std::size_t>(column)]).trimmed());
            item->setTextAlignment(column, columnAlignment(column));
        }
    }
}

// The order matters: values are handed over, the button acts, and the form is refreshed before any
// message shows. Each message focuses its field if a widget has that id, so the last such field
// ends with the focus.
void BudgetWindow::press(const DialogButton& button) {
    handOver();
    const DialogOutcome outcome = m_presenter->press(button);
    showForm();
    for (const FieldError& message : outcome.messages) {
        showFieldError(m_prompter, message);
        if (const auto found = m_controls.find(message.field); found != m_controls.end())
            found->second->setFocus();
    }
    // Only the outcome's closes flag ends the dialog. Calling QDialog::accept directly skips this
    // class's override, so the button is not pressed a second time.
    if (outcome.closes)
        QDialog::accept();
}

// Presses every button whose role is Accept. If the presenter has none, nothing happens and the
// dialog stays open.
void BudgetWindow::accept() {
    for (const DialogButton& button : m_presenter->buttons())
        if (button.role == ButtonRole::Accept)
            press(button);
}

void BudgetWindow::keyPressEvent(QKeyEvent* event) {
    // The dialog has no Cancel: Escape asks for its help.
    if (event->key() == Qt::Key_Escape) {
        emit helpRequested(m_presenter->helpContext());
        return;
    }
    QDialog::keyPressEvent(event);
}

// result() reads Accepted only after a press that closed the dialog, so a window that was already
// accepted closes without being checked again.
void BudgetWindow::closeEvent(QCloseEvent* event) {
    if (result() != QDialog::Accepted) {
        // Closing keeps what was entered, as OK does; a refusal keeps the window open.
        accept();
        if (result() != QDialog::Accepted) {
            event->ignore();
            return;
        }
    }
    QDialog::closeEvent(event);
}

} // namespace azodiva
