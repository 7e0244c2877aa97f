/*
 * Builds the menu bar, toolbar and keyboard shortcuts from the presenters' menu, toolbar and
 * accelerator tables, wiring each one to dispatchCommand with its command number. It keeps the
 * command-to-action maps that updateEnabling greys from the session's enabling. The recent-file
 * items, with a separator after them, are rebuilt on each refresh in front of the About action.
 * The budget items take their texts and ticks from the scenario's budget table.
 */
#include "model/FixedText.h"
#include "presenters/AcceleratorTable.h"
#include "presenters/CommandId.h"
#include "presenters/MenuModel.h"
#include "presenters/PlannerSession.h"
#include "presenters/RecentFiles.h"
#include "presenters/ToolbarModel.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTabBar>
#include <QToolBar>
#include <array>
#include <functional>

namespace azodiva {

namespace {

struct ToolbarImage {
    const char* theme; ///< name in the desktop's icon theme; empty for our own only
    const char* file;  ///< our own picture in the resources
};

// By image index of the toolbar table.
constexpr std::array<ToolbarImage, 24> kImages{{
    {"document-new", "new"},
    {"document-open", "open"},
    {"document-save", "save"},
    {"document-save-as", "save-as"},
    {"document-import", "import"},
    {"document-export", "export"},
    {"", "save-accounts"},
    {"", "read-accounts"},
    {"document-print", "print-results"},
    {"", "save-graphs"},
    {"", "print-graph"},
    {"", "graph-window"},
    {"help-contents", "help"},
    {"", "mortgage"},
    {"", "refinance"},
    {"", "accelerated"},
    {"", "inflation"},
    {"", "taxes-inflation"},
    {"", "trade-off"},
    {"", "compare"},
    {"accessories-calculator", "calculator"},
    {"help-about", "about"},
    {"", "effective-rate"},
    {"", "credit-card"},
}};

// An out-of-range image index gives an empty icon.
QIcon toolbarIcon(int image) {
    if (image < 0 || image >= static_cast<int>(kImages.size()))
        return {};
    const ToolbarImage& entry = kImages[static_cast<std::size_t>(image)];
    const QIcon own(QString(":/icons/%1.png").arg(entry.file));
    // An empty theme name uses our own picture alone. Otherwise the desktop theme's icon is tried,
    // with ours as the fallback.
    return *entry.theme ? QIcon::fromTheme(entry.theme, own) : own;
}

/// A menu text shows "&" as a mnemonic; a path must show it as it is.
QString literalMenuText(const std::string& text) {
    // Worked example: a path "R&D.ret" becomes "R&&D.ret", so the menu draws one ampersand instead
    // of underlining D.
    return QString::fromStdString(text).replace("&", "&&");
}

} // namespace

void MainWindow::buildMenus() {
    // fill is a std::function so that the lambda can call itself for submenus.
    std::function<void(QMenu*, const std::vector<MenuEntry>&)> fill =
        [&](QMenu* menu, const std::vector<MenuEntry>& entries) {
            for (const MenuEntry& entry : entries) {
                switch (entry.kind) {
                case MenuEntry::Kind::Separator:
                    menu->addSeparator();
                    break;
                case MenuEntry::Kind::Submenu:
                    fill(menu->addMenu(QString::fromStdString(entry.text)), entry.entries);
                    break;
                case MenuEntry::Kind::Item: {
                    QAction* action = menu->addAction(QString::fromStdString(entry.text));
                    const int command = entry.command;
                    connect(action, &QAction::triggered, this,
                            [this, command] { dispatchCommand(command); });
                    // Save Graphs and Page Setup appear twice; enabling reaches both through
                    // the first, which the second follows.
                    if (auto [it, added] = m_menuActions.emplace(command, action); !added)
                        connect(it->second, &QAction::enabledChanged, action, &QAction::setEnabled);
                    // Budget items become checkable and are collected in menu order.
                    // updateBudgetMenu pairs them with budgets by that position.
                    if (command >= CmdBudget1 && command <= CmdBudget5) {
                        action->setCheckable(true);
                        m_budgetActions.append(action);
                    }
                    if (command == CmdAbout)
                        m_aboutAction = action;
                    break;
                }
                }
            }
        };
    // The namespace qualifier is needed because inside a member function QMainWindow::menuBar
    // would hide the free function.
    for (const MenuEntry& top : azodiva::menuBar()) {
        QMenu* menu = QMainWindow::menuBar()->addMenu(QString::fromStdString(top.text));
        // The File menu is found by its title. updateRecentFilesMenu puts the recent files into
        // it.
        if (top.text == "File")
            m_fileMenu = menu;
        fill(menu, top.entries);
    }
}

void MainWindow::buildToolbar() {
    QToolBar* toolbar = addToolBar("Toolbar");
    toolbar->setObjectName("toolbar");
    toolbar->setIconSize({16, 16});
    toolbar->setMovable(false);
    for (const ToolbarButton& button : toolbarButtons()) {
        if (button.isSeparator()) {
            toolbar->addSeparator();
            continue;
        }
        const int command = button.command;
        // The command's tooltip text serves as both the button's text and its tooltip.
        QAction* action = toolbar->addAction(toolbarIcon(button.image),
                                             QString::fromUtf8(tooltipText(command).data()));
        action->setToolTip(action->text());
        connect(action, &QAction::triggered, this, [this, command] { dispatchCommand(command); });
        // A later button with the same command replaces the earlier one in the map.
        m_toolbarActions[command] = action;
    }
}

void MainWindow::buildAccelerators() {
    for (const Accelerator& accelerator : accelerators()) {
        auto* shortcut = new QShortcut(
            QKeySequence::fromString(QString::fromStdString(accelerator.keyText())), this);
        // A window shortcut answers while any widget of this window has focus.
        shortcut->setContext(Qt::WindowShortcut);
        const int command = accelerator.command;
        // As with a menu item, a grayed command does not answer its key.
        connect(shortcut, &QShortcut::activated, this, [this, command] {
            if (m_session.enabling().isEnabled(command))
                dispatchCommand(command);
        });
    }
    // The folder keys of every tabbed desktop program.
    const struct {
        QKeySequence keys;
        int step;
    } folderKeys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                      {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
                      {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
    for (const auto& folderKey : folderKeys) {
        auto* shortcut = new QShortcut(folderKey.keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        const int step = folderKey.step;
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            const int count = m_tabs->count();
            // Worked example: with 6 tabs on folder 0, step -1 gives (0 − 1 + 6) % 6 = 5, wrapping
            // to the last folder. Adding count keeps the sum from going negative. selectFolder
            // still refuses while a dialog is open.
            selectFolder((m_session.currentFolder() + step + count) % count);
        });
    }
}

void MainWindow::updateEnabling() {
    const CommandEnabling& enabling = m_session.enabling();
    // A second menu item for the same command is not in the map. It follows the first through the
    // connection made in buildMenus.
    for (auto& [command, action] : m_menuActions)
        action->setEnabled(enabling.isEnabled(command));
    for (auto& [command, action] : m_toolbarActions)
        action->setEnabled(enabling.isEnabled(command));
}

void MainWindow::updateRecentFilesMenu() {
    for (QAction* action : m_recentActions) {
        m_fileMenu->removeAction(action);
        // deleteLater defers destruction to the event loop, so an action whose signal is still
        // being handled survives until that handling is done.
        action->deleteLater();
    }
    m_recentActions.clear();
    const std::vector<RecentMenuItem> items = recentMenuItems(m_session.settings().recentFiles);
    for (const RecentMenuItem& item : items) {
        auto* action = new QAction(literalMenuText(item.text), m_fileMenu);
        const int command = item.command;
        connect(action, &QAction::triggered, this, [this, command] { dispatchCommand(command); });
        m_fileMenu->insertAction(m_aboutAction, action);
        m_recentActions.append(action);
    }
    // The separator goes into m_recentActions too, so the next rebuild removes it with the items.
    if (!items.empty()) {
        auto* separator = new QAction(m_fileMenu);
        separator->setSeparator(true);
        m_fileMenu->insertAction(m_aboutAction, separator);
        m_recentActions.append(separator);
    }
}

void MainWindow::updateBudgetMenu() {
    Scenario& scenario = m_session.scenario();
    // The loop is bounded by both the number of budget items and kMaxBudgets.
    for (int b = 0; b < m_budgetActions.size() && b < kMaxBudgets; ++b) {
        Budget& budget = scenario.budgetTable.budgets[b];
        // An empty budget name is written back into the scenario as "Budget N", for example
        // "Budget 3" at index 2. This display step therefore also changes the plan's data.
        if (fieldText(budget.name).empty())
            setFieldText(budget.name, "Budget " + std::to_string(b + 1));
        m_budgetActions[b]->setText(literalMenuText(std::string(fieldText(budget.name))));
        // Only a budgetActive of 1 ticks the item.
        m_budgetActions[b]->setChecked(budget.budgetActive == 1);
    }
}

} // namespace azodiva
