#include "ui/AccountImportReview.h"

#include "presenters/AccountInformation.h"
#include "ui/AccountInformationDialog.h"
#include "ui/MainWindow.h"

namespace azodiva {

// The dialog opens on the record behind the accounts in use, which is where the import put it.
void AccountImportReview::review(Scenario& scenario, int) {
    auto presenter = AccountInformation::open(scenario, AccountDialogMode::ImportNew);
    if (!presenter)
        return;
    AccountInformationDialog dialog(std::move(*presenter), m_prompter, &m_window);
    QObject::connect(&dialog, &AccountInformationDialog::helpRequested, &m_window,
                     &MainWindow::showHelp);
    dialog.exec();
}

} // namespace azodiva
