#pragma once

#include "presenters/EventDialogs.h"
#include "presenters/PlannerServices.h"

#include <QPointer>
#include <functional>
#include <optional>

class QWidget;

namespace azodiva {

class CalculatorWindows;
class PresenterDialog;
class MainWindow;
class PlannerSession;

/// Opens the dialogs that edit the plan — "Initial Values", the event dialogs, the "Add Event"
/// chooser — and carries out the Scenario folder's Add, Edit, Copy and Delete, each followed by
/// the refresh of the folders that show the plan.
class EventEditing {
public:
    EventEditing(MainWindow& window, PlannerSession& session, PlannerServices services);

    /// "Initial Values"; `afterAccept` runs when OK closed it.
    void openInitialValues(std::function<void()> afterAccept = {});
    /// A new event of the command's kind; a plan that holds 120 events refuses it. A new
    /// mortgage may show the Mortgage Calculator's values.
    void addEvent(int command, QWidget* parent = nullptr,
                  const std::optional<MortgageEventHandOver>& handOver = std::nullopt);
    /// "Credit Card Debt" as the payoff calculator.
    void openCardCalculator();
    void openChooser();
    /// The dialog of the event in `slot`, as the Scenario folder's Edit opens it. When the plan
    /// changed before (`planChanged`), the folders follow even when the dialog is cancelled.
    /// `prepare` may fill fields in before the dialog shows, for the user to confirm with OK.
    void editEvent(int slot, bool planChanged = false,
                   const std::function<void(EventDialog&)>& prepare = {});
    /// The Scenario folder's row actions.
    void editRow(int row);
    void copyRow(int row);
    void deleteRow(int row);

    /// The event dialog on show; null when none is.
    PresenterDialog* openWindow() const;
    /// The calculators that the dialogs' buttons open (the mortgage's schedule and analyses, the
    /// effective yearly rate of "Account Rate").
    void setCalculators(CalculatorWindows& calculators) { m_calculators = &calculators; }

private:
    /// Opens a dialog window; `after` gets whether OK closed it.
    PresenterDialog* open(std::unique_ptr<EventDialog> dialog, QWidget* parent,
                          std::function<void(bool)> after);
    void openTool(std::string_view window, EventDialog& dialog);
    /// The folders that show the plan follow an accepted edit.
    void refreshAfterEdit(int command);

    MainWindow& m_window;
    PlannerSession& m_session;
    PlannerServices m_services;
    QPointer<PresenterDialog> m_open;
    CalculatorWindows* m_calculators = nullptr;
};

} // namespace azodiva
