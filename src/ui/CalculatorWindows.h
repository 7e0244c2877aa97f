#pragma once

#include "platform/Launcher.h"
#include "presenters/PlannerServices.h"
#include "presenters/dialogs/DialogRegistry.h"

#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class QWidget;

namespace azodiva {

class EventDialog;
class EventEditing;
class MainWindow;
class MortgageDialog;
class PlannerSession;
class PresenterDialog;

/// Starts the calculators' plotting programs in the window: their graph files are drawn in a
/// graph window of our own, as no such program exists on this desktop. Other programs and links
/// go to the desktop's launcher.
class CalculatorGraphLauncher : public Launcher {
public:
    CalculatorGraphLauncher(Launcher& desktop, PlannerServices services, QWidget& owner)
        : m_desktop(desktop), m_services(services), m_owner(owner) {}

    LaunchResult startProgram(std::string_view program, std::string_view argument) override;
    LaunchResult openUrl(std::string_view url) override { return m_desktop.openUrl(url); }

    /// The window that shows graphs over the dialog that asked for them.
    void setOwner(QWidget* owner) { m_graphOwner = owner; }

private:
    Launcher& m_desktop;
    PlannerServices m_services;
    QWidget& m_owner;
    QPointer<QWidget> m_graphOwner;
};

/// Opens the calculators' windows — from the Tools menu, from the Mortgage event dialog and from
/// the dialogs that ask for an effective yearly rate — one of each at a time, and carries out
/// their hand-overs into the plan.
class CalculatorWindows {
public:
    CalculatorWindows(MainWindow& window, PlannerSession& session, PlannerServices services,
                      EventEditing& events);
    ~CalculatorWindows();
    CalculatorWindows(const CalculatorWindows&) = delete;
    CalculatorWindows& operator=(const CalculatorWindows&) = delete;

    /// The calculator of a Tools command; false for a command that opens none.
    bool openCommand(int command);
    /// The calculator of this caption on `target`, over `parent` (the main window when null), or
    /// the open one brought to the front. Null when the registry refuses (reported).
    PresenterDialog* open(const std::string& caption, const DialogTarget& target = {},
                          QWidget* parent = nullptr);
    /// "Calculate Effective Yearly Rate" for a caller: "Use This Effective Yearly Rate" hands
    /// the rate text to `useRate`.
    PresenterDialog* openEffectiveRate(std::function<void(const std::string&)> useRate,
                                       QWidget* parent);
    /// The windows the Mortgage event dialog's buttons ask for: the schedule and the two
    /// analyses of the mortgage `dialog` edits, over `parent`.
    void openMortgageTool(std::string_view window, MortgageDialog& dialog, QWidget* parent);

    /// The calculator of this caption on show; null when none is.
    PresenterDialog* openWindow(const std::string& caption) const;

private:
    PresenterDialog* show(std::unique_ptr<DialogPresenter> presenter, QWidget* parent);
    void openRequested(PresenterDialog& from, const QString& caption);
    void showDetails(PresenterDialog& from, const QStringList& rows);
    void showSchedule(MortgageDialog& dialog, QWidget* parent);
    /// The reridazav analysis of the mortgage the event dialog edits; when it adds the
    /// refinancing event, the dialog closes as cancelled and opens on the new mortgage.
    void openRefinancing(int slot, QWidget* parent);

    MainWindow& m_window;
    PlannerSession& m_session;
    PlannerServices m_services;
    EventEditing& m_events;
    CalculatorGraphLauncher m_graphs;
    std::map<std::string, QPointer<PresenterDialog>, std::less<>> m_open;
};

} // namespace azodiva
