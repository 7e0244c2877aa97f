#pragma once

#include "model/AccountImport.h"
#include "presenters/AccountInformation.h"
#include "presenters/AssetAllocationDialog.h"

#include <filesystem>
#include <string>
#include <vector>

namespace azodiva {

/// One option of a chooser: its text and the command OK sends.
struct ChooserOption {
    std::string text;
    int command = 0;
    bool available = true;
};

/// A small dialog of options, one preselected, whose OK sends the chosen option's command.
struct Chooser {
    std::string title;
    std::vector<ChooserOption> options;
    int helpContext = 0;
};

/// What the command handler asks of the main window: the dialogs and windows it opens once the
/// handler has decided to, and how the window shows what happened. The Qt window carries these
/// out; tests record them.
class WindowActions {
public:
    virtual ~WindowActions() = default;

    /// Whether a dialog that guards the commands is open.
    virtual bool anyDialogOpen() const = 0;
    virtual void refresh() = 0;
    virtual void selectFolder(int index) = 0;
    virtual void showHelp(int context) = 0;
    virtual void showStatusNote(const std::string& note) = 0;
    virtual void showChooser(const Chooser& chooser) = 0;
    virtual void closeWindow() = 0;

    virtual void openAbout() = 0;
    virtual void openInitialValues() = 0;
    virtual void openAddEventChooser() = 0;
    virtual void openNewEvent(int command) = 0;
    virtual void openCardPayoff() = 0;
    virtual void openAccountDialog(AccountInformation presenter) = 0;
    virtual void openGroups() = 0;
    virtual void openAssetAllocation(AssetAllocationDialog presenter) = 0;
    virtual void openRmdOptions() = 0;
    virtual void openPreferences() = 0;
    virtual void openBudget(int budget) = 0;
    /// The review of each imported account, for the import flows.
    virtual ImportedAccountReview& importReview() = 0;
    /// The calculators and tools of the Tools menu and the dialogs, by their command.
    virtual void openCalculator(int command) = 0;

    /// The report viewer over the screen page just built for a Reports command.
    virtual void openReportViewer(int command) = 0;
    virtual void openReportOptions() = 0;
    virtual void printResults() = 0;
    virtual void printCurrentGraph() = 0;
    virtual void pageSetup() = 0;
    virtual void chooseReportFont() = 0;

    /// A graph window over a plot file; false when the file was refused.
    virtual bool openGraphWindow(const std::filesystem::path& plotFile) = 0;
    /// The scenario comparison, starting with a plot file.
    virtual void openComparison(const std::filesystem::path& plotFile) = 0;
};

} // namespace azodiva
