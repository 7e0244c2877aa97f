/*
 * Builds the top-level window around a PlannerSession. Menus, toolbar, accelerators and folder
 * signals turn into command numbers for a CommandDispatcher or into direct calls on its handlers.
 * A tab bar over a stacked widget chooses the folder on show. The session holds the plan's state:
 * after a change, callers update the session and then call refresh(), which reads the caption,
 * enabling, recent files, budgets, tabs, preferences and the current folder back from it.
 * Registered modeless dialogs block folder switches and some edits while visible, and come forward
 * instead. Position and size go into the session's live settings on every move and resize, and on
 * close the session decides whether the window may go.
 */
#include "ui/MainWindow.h"

#include "model/SettingsFile.h"
#include "presenters/CommandId.h"
#include "presenters/EventSlotDialog.h"
#include "presenters/ExamplePlan.h"
#include "presenters/FolderModel.h"
#include "presenters/PlannerSession.h"
#include "text/ProgramName.h"
#include "ui/AccountsFolder.h"
#include "ui/CommandDispatcher.h"
#include "ui/GraphFolder.h"
#include "ui/HelpWindow.h"
#include "ui/LogoFolder.h"
#include "ui/MonteCarloFolder.h"
#include "ui/PreferencesWindow.h"
#include "ui/Printing.h"
#include "ui/ResultRowDelegate.h"
#include "ui/ResultsFolder.h"
#include "ui/ResultsListModel.h"
#include "ui/ScenarioFolder.h"
#include "ui/SpacedRowDelegate.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QRect>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

namespace azodiva {

namespace {

constexpr int kMinimumHeight = 300;
constexpr int kFirstStartWidth = 960;
constexpr int kFirstStartHeight = 700;

} // namespace

// m_colours is declared before m_printing, so the banding colour handed to Printing is already
// computed when this initializer runs.
MainWindow::MainWindow(PlannerSession& session, PlannerServices services,
                       const StartupSwitches& switches)
    : m_session(session), m_services(services),
      m_colours(ListColours::fromPalette(*this, switches.lighterBanding)),
      m_printing(std::make_unique<Printing>(*this, session, services, m_colours.banding)),
      m_dispatcher(std::make_unique<CommandDispatcher>(*this, session, services)) {
    setObjectName(QString::fromUtf8(kMakersProgramName));
    setWindowIcon(QIcon(":/icons/azodiva.png"));
    m_session.setStartupSwitches(switches.darkerSummaryText, switches.summaryInResults);
    // buildMenus must come before the refreshes that use m_fileMenu, m_aboutAction and the action
    // maps it fills. buildFolders creates the tab bar that the folder-key shortcuts read when they
    // fire.
    buildMenus();
    buildToolbar();
    buildAccelerators();
    buildFolders();
    m_help = new HelpWindow(this);
    // setDocumentsFolder also passes the folder on to the session.
    setDocumentsFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    m_switchNote = new QLabel(this);
    // As a permanent widget, the note stays at the right of the status bar, beside the temporary
    // messages of showStatusNote.
    statusBar()->addPermanentWidget(m_switchNote);
}

MainWindow::~MainWindow() {
    // The session outlives the window: it must not fill a list that is gone.
    m_session.runs().setResultsList(nullptr);
}

void MainWindow::buildFolders() {
    auto* central = new QWidget(this);
    m_tabs = new QTabBar(central);
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(true);
    m_stack = new QStackedWidget(central);
    m_logo = new LogoFolder(m_stack);
    m_graph = new GraphFolder(m_session, m_services.clock, m_stack);
    m_accounts =
        new AccountsFolder(m_session.scenario(), m_session.accountSort(), m_colours, m_stack);
    m_scenario = new ScenarioFolder(m_session.eventLines(), m_colours, m_stack);
    // The model belongs to the window while the session's runs fill it, which is why the
    // destructor withdraws it from the session.
    m_resultsModel = new ResultsListModel(this);
    m_session.runs().setResultsList(m_resultsModel);
    m_results =
        new ResultsFolder(m_session, *m_resultsModel, m_colours, m_services.prompter, m_stack);
    m_monteCarlo = new MonteCarloFolder(m_session, m_services, m_stack);
    // Stack order does not follow tab order: showCurrentFolder maps each folder number to its
    // widget.
    for (QWidget* folder : {static_cast<QWidget*>(m_logo), static_cast<QWidget*>(m_graph),
                            static_cast<QWidget*>(m_accounts), static_cast<QWidget*>(m_scenario),
                            static_cast<QWidget*>(m_results), static_cast<QWidget*>(m_monteCarlo)})
        m_stack->addWidget(folder);
    connect(m_logo, &LogoFolder::newPlanRequested, this, [this] { dispatchCommand(CmdNew); });
    connect(m_logo, &LogoFolder::openPlanRequested, this, [this] { dispatchCommand(CmdOpen); });
    connect(m_logo, &LogoFolder::examplePlanRequested, this, &MainWindow::openExamplePlan);
    connect(m_accounts, &AccountsFolder::helpRequested, this, &MainWindow::showHelp);
    connect(m_accounts, &AccountsFolder::addRequested, this,
            [this] { dispatchCommand(CmdAddAccount); });
    connect(m_accounts, &AccountsFolder::importRequested, this,
            [this] { dispatchCommand(CmdImportAccounts); });
    connect(m_accounts, &AccountsFolder::editRequested, this,
            [this](int position) { m_dispatcher->handler().editAccount(position); });
    connect(m_accounts, &AccountsFolder::deleteRequested, this,
            [this](int position) { m_dispatcher->handler().deleteAccount(position); });
    connect(m_scenario, &ScenarioFolder::helpRequested, this, &MainWindow::showHelp);
    connect(m_scenario, &ScenarioFolder::addRequested, this,
            [this] { dispatchCommand(CmdAddEvent); });
    connect(m_scenario, &ScenarioFolder::editRequested, this,
            [this](int row) { m_dispatcher->events().editRow(row); });
    connect(m_scenario, &ScenarioFolder::copyRequested, this,
            [this](int row) { m_dispatcher->events().copyRow(row); });
    connect(m_scenario, &ScenarioFolder::deleteRequested, this,
            [this](int row) { m_dispatcher->events().deleteRow(row); });
    connect(m_scenario, &ScenarioFolder::graphRequested, this,
            [this] { m_dispatcher->handler().openGraphWindow(); });
    connect(m_results, &ResultsFolder::helpRequested, this, &MainWindow::showHelp);
    connect(m_results, &ResultsFolder::statusNote, this, &MainWindow::showStatusNote);
    connect(m_results, &ResultsFolder::printRequested, this,
            [this] { dispatchCommand(CmdPrintResults); });
    // Accepting the Initial Values refreshes the folder on show, which runs the plan again.
    connect(m_results, &ResultsFolder::initialValuesRequested, this,
            [this] { dispatchCommand(CmdInitialValues); });
    // A results row edits its event only while no registered dialog is visible; otherwise that
    // dialog is brought forward.
    connect(m_results, &ResultsFolder::eventEditRequested, this, [this](int slot) {
        if (!anyDialogOpen())
            m_dispatcher->events().editEvent(slot);
    });
    connect(m_monteCarlo, &MonteCarloFolder::printRequested, this,
            [this] { m_printing->printFanChart(m_monteCarlo->chart()); });
    connect(m_monteCarlo, &MonteCarloFolder::useAmountRequested, this,
            [this](int slot, long amount) {
                if (anyDialogOpen())
                    return;
                // The event dialog opens with its Amount field already set to the amount the Monte
                // Carlo folder proposes, as amountText formats it.
                m_dispatcher->events().editEvent(slot, false, [amount](EventDialog& dialog) {
                    dialog.setText("Amount", amountText(static_cast<float>(amount)));
                });
            });
    // Index -1 comes when the bar has no tabs. A tab equal to the session's folder needs no
    // reselection. rebuildTabs changes tabs under a signal blocker, so it does not arrive here.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index != m_session.currentFolder())
            selectFolder(index);
    });

    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    // Stretch 1 gives the folder stack all the spare height below the tabs.
    layout->addWidget(m_stack, 1);
    setCentralWidget(central);
}

void MainWindow::startUp(const std::string& commandLineFile) {
    m_session.startUp(commandLineFile);
    // The window is placed only after the session has read its settings, because the saved
    // placement comes from them.
    placeWindow();
    // The folder the start-up left selected: the first, or the Scenario folder of a plan named
    // on the command line.
    m_session.selectFolder(m_session.currentFolder());
    refresh();
}

void MainWindow::placeWindow() {
    // A missing preferences file marks a first start. In that case the saved size is replaced by
    // one fitted to the screen, keeping the saved left and top as margins.
    WindowPlacement saved = startingWindow(m_session.live());
    std::error_code ec;
    if (!std::filesystem::exists(m_session.workDir().file(kPreferencesFileName), ec)) {
        // A first start: the folders need more room than the old 600 x 500 window gave them.
        const QRect available = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
        // Worked example: on 1920 by 1080 available with left and top of 20, width clamps 1880 to
        // 960 and height clamps 1040 to 700. On 800 by 600 with margins of 10, the result is 780
        // by 580.
        saved.width = std::clamp(available.width() - 2 * saved.left, 600, kFirstStartWidth);
        saved.height =
            std::clamp(available.height() - 2 * saved.top, kMinimumHeight, kFirstStartHeight);
    }
    // Above 96 dpi the saved placement is not used. The window goes to 10, 10 with 600 scaled by
    // dpi over 96 plus 40, which is 940 at 144 dpi, and a height of 590.
    const double dpi = screen() ? screen()->logicalDotsPerInchY() : 96;
    if (dpi <= 96) {
        setMinimumSize(600, kMinimumHeight);
        move(saved.left, saved.top);
        resize(saved.width, std::max(saved.height, kMinimumHeight));
    } else {
        const int width = static_cast<int>(600 * dpi / 96) + 40;
        setMinimumSize(width, kMinimumHeight);
        move(10, 10);
        resize(width, 590);
    }
    // This records the placement actually applied in the session's live settings.
    rememberPlacement();
}

void MainWindow::dispatchCommand(int command) {
    m_dispatcher->dispatch(command);
}

void MainWindow::selectFolder(int index) {
    if (anyDialogOpen()) {
        // The blocker keeps setCurrentIndex from re-entering selectFolder through currentChanged
        // while the tab goes back to the session's folder.
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(m_session.currentFolder());
        return;
    }
    m_session.selectFolder(index);
    refresh();
}

bool MainWindow::anyDialogOpen() {
    bool open = false;
    // Every visible dialog is raised, not just the first. Dialogs already deleted read as null
    // through QPointer and are passed over.
    for (const QPointer<QWidget>& dialog : m_dialogs) {
        if (dialog && dialog->isVisible()) {
            dialog->raise();
            dialog->activateWindow();
            open = true;
        }
    }
    return open;
}

void MainWindow::registerDialog(QWidget* dialog) {
    // Pointers whose dialog was deleted have turned null and are dropped here, so the list does
    // not grow with every dialog opened.
    m_dialogs.removeAll(nullptr);
    m_dialogs.append(dialog);
}

void MainWindow::showStatusNote(const QString& text) {
    // Long enough to read, short enough not to stand for the next save.
    statusBar()->showMessage(text, 10000);
}

void MainWindow::showHelp(int context) {
    m_help->showTopic(context);
}

void MainWindow::setDocumentsFolder(const QString& folder) {
    m_documentsFolder = folder;
    m_session.setDocumentsFolder(folder.toStdString());
}

void MainWindow::openExamplePlan() {
    QFile example(":/examples/example.ret");
    // A resource that fails to open gives empty bytes, which still go to copyExamplePlan. Only an
    // empty result from the copy is reported as an error.
    const QByteArray bytes = example.open(QIODevice::ReadOnly) ? example.readAll() : QByteArray();
    const std::optional<std::filesystem::path> copy =
        copyExamplePlan(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        m_documentsFolder.toStdString());
    if (!copy) {
        m_services.prompter.error(
            "Cannot copy the example plan into " + m_documentsFolder.toStdString(), "FILE ERROR");
        return;
    }
    m_session.openScenario(copy->string());
    refresh();
}

void MainWindow::refresh() {
    setWindowTitle(QString::fromStdString(m_session.document().caption));
    // The start panel shows only while no plan is open.
    m_logo->showStart(!m_session.enabling().scenarioOpen());
    updateEnabling();
    updateRecentFilesMenu();
    updateBudgetMenu();
    rebuildTabs();
    // Preferences are applied before showCurrentFolder, so the folder on show is laid out with the
    // current fonts and spacing.
    applyFolderPreferences();
    showCurrentFolder();
    updateSwitchNote();
}

void MainWindow::updateSwitchNote() {
    // Shift+F11 and Shift+F12 have no menu item: the status bar shows what they switched on.
    QStringList on;
    // The first switch is read from the runs' switches, the second from the session itself.
    if (m_session.runs().switches().summaryInResults)
        on << "Summary in results (Shift+F11)";
    if (m_session.darkerSummaryText())
        on << "Darker summary text (Shift+F12)";
    m_switchNote->setText(on.join("   "));
}

void MainWindow::applyFolderPreferences() {
    const Scenario& scenario = m_session.scenario();
    // One live setting bands all three lists. The results list bands through its delegate rather
    // than through alternating row colours alone.
    const bool banded = m_session.live().folderBanding;
    m_accounts->table()->setAlternatingRowColors(banded);
    m_scenario->list()->setAlternatingRowColors(banded);
    if (auto* rows = qobject_cast<ResultRowDelegate*>(m_results->list()->itemDelegate()))
        rows->setBanded(banded);
    // A nonzero useDefaultFonts makes both plan fonts absent, so both lists use the window's font.
    // The results list falls back to the folder font first.
    const bool defaults = scenario.preferences.useDefaultFonts != 0;
    const auto folderFont = defaults ? std::nullopt : planFont(scenario.folderFont);
    const auto valueFont = defaults ? std::nullopt : planFont(scenario.valueFont);
    m_scenario->list()->setFont(folderFont.value_or(font()));
    m_results->list()->setFont(valueFont.value_or(folderFont.value_or(font())));
    // The stored spacing is in points, as the fonts' sizes are.
    const float rowSpacingPoints = scenario.preferences.folderRowSpacing;
    // Worked example: 2 points at 96 dpi gives 2 × 96 / 72 = 2.67, rounded to 3 pixels. The result
    // is kept within 0 to 20.
    const int rowSpacing = std::clamp(qRound(rowSpacingPoints * logicalDpiY() / 72.0), 0, 20);
    for (QAbstractItemView* list : {static_cast<QAbstractItemView*>(m_scenario->list()),
                                    static_cast<QAbstractItemView*>(m_results->list())}) {
        if (auto* rows = qobject_cast<SpacedRowDelegate*>(list->itemDelegate()))
            rows->setRowSpacing(rowSpacing);
        // Laying the items out again lets a new spacing or font take effect at once.
        list->doItemsLayout();
    }
}

void MainWindow::rebuildTabs() {
    // With signals blocked, renaming, adding and removing tabs cannot set off a folder selection.
    const QSignalBlocker blocker(m_tabs);
    const std::vector<std::string> labels =
        folderLabels(m_session.scenario().accountCount(), m_session.logoDismissed());
    // Surplus tabs are removed from the end. The remaining tabs are renamed in place, and missing
    // ones are appended.
    while (m_tabs->count() > static_cast<int>(labels.size()))
        m_tabs->removeTab(m_tabs->count() - 1);
    for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
        const QString label = QString::fromStdString(labels[static_cast<std::size_t>(i)]);
        if (i < m_tabs->count())
            m_tabs->setTabText(i, label);
        else
            m_tabs->addTab(label);
    }
    m_tabs->setCurrentIndex(m_session.currentFolder());
}

void MainWindow::showCurrentFolder() {
    const int folder = m_session.currentFolder();
    switch (folder) {
    // The summary folder shows the logo until it is dismissed, then the graph folder.
    case SummaryTab:
        if (m_session.logoDismissed())
            showGraphFolder(folder);
        else
            m_stack->setCurrentWidget(m_logo);
        break;
    case AccountsTab:
        // Accounts and Scenario rebuild their lists before they are shown. Results and Monte Carlo
        // are made current first and then filled.
        m_accounts->rebuild();
        m_stack->setCurrentWidget(m_accounts);
        break;
    case ScenarioTab:
        m_scenario->rebuild();
        m_stack->setCurrentWidget(m_scenario);
        break;
    case ResultsTab:
        m_stack->setCurrentWidget(m_results);
        m_results->showResults();
        break;
    case MonteCarloTab:
        m_stack->setCurrentWidget(m_monteCarlo);
        m_monteCarlo->showFolder();
        break;
    // Every other folder number is a graph folder, and the graph widget is told which one.
    default:
        showGraphFolder(folder);
        break;
    }
}

void MainWindow::showGraphFolder(int index) {
    m_graph->showFolder(index);
    m_stack->setCurrentWidget(m_graph);
}

EventEditing& MainWindow::eventEditing() {
    return m_dispatcher->events();
}

CalculatorWindows& MainWindow::calculatorWindows() {
    return m_dispatcher->calculators();
}

QWidget* MainWindow::currentFolderWidget() const {
    return m_stack->currentWidget();
}

QAction* MainWindow::menuAction(int command) const {
    const auto found = m_menuActions.find(command);
    return found == m_menuActions.end() ? nullptr : found->second;
}

QAction* MainWindow::toolbarAction(int command) const {
    const auto found = m_toolbarActions.find(command);
    return found == m_toolbarActions.end() ? nullptr : found->second;
}

void MainWindow::rememberPlacement() {
    // Position and size are stored as left, top, width and height.
    m_session.live().window = {x(), y(), width(), height()};
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // Each move and resize writes the placement, so the live settings always hold the current one.
    rememberPlacement();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    rememberPlacement();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The session gets the final geometry and may refuse the close. In that case the event is
    // ignored and the window stays open.
    if (!m_session.closeWindow({x(), y(), width(), height()})) {
        event->ignore();
        return;
    }
    // The help window is closed before the main window accepts its own close.
    m_help->close();
    event->accept();
}

} // namespace azodiva
