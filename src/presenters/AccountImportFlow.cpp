/*
 * Runs the account-import commands on a PlannerSession once their file is picked. A new plan is
 * started only after checkImportSource accepts the source, so a bad file leaves the open plan
 * alone. An update keeps the folder on show, unless Results or Summary was showing; then the plan
 * is rerun and Results shown.
 */
#include "presenters/AccountImportFlow.h"

#include "presenters/FolderModel.h"

namespace azodiva {

bool importNewPlan(PlannerSession& session, Prompter& prompter, const std::filesystem::path& source,
                   ImportFormat format, ImportedAccountReview& review) {
    ImportResult checked;
    if (!checkImportSource(source, format, session.workDir(), prompter, checked))
        return false;
    // When no new plan is started, nothing is imported and the caller gets false.
    if (!session.newScenarioByHand())
        return false;
    importNewAccounts(session.scenario(), source, format, session.workDir(), prompter, review);
    session.selectFolder(AccountsTab);
    return true;
}

bool updatePlanAccounts(PlannerSession& session, Prompter& prompter,
                        const std::filesystem::path& source, ImportFormat format,
                        ImportedAccountReview& review) {
    // The Accounts folder's sort key and direction are passed on, so the update follows the order
    // shown there.
    const AccountOrder order{session.accountSort().key(), session.accountSort().ascending()};
    const ImportResult result = updateAccounts(session.scenario(), source, format,
                                               session.workDir(), prompter, review, order);
    if (!result.completed)
        return false;
    const int folder = session.currentFolder();
    // Results and Summary both depend on the accounts, so they are recomputed rather than just
    // redrawn.
    if (folder == ResultsTab || folder == SummaryTab) {
        session.runResults();
        session.selectFolder(ResultsTab);
    } else {
        session.selectFolder(folder);
    }
    return true;
}

} // namespace azodiva
