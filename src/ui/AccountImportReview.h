#pragma once

#include "model/AccountImport.h"
#include "platform/Prompter.h"

namespace azodiva {

class MainWindow;

/// Shows "Account Information" on each account an import prepares, as a modal dialog: OK adds
/// the account as the user left it, Cancel leaves it out.
class AccountImportReview : public ImportedAccountReview {
public:
    AccountImportReview(MainWindow& window, Prompter& prompter)
        : m_window(window), m_prompter(prompter) {}
    void review(Scenario& scenario, int position) override;

private:
    MainWindow& m_window;
    Prompter& m_prompter;
};

} // namespace azodiva
