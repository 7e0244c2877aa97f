#pragma once

#include "platform/Prompter.h"
#include "presenters/dialogs/BudgetDialog.h"

#include <QDialog>
#include <map>
#include <memory>

class QAbstractButton;
class QTreeWidget;
class QWidget;

namespace azodiva {

/// "Budget": the window of the BudgetDialog presenter. Every control is built from the
/// presenter's form and handed back to it before a button works; the item list shows the
/// presenter's rows and a click copies an item into the editor. There is no Cancel: Escape
/// gives the help, and closing the window is OK.
class BudgetWindow : public QDialog {
    Q_OBJECT
public:
    BudgetWindow(std::unique_ptr<BudgetDialog> presenter, Prompter& prompter, QWidget* parent);

    BudgetDialog& presenter() { return *m_presenter; }
    /// The control or button with this label, for tests.
    QWidget* control(const QString& label) const;
    QAbstractButton* button(const QString& label) const;
    QTreeWidget* itemList() const { return m_items; }

    /// OK: closes only when the presenter accepts.
    void accept() override;

signals:
    void helpRequested(int context);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeControl(const DialogControl& control);
    void press(const DialogButton& button);
    /// Hands every control's value to the presenter.
    void handOver();
    /// Shows the presenter's values and item rows.
    void showForm();

    std::unique_ptr<BudgetDialog> m_presenter;
    Prompter& m_prompter;
    std::map<int, QWidget*> m_controls;
    std::map<QString, QAbstractButton*> m_buttons;
    QTreeWidget* m_items;
};

} // namespace azodiva
