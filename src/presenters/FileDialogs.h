#pragma once

#include "model/ImportConversion.h"
#include "platform/FileChooser.h"

namespace azodiva {

/// The file dialogs of the main window's commands: title, file types and default extension.
/// None asks about overwriting: the operations that write ask their own question.
FileDialogRequest openScenarioDialog();
FileDialogRequest saveScenarioAsDialog();
FileDialogRequest writeAccountsDialog();
FileDialogRequest readAccountsDialog();
/// The account report to make new accounts from (`update` false) or to update them from.
FileDialogRequest importAccountsDialog(ImportFormat format, bool update);

} // namespace azodiva
