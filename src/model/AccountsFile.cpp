/*
 * Saves and loads the accounts as raw memory images: the AccountTable, optionally followed by the
 * AccountExtras. The file's exact length tells which form it is. A loaded image gets defaults for
 * a missing extras block and is then repaired. reindexAccounts renumbers identifiers in name
 * order.
 */
#include "model/AccountsFile.h"

#include "model/AccountSort.h"
#include "model/FileIo.h"
#include "model/ScenarioRepair.h"
#include "platform/OverwriteQuestion.h"

#include <cstring>
#include <string>

namespace azodiva {

int writeAccountsFile(const Scenario& scenario, const std::filesystem::path& file,
                      Prompter& prompter) {
    // A declined overwrite returns 1, the same as success; only a failed write gives 0.
    if (!mayOverwrite(file, {"exists", MessageIcon::Question}, prompter))
        return 1;
    // The bytes are the structs' in-memory images, so their layout is the file format.
    std::string bytes(reinterpret_cast<const char*>(&scenario.accountTable), sizeof(AccountTable));
    bytes.append(reinterpret_cast<const char*>(&scenario.extras), sizeof(AccountExtras));
    return replaceFile(file, bytes) ? 1 : 0;
}

bool decodeAccountsFile(std::string_view bytes, Scenario& scenario) {
    // Only the two exact lengths are accepted; any other size leaves the scenario untouched.
    if (bytes.size() != kAccountsOnlyFileBytes && bytes.size() != kAccountsFileBytes)
        return false;
    std::memcpy(&scenario.accountTable, bytes.data(), sizeof(AccountTable));
    if (bytes.size() == kAccountsFileBytes) {
        std::memcpy(&scenario.extras, bytes.data() + sizeof(AccountTable), sizeof(AccountExtras));
    } else {
        // A file without extras gets the standard penalty rate and age in every slot instead of
        // the old extras.
        applySlotDefaults(scenario, kStandardPenaltyRate, kStandardPenaltyAge);
    }
    // Repairs run on whatever the bytes held, after both copies are made.
    repairSlots(scenario);
    repairLoadedScenario(scenario);
    return true;
}

int readAccountsFile(Scenario& scenario, const std::filesystem::path& file, Prompter& prompter) {
    std::error_code ec;
    const auto length = std::filesystem::file_size(file, ec);
    // The size is checked first so a wrong length can be reported. A failure to read or decode
    // after this returns 0 without a message.
    if (ec || (length != kAccountsOnlyFileBytes && length != kAccountsFileBytes)) {
        prompter.error("The file " + file.string() +
                           " does not appear to be a valid accounts file!",
                       "FILE WARNING");
        return 0;
    }
    const auto bytes = readFilePrefix(file, kAccountsFileBytes);
    if (!bytes || !decodeAccountsFile(*bytes, scenario))
        return 0;
    return 1;
}

bool reindexAccounts(Scenario& scenario, Prompter& prompter) {
    const Answer answer = prompter.ask(
        {"This may change the account assignments in your scenario!\nDo you wish to continue?",
         "Accounts", MessageIcon::Question, MessageButtons::YesNo});
    if (answer != Answer::Yes)
        return false;
    // Sorting by name first makes the numbers follow name order. For example, "Cash", "Bonds" and
    // "Auto" become Auto 0, Bonds 1 and Cash 2, with nextAccountId 3. Only the accounts' own
    // identifiers change here.
    scenario.accountTable.nextAccountId = 0;
    sortAccounts(scenario, AccountSortKey::Name);
    const int count = scenario.accountCount();
    for (int i = 0; i < count; ++i)
        scenario.accountTable.accounts[i].accountId = static_cast<std::int16_t>(i);
    scenario.accountTable.nextAccountId = count;
    prompter.warning("The Accounts have been re-indexed.\nPlease check the account assignments in "
                     "your scenario.",
                     "Accounts");
    return true;
}

} // namespace azodiva
