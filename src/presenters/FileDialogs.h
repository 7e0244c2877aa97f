#pragma once

#include "model/ImportConversion.h"
#include "platform/FileChooser.h"

#include <string>

namespace azodiva {

/// The file dialogs of the main window's commands: title, file types and default extension.
/// None asks about overwriting: the operations that write ask their own question.
FileDialogRequest openScenarioDialog();
FileDialogRequest saveScenarioAsDialog();
FileDialogRequest writeAccountsDialog();
FileDialogRequest readAccountsDialog();
/// The account report to make new accounts from (`update` false) or to update them from.
FileDialogRequest importAccountsDialog(ImportFormat format, bool update);

/// The graph and comparison windows' dialogs: a plot file to open, and a PNG or PDF picture or
/// a CSV table to write (these ask before replacing a file).
FileDialogRequest openPlotFileDialog(std::string title);
FileDialogRequest savePictureDialog(std::string title);
FileDialogRequest saveCsvDialog(std::string title);

} // namespace azodiva
