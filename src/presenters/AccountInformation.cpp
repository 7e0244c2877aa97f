/*
 * Backs the account dialog. open picks the record to edit, or the next free record for a new
 * account, and the constructor captures the opening text of its controls. Type, group and penalty
 * choices write straight to the account as they are made. accept checks the typed fields in
 * control order, stores each as it passes, and stops at the first refusal, naming the control to
 * focus. The per-account extras live in scenario arrays indexed by the account's slot, not its
 * position.
 */
#include "presenters/AccountInformation.h"

#include "calculators/AccountFieldRules.h"
#include "model/FixedText.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace azodiva {

namespace {

using accountRules::kAmountLimit;
using accountRules::kMaxPenaltyAge;
using accountRules::kRateLimit;

// Only these two types offer the penalty box; any other type has penaltyApplies cleared when it is
// chosen.
bool canCarryPenalty(int accountType) {
    return accountType == RetirementSavings || accountType == TaxFreeSavings;
}

// Lower-cases byte by byte through unsigned char, as tolower requires, so group names can be
// sorted without regard to case.
std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

/// One number field of the dialog: its check and where the value goes.
struct AccountNumber {
    AccountInformation::Control control;
    // Member pointer to the AccountFields string that holds this number's text.
    std::string AccountFields::*text;
    // Values from -limit to limit are accepted.
    float limit;
    std::string_view caption;
};

} // namespace

// Only groups whose name has at least two characters are offered. The stable sort keeps group
// order among names that differ only in case, such as "Bonds" and "bonds".
std::vector<GroupChoice> definedGroups(const Scenario& scenario) {
    std::vector<GroupChoice> groups;
    for (int group = 0; group < kMaxGroups; ++group) {
        const std::string_view name = fieldText(scenario.groups.groupName[group]);
        if (name.size() >= 2)
            groups.push_back({std::string(name), group});
    }
    std::stable_sort(groups.begin(), groups.end(), [](const GroupChoice& a, const GroupChoice& b) {
        return lowered(a.name) < lowered(b.name);
    });
    return groups;
}

// Refuses once the plan holds kMaxAccounts accounts; open applies the same check in New mode.
std::optional<FieldError> AccountInformation::canAddAccount(const Scenario& scenario) {
    if (scenario.accountCount() < kMaxAccounts)
        return std::nullopt;
    return FieldError{"Maximum number of accounts reached!", "Account Warning",
                      MessageIcon::Warning};
}

std::optional<AccountInformation> AccountInformation::open(Scenario& scenario,
                                                           AccountDialogMode mode, int position) {
    // The count is repaired first, so both the edit range check and the room check use the
    // repaired value.
    repairAccountCount(scenario);
    if (mode == AccountDialogMode::Edit) {
        if (position < 0 || position >= scenario.accountCount())
            return std::nullopt;
    } else {
        if (canAddAccount(scenario))
            return std::nullopt;
        // A new account goes into the record right after those in use.
        position = scenario.accountCount();
    }
    return AccountInformation(scenario, mode, position);
}

AccountInformation::AccountInformation(Scenario& scenario, AccountDialogMode mode, int position)
    : m_scenario(scenario), m_mode(mode), m_position(position), m_groups(definedGroups(scenario)) {
    if (mode == AccountDialogMode::New) {
        // The record behind the accounts in use may hold a deleted account: it starts empty,
        // keeping only its slot. An imported account arrives prepared by the import.
        Account& fresh = account();
        // The slot survives the memset because the extras arrays are indexed by it.
        const std::int16_t slot = fresh.slot;
        std::memset(&fresh, 0, sizeof fresh);
        setFieldText(fresh.accessOrder, " ");
        fresh.accountType = Asset;
        fresh.slot = slot;
    }
    const Account& a = account();
    // Clamping lets a stored slot that is out of range still read a valid entry of the extras
    // arrays.
    const int slot = std::clamp<int>(a.slot, 0, kMaxAccounts - 1);
    const AccountExtras& extras = scenario.extras;
    m_opening.name = fieldText(a.name);
    m_opening.initialAmount = formatText("%-13.2f", printable(a.initialAmount));
    m_opening.rate = formatText("%-8.3f", printable(a.rate));
    m_opening.randomMinRate = formatText("%-8.3f", printable(a.randomMinRate));
    m_opening.randomMaxRate = formatText("%-8.3f", printable(a.randomMaxRate));
    m_opening.accessOrder = fieldText(a.accessOrder);
    m_opening.penaltyRate = formatText("%-8.3f", printable(extras.penaltyRate[slot]));
    m_opening.penaltyAge = formatText("%-6.2f", printable(extras.penaltyAge[slot]));
    if (mode == AccountDialogMode::Edit) {
        // Only Edit reads these from the extras; a new account keeps m_opening's defaults.
        m_opening.assetAllocation = extras.aaMember[slot] == 1;
        const int code = extras.rmdTableCode[slot];
        // Stored codes 10, 20 and 30 show as choices 1 to 3; any other code shows as 0. accept
        // reverses this mapping.
        m_opening.rmdTable = code == 10 || code == 20 || code == 30 ? code / 10 : 0;
    }
}

Account& AccountInformation::account() {
    return m_scenario.accountTable.accounts[m_position];
}

const Account& AccountInformation::account() const {
    return m_scenario.accountTable.accounts[m_position];
}

int AccountInformation::accountType() const {
    return account().accountType;
}

// Returns -1 when the account's group is not among the offered names.
int AccountInformation::selectedGroupEntry() const {
    for (std::size_t entry = 0; entry < m_groups.size(); ++entry)
        if (m_groups[entry].group == account().groupIndex)
            return static_cast<int>(entry);
    return -1;
}

bool AccountInformation::penaltyBoxEnabled() const {
    return canCarryPenalty(accountType());
}

bool AccountInformation::penaltyChecked() const {
    return penaltyBoxEnabled() && account().penaltyApplies == 1;
}

void AccountInformation::chooseType(int accountType) {
    if (accountType < 0 || accountType >= kAccountTypeCount)
        return;
    account().accountType = static_cast<std::int16_t>(accountType);
    // Switching to a type without the penalty box clears the flag, so penaltyChecked and the
    // stored value agree.
    if (!canCarryPenalty(accountType))
        account().penaltyApplies = 0;
}

void AccountInformation::chooseGroup(int entry) {
    if (entry >= 0 && entry < static_cast<int>(m_groups.size()))
        account().groupIndex = static_cast<std::int16_t>(m_groups[entry].group);
}

void AccountInformation::setPenalty(bool checked) {
    if (penaltyBoxEnabled())
        account().penaltyApplies = checked ? 1 : 0;
}

std::optional<FieldError> AccountInformation::checkName(const std::string& name) const {
    // A name made only of spaces and tabs counts as empty.
    if (name.find_first_not_of(" \t") == std::string::npos)
        return FieldError{std::string(accountRules::kEmptyNameText),
                          std::string(accountRules::kNameCaption), MessageIcon::Error, Name};
    const int other = findAccountByName(m_scenario, name, m_position);
    if (other >= 0)
        return FieldError{accountRules::duplicateNameText(
                              fieldText(m_scenario.accountTable.accounts[other].name)),
                          std::string(accountRules::kNameCaption), MessageIcon::Error, Name};
    return std::nullopt;
}

bool AccountInformation::withdrawnByEvents() const {
    const int events = m_scenario.eventCount();
    return std::any_of(m_scenario.events, m_scenario.events + events, [this](const Event& event) {
        // An event draws on this account when it names the account's id and carries the
        // account-set marker.
        return event.accountId == account().accountId && event.accountSet == kAccountSetMarker;
    });
}

std::optional<FieldError> AccountInformation::accept(AccountFields& fields) {
    static constexpr std::array<AccountNumber, 4> kLeading{{
        {InitialAmount, &AccountFields::initialAmount, kAmountLimit, accountRules::kAmountCaption},
        {Rate, &AccountFields::rate, kRateLimit, accountRules::kRateCaption},
        {RandomMinRate, &AccountFields::randomMinRate, kRateLimit, accountRules::kRateCaption},
        {RandomMaxRate, &AccountFields::randomMaxRate, kRateLimit, accountRules::kRateCaption},
    }};
    // Slots are repaired before this account's slot is read, so every extras write below uses the
    // repaired slot.
    repairSlots(m_scenario);
    Account& a = account();
    const int slot = a.slot;
    AccountExtras& extras = m_scenario.extras;

    // Each step stores its value before the next one is checked, so a refusal leaves the earlier
    // fields already written in the account.
    if (auto error = checkName(fields.name))
        return error;
    setFieldText(a.name, fields.name);

    for (const AccountNumber& number : kLeading) {
        RangeCheck check = validateRange(fields.*number.text, true, -number.limit, number.limit, 0,
                                         number.caption);
        // The error is tagged with its control so the dialog can put the focus back there.
        if (check.error) {
            check.error->field = number.control;
            return check.error;
        }
        switch (number.control) {
        case InitialAmount:
            // Setting the starting amount also sets the current amount; the rate below does the
            // same with the current rate.
            a.initialAmount = a.currentAmount = check.value;
            break;
        case Rate:
            a.rate = a.currentRate = check.value;
            break;
        case RandomMinRate:
            a.randomMinRate = check.value;
            break;
        default:
            a.randomMaxRate = check.value;
            break;
        }
    }
    setFieldText(a.accessOrder, fields.accessOrder);

    RangeCheck penaltyRate = validateRange(fields.penaltyRate, true, -kRateLimit, kRateLimit, 0,
                                           accountRules::kRateCaption);
    if (penaltyRate.error) {
        penaltyRate.error->field = PenaltyRate;
        return penaltyRate.error;
    }
    extras.penaltyRate[slot] = penaltyRate.value;
    RangeCheck penaltyAge = validateRange(fields.penaltyAge, true, 0, kMaxPenaltyAge, 0,
                                          accountRules::kPenaltyAgeCaption);
    if (penaltyAge.error) {
        penaltyAge.error->field = PenaltyAge;
        return penaltyAge.error;
    }
    // Only the whole part of the age is kept, so 59.5 is stored as 59.
    extras.penaltyAge[slot] = static_cast<float>(wholePart(penaltyAge.value));

    if (m_mode != AccountDialogMode::Edit) {
        // The id is assigned once, at the first accept that gets past the number checks.
        assignAccountId(m_scenario, m_position);
        // The account exists now: a second OK after a later refusal must not add it again.
        m_mode = AccountDialogMode::Edit;
    }

    if (fields.assetAllocation && withdrawnByEvents()) {
        fields.assetAllocation = false;
        // The box is also unticked in fields, so the dialog shows it cleared beside the error. The
        // name, numbers and id already stored stay in place.
        return FieldError{"You cannot assign this account for Asset Allocation Withdrawal\nwhile "
                          "it is selected as a Withdrawal Event Account",
                          "Asset Allocation Problem", MessageIcon::Error, AssetAllocationBox};
    }
    extras.aaMember[slot] = fields.assetAllocation ? 1 : 0;
    // Choices 1 to 3 are stored as 10, 20 or 30, the codes the constructor reads back; anything
    // else stores 0.
    extras.rmdTableCode[slot] = static_cast<std::int16_t>(
        fields.rmdTable >= 1 && fields.rmdTable <= 3 ? fields.rmdTable * 10 : 0);
    // Marks the plan as changed and its results as needing a new run.
    m_scenario.resultsStale = true;
    m_scenario.changed = true;
    return std::nullopt;
}

} // namespace azodiva
