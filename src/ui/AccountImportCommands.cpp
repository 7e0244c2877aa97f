/*
 * Runs an account import command: a file choice, then either a new plan or an update of the
 * current one, with each new account reviewed through AccountImportReview.
 */
#include "ui/AccountImportCommands.h"

#include "presenters/AccountImportFlow.h"
#include "presenters/FileDialogs.h"
#include "ui/AccountImportReview.h"
#include "ui/MainWindow.h"

namespace azodiva {

void importAccountsFromFile(MainWindow& window, PlannerSession& session,
                            const PlannerServices& services, ImportFormat format, bool update) {
    const auto source = services.fileChooser.choose(importAccountsDialog(format, update));
    // A cancelled file dialog returns before any import and also skips the window refresh.
    if (!source)
        return;
    AccountImportReview review(window, services.prompter);
    if (update)
        updatePlanAccounts(session, services.prompter, *source, format, review);
    else
        importNewPlan(session, services.prompter, *source, format, review);
    window.refresh();
}

} // namespace azodiva
