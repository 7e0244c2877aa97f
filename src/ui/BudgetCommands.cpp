#include "ui/BudgetCommands.h"

#include "presenters/FolderModel.h"
#include "presenters/PlannerSession.h"
#include "ui/BudgetWindow.h"
#include "ui/MainWindow.h"
#include "ui/Printing.h"

namespace azodiva {

void BudgetCommands::open(int budget) {
    m_last = budget;
    auto presenter = std::make_unique<BudgetDialog>(m_session.document(), m_session.workDir(),
                                                    budget, &m_window.printing());
    auto* dialog = new BudgetWindow(std::move(presenter), m_services.prompter, &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &BudgetWindow::helpRequested, &m_window, &MainWindow::showHelp);
    QObject::connect(dialog, &QDialog::accepted, &m_window, [this] {
        // The budget's withdrawal event changed: the plan runs, and the Scenario folder lists
        // the events again when it is on show.
        m_session.runResults();
        if (m_session.currentFolder() == ScenarioTab)
            m_window.selectFolder(ScenarioTab);
        m_window.refresh();
    });
    m_window.registerDialog(dialog);
    dialog->open();
}

} // namespace azodiva
