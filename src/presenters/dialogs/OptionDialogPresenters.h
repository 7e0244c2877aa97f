#pragma once

#include "presenters/AccountInformation.h"
#include "presenters/AssetAllocationDialog.h"
#include "presenters/PreferencesDialog.h"
#include "presenters/RmdOptionsDialog.h"
#include "presenters/dialogs/DialogPresenter.h"
#include "presenters/dialogs/DialogRegistry.h"

#include <vector>

namespace azodiva {

// The dialogs of the accounts and the plan's options as dialog presenters: each maps its
// labelled controls onto the dialog's own logic, which keeps the checks and the writes.

/// "Account Information" on a new account or on one of the plan's. The type and group lists
/// are `accountType` and `groupIndex`.
class AccountInformationPresenter : public DialogPresenter {
public:
    enum Control { Type = 100, Group, Penalty, RmdTable1, RmdTable2, RmdTable3, AccessOrder };
    enum Button { Ok = 1, Cancel = 2 };
    explicit AccountInformationPresenter(AccountInformation account);

    DialogOutcome leave(int id) override;

private:
    DialogOutcome pressed(const DialogButton& button) override;
    void showEnabling();

    AccountInformation m_account;
};

/// "Groups": ten rows of "Group Name N", "Random Minimum Rate N", "Random Maximum Rate N".
class GroupsPresenter : public DialogPresenter {
public:
    enum Button { Ok = 1, Cancel = 2 };
    explicit GroupsPresenter(Scenario& scenario);

private:
    DialogOutcome pressed(const DialogButton& button) override;

    Scenario& m_scenario;
};

/// "Asset Allocation Withdrawal Options".
class AssetAllocationPresenter : public DialogPresenter {
public:
    enum Control { Proportional = 100, Equal };
    enum Button { Ok = 1, Cancel = 2 };
    explicit AssetAllocationPresenter(AssetAllocationDialog dialog);

    DialogOutcome leave(int id) override;

private:
    DialogOutcome pressed(const DialogButton& button) override;

    AssetAllocationDialog m_dialog;
};

/// "Required Minimum Distribution Options"; its table buttons open the table dialog.
class RmdOptionsPresenter : public DialogPresenter {
public:
    enum Control { Proportional = 100, Equal, AccountOrder };
    enum Button { Ok = 1, Table1 = 11, Table2, Table3 };
    explicit RmdOptionsPresenter(Scenario& scenario);

    DialogOutcome leave(int id) override;

private:
    DialogOutcome pressed(const DialogButton& button) override;

    Scenario& m_scenario;
    std::vector<AccountChoice> m_accounts;
};

/// "Life Expectancy Values From IRS Tables" for one table; the value fields go by the ages
/// shown beside them on opening.
class LifeExpectancyPresenter : public DialogPresenter {
public:
    enum Control { Title = 102 };
    enum Button { Ok = 1, Cancel = 2 };
    LifeExpectancyPresenter(Scenario& scenario, int table);

private:
    DialogOutcome pressed(const DialogButton& button) override;

    Scenario& m_scenario;
    int m_table;
    LifeExpectancyDialog m_dialog;
};

/// "Preferences"; the font buttons ask the window for the desktop's font dialog.
class PreferencesPresenter : public DialogPresenter {
public:
    enum Control { Banding = 100, HideInformation, DefaultFonts };
    enum Button { Ok = 1, Cancel = 2, FolderFont = 3, ValueFont = 4 };
    PreferencesPresenter(Scenario& scenario, LiveSettings& live);

    DialogOutcome leave(int id) override;

private:
    DialogOutcome pressed(const DialogButton& button) override;

    Scenario& m_scenario;
    LiveSettings& m_live;
    PreferencesDialog m_dialog;
};

/// Captions of the dialogs that other dialogs open.
inline constexpr std::string_view kLifeExpectancyCaption = "Life Expectancy Values From IRS Tables";
inline constexpr std::string_view kFontCaption = "Select Font";

/// Registers the account and option dialogs by their captions.
void registerOptionDialogs(DialogRegistry& registry);

} // namespace azodiva
