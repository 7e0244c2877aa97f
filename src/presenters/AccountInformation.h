#pragma once

#include "calculators/FieldValidation.h"
#include "model/Scenario.h"

#include <optional>
#include <string>
#include <vector>

namespace azodiva {

/// How "Account Information" was opened: on a new account, on an existing one, or on an account
/// that an import creates (which behaves as a new one).
enum class AccountDialogMode { New, Edit, ImportNew };

/// The texts and boxes of "Account Information" that are read on OK.
struct AccountFields {
    std::string name;
    std::string initialAmount;
    std::string rate;
    std::string randomMinRate;
    std::string randomMaxRate;
    std::string accessOrder;
    std::string penaltyRate;
    std::string penaltyAge;
    bool assetAllocation = false;
    int rmdTable = 0; ///< 1..3 for the checked "Assign RMD Table n" box, 0 for none
};

/// An entry of the group list: the group's name and its number in the group table.
struct GroupChoice {
    std::string name;
    int group = 0;
};

/// The groups an account can join, those whose name has 2 or more characters, sorted by name
/// ignoring case.
std::vector<GroupChoice> definedGroups(const Scenario& scenario);

/// "Account Information": one account and its per-slot data. The type, the group and the
/// penalty box write the record at once, as the user chooses them; the edit fields are read on
/// OK, in the dialog's order, each written as soon as it passes its check.
class AccountInformation {
public:
    /// Controls, for the focus after a refused value.
    enum Control {
        Name,
        InitialAmount,
        Rate,
        RandomMinRate,
        RandomMaxRate,
        PenaltyRate,
        PenaltyAge,
        AssetAllocationBox
    };

    /// Opens on the account at `position` (Edit), on the record behind the accounts in use
    /// cleared (New) or as an import prepared it (ImportNew); `position` is ignored but for Edit.
    /// Nothing when `position` names no account, or when no further account fits (canAddAccount
    /// gives the message).
    static std::optional<AccountInformation> open(Scenario& scenario, AccountDialogMode mode,
                                                  int position = 0);

    /// Whether one more account fits; otherwise the message that "Add" shows.
    static std::optional<FieldError> canAddAccount(const Scenario& scenario);

    AccountDialogMode mode() const { return m_mode; }
    int position() const { return m_position; }
    /// The fields as the dialog shows them when it opens.
    const AccountFields& openingFields() const { return m_opening; }

    int accountType() const;
    /// The group list's selected entry, or -1 when the account's group is not in the list.
    int selectedGroupEntry() const;
    const std::vector<GroupChoice>& groups() const { return m_groups; }

    bool penaltyBoxEnabled() const;
    bool penaltyChecked() const;
    /// "Penalty Age" and "Penalty Rate" are editable only while the penalty box is checked.
    bool penaltyFieldsEnabled() const { return penaltyChecked(); }
    /// "Assign asset allocation withdrawal" and the three RMD boxes; an account that does not
    /// exist yet can join neither.
    bool optionBoxesEnabled() const { return m_mode == AccountDialogMode::Edit; }

    /// Choosing a type: written at once; a type that cannot carry a penalty clears the penalty.
    void chooseType(int accountType);
    /// Choosing entry `entry` of the group list: its group number is written at once.
    void chooseGroup(int entry);
    /// "Early withdrawals subject to penalty", for the two types that can carry one.
    void setPenalty(bool checked);

    /// OK. The first refused field gives its message and leaves the dialog open, with the fields
    /// before it written; a refused asset-allocation box is cleared in `fields`. Nothing on
    /// success: the account is stored and the plan marked changed.
    std::optional<FieldError> accept(AccountFields& fields);

private:
    AccountInformation(Scenario& scenario, AccountDialogMode mode, int position);
    Account& account();
    const Account& account() const;
    std::optional<FieldError> checkName(const std::string& name) const;
    bool withdrawnByEvents() const;

    Scenario& m_scenario;
    AccountDialogMode m_mode;
    int m_position;
    std::vector<GroupChoice> m_groups;
    AccountFields m_opening;
};

} // namespace azodiva
