#pragma once

#include "model/AccountSort.h"
#include "model/ImportConversion.h"
#include "model/Scenario.h"
#include "platform/Prompter.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

/// How a pass over the working file reads it: the new-accounts import and the update filter and
/// check the lines each in their own way; the update's counting pass takes every line.
enum class WorkingLinePass { NewAccounts, Update, Count };

/// One account line of the working file, cleaned.
struct ImportedAccountLine {
    std::string name; ///< at most 29 characters
    std::string amountText;
    float amount = 0;
};

/// The account lines a pass takes from the working file's lines, and what it left out ("name:
/// reason").
struct WorkingLines {
    std::vector<ImportedAccountLine> accounts;
    std::vector<std::string> skipped;
};
WorkingLines readWorkingLines(const std::vector<std::string>& lines, WorkingLinePass pass);

/// The working file of `format` in `dir` as lines; false when it cannot be read.
bool readWorkingFile(const WorkingDirectory& dir, ImportFormat format,
                     std::vector<std::string>& lines);

/// Prepares the record behind the accounts in use for an imported account: the name and
/// amount, an Investment Savings account at 10 % with random rates 0..20, no penalty, no asset
/// allocation, no RMD table, the access order its position. The account is not added yet.
/// REQUIRES: fewer than 50 accounts.
void prepareImportedAccount(Scenario& scenario, const ImportedAccountLine& line);

/// Decides on each account an import prepares: the window shows "Account Information" on it,
/// the command line takes it as it stands. Abstract for that reason.
class ImportedAccountReview {
public:
    virtual ~ImportedAccountReview() = default;
    /// The account prepared behind the accounts in use (at `position`). Adds it (the account
    /// count grows) or leaves it out.
    virtual void review(Scenario& scenario, int position) = 0;
};

/// What an import or update did: the conversion (with the source lines it skipped), and one
/// line per account ("Added Savings 1234.56", "Updated Checking to 99.00", ...). `completed` is
/// false when a message stopped it; the plan is then as it was unless accounts were added.
struct ImportResult {
    ImportConversion conversion;
    std::vector<std::string> actions;
    bool completed = false;
};

/// Converts the source, reporting a failure with caption "File Open Error", and checks that a
/// new-accounts import would find an account in it ("No account could be read from ...").
/// True when the import can go ahead; nothing is changed either way.
bool checkImportSource(const std::filesystem::path& source, ImportFormat format,
                       const WorkingDirectory& dir, Prompter& prompter, ImportResult& result);

/// Adds an account for every usable line of the source to a new plan, each through `review`;
/// first the RMD settings are reset as for accounts entered by hand. Stops at the 50-account limit
/// ("Number of accounts exceed limit.").
ImportResult importNewAccounts(Scenario& scenario, const std::filesystem::path& source,
                               ImportFormat format, const WorkingDirectory& dir, Prompter& prompter,
                               ImportedAccountReview& review);

/// The order in which the Accounts folder shows the accounts.
struct AccountOrder {
    AccountSortKey key = AccountSortKey::Name;
    bool ascending = true;
};

/// Sets the initial amount of every account named in the source (names compared ignoring
/// case), after the question "Updating m out of n accounts.\nDo you wish to continue?"; a name
/// no account has is offered as a new account ("New Account Found"). Then the accounts are
/// sorted in `order` and same-named neighbours merged (mergeSameNamedNeighbours). Nothing
/// changes when no account matches or the answer is No. Accounts that match no line are never
/// touched.
ImportResult updateAccounts(Scenario& scenario, const std::filesystem::path& source,
                            ImportFormat format, const WorkingDirectory& dir, Prompter& prompter,
                            ImportedAccountReview& review, AccountOrder order);

/// Of two neighbouring accounts with the same name (ignoring case) the first is removed. What
/// referred to it (events, budgets, the RMD receiving account) is moved to the one kept, which
/// also takes over its asset-allocation membership and RMD table when it has none of its own.
/// Gives the names of the removed accounts.
std::vector<std::string> mergeSameNamedNeighbours(Scenario& scenario);

} // namespace azodiva
