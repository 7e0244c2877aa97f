#pragma once

#include "model/ImportConversion.h"
#include "presenters/PlannerServices.h"

namespace azodiva {

class MainWindow;
class PlannerSession;

/// Commands 441 and 442 (`update` false: a new plan from an account report) and 444 and 445
/// (`update` true: the plan's accounts updated from one): the file dialog, then the import,
/// each new account shown in "Account Information".
void importAccountsFromFile(MainWindow& window, PlannerSession& session,
                            const PlannerServices& services, ImportFormat format, bool update);

} // namespace azodiva
