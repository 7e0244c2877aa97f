#pragma once

#include "model/AccountImport.h"
#include "presenters/PlannerSession.h"

#include <filesystem>

namespace azodiva {

/// Commands 441 and 442 once their file is chosen: a source that cannot be read or holds no
/// account is reported and the open plan stays; otherwise a new plan is started, its accounts
/// made from the source through `review`, and the Accounts folder shown.
bool importNewPlan(PlannerSession& session, Prompter& prompter, const std::filesystem::path& source,
                   ImportFormat format, ImportedAccountReview& review);

/// Commands 444 and 445 once their file is chosen: the accounts updated from the source in the
/// Accounts folder's order; when results were on show the plan is run and the Results folder
/// shown, else the folder on show is rebuilt. False when the update stopped.
bool updatePlanAccounts(PlannerSession& session, Prompter& prompter,
                        const std::filesystem::path& source, ImportFormat format,
                        ImportedAccountReview& review);

} // namespace azodiva
