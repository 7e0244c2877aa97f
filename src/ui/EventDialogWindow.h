#pragma once

#include "platform/Prompter.h"
#include "presenters/EventDialog.h"

#include <QDialog>
#include <functional>
#include <map>
#include <memory>

class QWidget;

namespace azodiva {

/// The window of one plan-editing dialog: it builds its controls from the presenter's labels, in
/// the presenter's order (so the tab order runs top to bottom), moves their texts to the presenter
/// when a button is pressed and shows what the presenter holds afterwards. Refusals are shown
/// through the Prompter and the focus goes back to the refused field.
class EventDialogWindow : public QDialog {
    Q_OBJECT
public:
    /// Opens a window a button asks for (PressResult::opens) beside the dialog; null, or false
    /// from `available`, grays the button.
    struct Tools {
        std::function<bool(std::string_view window)> available;
        std::function<void(std::string_view window, EventDialog& dialog)> open;
    };

    EventDialogWindow(std::unique_ptr<EventDialog> presenter, Prompter& prompter, Tools tools,
                      QWidget* parent);

    EventDialog& presenter() { return *m_presenter; }
    /// The widget of a control, for tests.
    QWidget* widget(const QString& label) const;
    /// The dialog ended with OK.
    bool accepted() const { return m_accepted; }

signals:
    void helpRequested(int context);
    /// The dialog closed; `accepted` when by OK.
    void finishedEditing(bool accepted);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void build();
    void press(const std::string& button);
    /// The texts and choices of the widgets into the presenter.
    void storeWidgets();
    /// The presenter's texts, check boxes and enabled states into the widgets.
    void showPresenter();
    bool toolAvailable(std::string_view window) const;

    std::unique_ptr<EventDialog> m_presenter;
    Prompter& m_prompter;
    Tools m_tools;
    std::map<std::string, QWidget*> m_widgets;
    bool m_accepted = false;
    bool m_finished = false;
};

} // namespace azodiva
