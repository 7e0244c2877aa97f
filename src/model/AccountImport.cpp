/*
 * Imports accounts from a delimited file that has been converted into a working file of
 * tab-separated lines, each split at its last tab into a name and an amount. importNewAccounts
 * adds one account per usable line: prepareImportedAccount fills the record behind the accounts in
 * use, and the review then keeps it or leaves it out. updateAccounts first counts name matches,
 * asks to go on, then rewrites the amounts of matching accounts and offers unmatched names as new
 * accounts. Afterwards it sorts, merges same-named neighbours and sorts again. Both mark the plan
 * changed and its results stale only when they run to the end.
 */
#include "model/AccountImport.h"

#include "model/AccountDeletion.h"
#include "model/FileIo.h"
#include "model/FixedText.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace azodiva {

namespace {

// The new-accounts and update passes drop lines shorter than this; the counting pass keeps them.
constexpr std::size_t kShortestWorkingLine = 7;
// Names are cut to this length only after the two-character check, so the check sees the full
// cleaned name.
constexpr std::size_t kImportedNameChars = 29;

// Sizes are compared first, so names of different lengths never match. Each char goes through
// unsigned char before tolower, which keeps negative chars defined.
bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A copy of the fixed-size name field as a string; it stays valid after the record is moved or
// cleared.
std::string accountName(const Scenario& scenario, int position) {
    return std::string(fieldText(scenario.accountTable.accounts[position].name));
}

/// The checks a pass makes on the working line before it takes it apart.
std::string passFilterReason(std::string_view line, WorkingLinePass pass) {
    // The counting pass filters nothing here, and at the amount check below it checks no amount
    // length.
    if (pass == WorkingLinePass::Count)
        return {};
    if (line.size() < kShortestWorkingLine)
        return "shorter than 7 characters";
    // Upper-case "LIABILI" and "TOTAL" are refused by both filtering passes. Mixed-case "Total" is
    // refused only in the update pass, so a new-accounts import can take a "Total" line as an
    // account.
    if (line.find("LIABILI") != std::string_view::npos ||
        line.find("TOTAL") != std::string_view::npos ||
        (pass == WorkingLinePass::Update && line.find("Total") != std::string_view::npos))
        return "a heading or total line";
    // The line filter's "Balance" rule, which lets a Balanced Fund pass.
    std::string reason = lineFilterReason(line);
    // Of the reasons lineFilterReason gives, only those mentioning "Balance" are applied; any
    // other reason it returns is ignored.
    if (reason.find("Balance") != std::string::npos)
        return reason;
    return {};
}

std::string workingFileFailure(ImportFormat format, bool update) {
    const std::string name = format == ImportFormat::Tab ? "Tabout.tmp" : "Csvout.tmp";
    // The update wording differs from the new-accounts wording only by "the".
    return update ? "Cannot open the " + name + " file." : "Cannot open " + name + " file.";
}

/// Converts and reads the working file back; false (reported) when either fails.
bool convertAndRead(const std::filesystem::path& source, ImportFormat format,
                    const WorkingDirectory& dir, Prompter& prompter, bool update,
                    ImportResult& result, std::vector<std::string>& lines) {
    // The conversion writes the working file in `dir`. Its failure text is shown as it stands.
    result.conversion = convertImportFile(source, format, dir);
    if (!result.conversion.written) {
        prompter.error(result.conversion.failure, "File Open Error");
        return false;
    }
    // The working file is read back from disk instead of using the conversion's lines.
    if (!readWorkingFile(dir, format, lines)) {
        prompter.error(workingFileFailure(format, update), "File Open Error");
        return false;
    }
    return true;
}

/// Adds the line as a new account through the review, unless the plan is full.
bool addImportedAccount(Scenario& scenario, const ImportedAccountLine& line, Prompter& prompter,
                        ImportedAccountReview& review, ImportResult& result) {
    // A false return makes importNewAccounts stop at once. No record is prepared, so the plan
    // keeps the accounts added so far.
    if (scenario.accountCount() >= kMaxAccounts) {
        prompter.error("Number of accounts exceed limit.", "Account Error");
        result.actions.push_back("Not added " + line.name + ": the plan holds 50 accounts");
        return false;
    }
    // The first record behind the accounts in use. Comparing the count after the review tells
    // whether it was added or left out. Either way the result is true, so the import goes on to
    // the next line.
    const int position = scenario.accountCount();
    prepareImportedAccount(scenario, line);
    review.review(scenario, position);
    if (scenario.accountCount() > position)
        result.actions.push_back("Added " + accountName(scenario, position) + ": " +
                                 line.amountText);
    else
        result.actions.push_back("Left out " + line.name);
    return true;
}

// Every reference to account identifier `fromId` is pointed at `toId`. Events in use are covered
// by type: accountId for Withdrawal, Deposit, Transfer, Fundamentals and Loan; fromAccountId for
// Transfer; and paymentAccountId for Loan and Mortgage. Every budget in the table and the RMD
// transfer account are covered as well.
void moveReferences(Scenario& scenario, int fromId, int toId) {
    const int events = scenario.eventCount();
    for (int i = 0; i < events; ++i) {
        Event& event = scenario.events[i];
        const int type = event.type;
        const bool namesAccountId = type == Withdrawal || type == Deposit || type == Transfer ||
                                    type == Fundamentals || type == Loan;
        if (namesAccountId && event.accountId == fromId)
            event.accountId = static_cast<std::int16_t>(toId);
        if (type == Transfer && event.fromAccountId == fromId)
            event.fromAccountId = static_cast<std::int16_t>(toId);
        if ((type == Loan || type == Mortgage) && event.paymentAccountId == fromId)
            event.paymentAccountId = static_cast<std::int16_t>(toId);
    }
    for (Budget& budget : scenario.budgetTable.budgets)
        if (budget.withdrawAccountId == fromId)
            budget.withdrawAccountId = toId;
    if (scenario.extras.rmdTransferAccountId == fromId)
        scenario.extras.rmdTransferAccountId = static_cast<std::int16_t>(toId);
}

/// The kept account takes over the removed one's options it lacks.
void takeOverSlotOptions(AccountExtras& extras, int removedSlot, int keptSlot) {
    // Both slots must lie in 0..kMaxAccounts-1, or nothing is taken over. A zero value counts as
    // having no option of its own.
    if (removedSlot < 0 || removedSlot >= kMaxAccounts || keptSlot < 0 || keptSlot >= kMaxAccounts)
        return;
    if (extras.aaMember[keptSlot] == 0)
        extras.aaMember[keptSlot] = extras.aaMember[removedSlot];
    if (extras.rmdTableCode[keptSlot] == 0)
        extras.rmdTableCode[keptSlot] = extras.rmdTableCode[removedSlot];
}

} // namespace

// Each line passes the pass filter, then needs a tab. It is split at the last tab, so earlier tabs
// stay in the name text. For example, "Checking\t99.00" (14 characters) gives the cleaned name of
// "Checking" and the cleaned amount of "99.00". Five characters meets the three the new-accounts
// pass needs. Each refused line adds one "what: reason" entry.
WorkingLines readWorkingLines(const std::vector<std::string>& lines, WorkingLinePass pass) {
    WorkingLines result;
    for (const std::string& line : lines) {
        auto skip = [&](std::string_view what, const std::string& reason) {
            result.skipped.push_back(std::string(what) + ": " + reason);
        };
        if (std::string reason = passFilterReason(line, pass); !reason.empty()) {
            skip(line, reason);
            continue;
        }
        const std::size_t tab = line.rfind('\t');
        if (tab == std::string::npos) {
            skip(line, "no tab");
            continue;
        }
        ImportedAccountLine account;
        account.name = cleanNameText(std::string_view(line).substr(0, tab));
        account.amountText = cleanAmountText(std::string_view(line).substr(tab + 1));
        // The length test uses the cleaned name, so a line whose name cleans down to one character
        // is skipped even if the raw text was longer.
        if (account.name.size() < 2) {
            skip(line, "name shorter than 2 characters");
            continue;
        }
        account.name.resize(std::min(account.name.size(), kImportedNameChars));
        // New accounts need a three-character amount, updates two, and the counting pass none.
        const std::size_t shortestAmount = pass == WorkingLinePass::NewAccounts ? 3 : 2;
        if (pass != WorkingLinePass::Count && account.amountText.size() < shortestAmount) {
            // This skip entry carries the truncated name rather than the whole line.
            skip(account.name,
                 "amount shorter than " + std::to_string(shortestAmount) + " characters");
            continue;
        }
        // The amount is parsed only for lines that survived every check.
        account.amount = readRealText(account.amountText);
        result.accounts.push_back(std::move(account));
    }
    return result;
}

// The file is read up to kMaxImportSourceBytes and split at '\n'. A trailing '\r' is dropped, so
// CRLF and LF files give the same lines. A final newline adds no empty last line, but blank lines
// in between stay as empty strings. `lines` is cleared only once the read succeeded.
bool readWorkingFile(const WorkingDirectory& dir, ImportFormat format,
                     std::vector<std::string>& lines) {
    const auto bytes = readFilePrefix(dir.file(importWorkingFile(format)), kMaxImportSourceBytes);
    if (!bytes)
        return false;
    lines.clear();
    std::size_t at = 0;
    while (at < bytes->size()) {
        std::size_t end = bytes->find('\n', at);
        if (end == std::string::npos)
            end = bytes->size();
        std::string line = bytes->substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        at = end + 1;
    }
    return true;
}

// This writes the record at position accountCount, which the caller must keep below kMaxAccounts,
// and does not grow the count. Slots are repaired first, so the slot kept here is the repaired
// one.
void prepareImportedAccount(Scenario& scenario, const ImportedAccountLine& line) {
    repairSlots(scenario);
    const int position = scenario.accountCount();
    Account& account = scenario.accountTable.accounts[position];
    // The record behind the accounts in use may hold a removed account: only its slot stays.
    const std::int16_t slot = account.slot;
    // Zeroing the whole record drops everything a removed account left there except the slot that
    // was saved just before.
    std::memset(&account, 0, sizeof account);
    account.slot = slot;
    setFieldText(account.name, line.name);
    account.initialAmount = account.currentAmount = line.amount;
    account.rate = account.currentRate = 10.0f;
    account.accountType = InvestmentSavings;
    account.randomMinRate = 0;
    account.randomMaxRate = 20.0f;
    account.penaltyApplies = 0;
    account.accountId = -1;
    // The access order is the position as text; for example, the fourth account (position 3) gets
    // "3".
    setFieldText(account.accessOrder, std::to_string(position));
    // The slot's per-slot options are cleared so that a removed account's asset allocation and RMD
    // table do not carry over.
    scenario.extras.aaMember[slot] = 0;
    scenario.extras.rmdTableCode[slot] = 0;
}

// This checks the lines the conversion itself returned, with the new-accounts pass, and never
// reads the working file or the scenario.
bool checkImportSource(const std::filesystem::path& source, ImportFormat format,
                       const WorkingDirectory& dir, Prompter& prompter, ImportResult& result) {
    result.conversion = convertImportFile(source, format, dir);
    if (!result.conversion.written) {
        prompter.error(result.conversion.failure, "File Open Error");
        return false;
    }
    if (readWorkingLines(result.conversion.workingLines, WorkingLinePass::NewAccounts)
            .accounts.empty()) {
        prompter.error("No account could be read from the file " + source.string() +
                           ".\nPlease make sure this is the correct delimited file type.",
                       "Possible incorrect file type.");
        return false;
    }
    return true;
}

ImportResult importNewAccounts(Scenario& scenario, const std::filesystem::path& source,
                               ImportFormat format, const WorkingDirectory& dir, Prompter& prompter,
                               ImportedAccountReview& review) {
    ImportResult result;
    std::vector<std::string> lines;
    if (!convertAndRead(source, format, dir, prompter, false, result, lines))
        return result;
    // This runs only after the conversion and read succeed, and before any line is taken.
    prepareAccountsByHand(scenario);
    const WorkingLines accounts = readWorkingLines(lines, WorkingLinePass::NewAccounts);
    for (const std::string& skipped : accounts.skipped)
        result.actions.push_back("Skipped " + skipped);
    // If the limit stops the loop, accounts added so far stay, but `changed` and `resultsStale`
    // are not set and `completed` stays false.
    for (const ImportedAccountLine& line : accounts.accounts)
        if (!addImportedAccount(scenario, line, prompter, review, result))
            return result;
    scenario.changed = true;
    scenario.resultsStale = true;
    result.completed = true;
    return result;
}

ImportResult updateAccounts(Scenario& scenario, const std::filesystem::path& source,
                            ImportFormat format, const WorkingDirectory& dir, Prompter& prompter,
                            ImportedAccountReview& review, AccountOrder order) {
    ImportResult result;
    std::vector<std::string> lines;
    if (!convertAndRead(source, format, dir, prompter, true, result, lines))
        return result;
    repairAccountCount(scenario);

    int matches = 0;
    // Each counting-pass line is compared with every account. A name held by two accounts counts
    // twice, so the total is capped at the account count. For example, three file names of which
    // two match gives "Updating 2 out of 5 accounts" in a five-account plan.
    for (const ImportedAccountLine& line : readWorkingLines(lines, WorkingLinePass::Count).accounts)
        for (int i = 0; i < scenario.accountCount(); ++i)
            if (sameNameIgnoringCase(accountName(scenario, i), line.name))
                ++matches;
    matches = std::min(matches, scenario.accountCount());
    if (matches == 0) {
        prompter.error("Found 0 accounts in the file " + source.string() +
                           ".\nPlease make sure this is the correct delimited file type.",
                       "Possible incorrect file type.");
        return result;
    }
    const Answer answer =
        prompter.ask({formatText("Updating %d out of %d accounts.\nDo you wish to continue?",
                                 matches, scenario.accountCount()),
                      "Updating Accounts", MessageIcon::Question, MessageButtons::YesNo});
    if (answer != Answer::Yes)
        return result;

    // The update pass filters lines the counting pass kept, so the amounts rewritten may be fewer
    // than the number asked about.
    const WorkingLines accounts = readWorkingLines(lines, WorkingLinePass::Update);
    for (const std::string& skipped : accounts.skipped)
        result.actions.push_back("Skipped " + skipped);
    for (const ImportedAccountLine& line : accounts.accounts) {
        bool matched = false;
        // Every account with the name gets the amount, not only the first.
        for (int i = 0; i < scenario.accountCount(); ++i) {
            Account& account = scenario.accountTable.accounts[i];
            if (!sameNameIgnoringCase(fieldText(account.name), line.name))
                continue;
            account.initialAmount = account.currentAmount = line.amount;
            result.actions.push_back("Updated " + accountName(scenario, i) + ": " +
                                     line.amountText);
            matched = true;
        }
        if (matched)
            continue;
        const Answer add = prompter.ask(
            {"Account " + line.name + " is not an existing account.\nDo you wish to add it?",
             "New Account Found", MessageIcon::Question, MessageButtons::YesNo});
        if (add == Answer::Yes)
            addImportedAccount(scenario, line, prompter, review, result);
        else
            result.actions.push_back("Not added " + line.name);
    }
    // The merge looks only at neighbours, so same names are merged only where this sort puts them
    // side by side, as it does for the Name key.
    sortAccounts(scenario, order.key, order.ascending);
    for (const std::string& name : mergeSameNamedNeighbours(scenario))
        result.actions.push_back("Merged two accounts named " + name);
    // The accounts are sorted once more in the same order.
    sortAccounts(scenario, order.key, order.ascending);
    scenario.changed = true;
    scenario.resultsStale = true;
    result.completed = true;
    return result;
}

// After a merge `i` is not advanced, so the kept account, now at `i`, is compared with the next
// one. Three same-named accounts in a row end as the last of them.
std::vector<std::string> mergeSameNamedNeighbours(Scenario& scenario) {
    std::vector<std::string> merged;
    for (int i = 0; i + 1 < scenario.accountCount();) {
        const Account& first = scenario.accountTable.accounts[i];
        const Account& second = scenario.accountTable.accounts[i + 1];
        if (!sameNameIgnoringCase(fieldText(first.name), fieldText(second.name))) {
            ++i;
            continue;
        }
        // The name is copied before removal, because removal moves the later records up over these
        // references.
        merged.push_back(accountName(scenario, i));
        // References and per-slot options move before the record is removed, because removal
        // clears the removed account's per-slot data.
        moveReferences(scenario, first.accountId, second.accountId);
        takeOverSlotOptions(scenario.extras, first.slot, second.slot);
        removeAccountRecord(scenario, i);
    }
    return merged;
}

} // namespace azodiva
