/*
 * Converts a Scenario to ordered JSON and back. Writing walks the sections in a fixed order. Plain
 * numbers go through tables of named member pointers (NumberField), and parallel arrays such as
 * the per-slot account data and the budget items are regrouped into one object per entry. Reading
 * first parses the text, then resets the scenario to a new one carrying the saved settings that a
 * new plan's save would write. ScenarioBuilder then applies each section through a JsonReader that
 * keeps the first error and where it happened. Accounts are held back until every section has been
 * read, so that missing identifiers and slots can be chosen around the ones given.
 */
#include "cli/ScenarioJson.h"

#include "cli/JsonErrorPlace.h"
#include "cli/ScenarioJsonEvents.h"
#include "cli/ScenarioJsonFields.h"
#include "model/LiveSettings.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace azodiva {

namespace {

// Each entry pairs a JSON key with a member of InitialValues; putNumbers writes them in this
// order, and readNumbers looks keys up in the same table.
constexpr NumberField<InitialValues> kInitialFields[] = {
    {"startAge", &InitialValues::startAge},
    {"endAge", &InitialValues::endAge},
    {"useBirthday", &InitialValues::useBirthday},
    {"birthMonth", &InitialValues::birthMonth},
    {"birthDay", &InitialValues::birthDay},
    {"inflationRate", &InitialValues::inflationRate},
    {"taxRate", &InitialValues::taxRate},
    {"initialInvestment", &InitialValues::initialInvestment},
    {"initialTaxFree", &InitialValues::initialTaxFree},
    {"initialRetirement", &InitialValues::initialRetirement},
    {"initialEquity", &InitialValues::initialEquity},
    {"initialAssets", &InitialValues::initialAssets},
    {"investmentRate", &InitialValues::investmentRate},
    {"taxFreeRate", &InitialValues::taxFreeRate},
    {"retirementRate", &InitialValues::retirementRate},
    {"equityAppreciationRate", &InitialValues::equityAppreciationRate},
    {"assetDepreciationRate", &InitialValues::assetDepreciationRate},
    {"defaultPenaltyAge", &InitialValues::defaultPenaltyAge},
    {"defaultPenaltyRate", &InitialValues::defaultPenaltyRate},
};

// Only the account's numeric fields; name, accessOrder and accountType are text or coded values
// and are handled by hand in readAccount and accountsToJson.
constexpr NumberField<Account> kAccountFields[] = {
    {"initialAmount", &Account::initialAmount}, {"rate", &Account::rate},
    {"randomMinRate", &Account::randomMinRate}, {"randomMaxRate", &Account::randomMaxRate},
    {"groupIndex", &Account::groupIndex},       {"penaltyApplies", &Account::penaltyApplies},
    {"accountId", &Account::accountId},         {"slot", &Account::slot},
    {"currentAmount", &Account::currentAmount}, {"currentRate", &Account::currentRate},
};

/// An account's entries in the per-slot arrays.
struct SlotData {
    float penaltyAge;
    float penaltyRate;
    std::int16_t aaMember;
    std::int16_t rmdTableCode;
    std::int16_t firstWithdrawalAge;
};
// These keys are written into the account's own object, next to kAccountFields, so a slot's values
// sit flat in the account and are not nested.
constexpr NumberField<SlotData> kSlotFields[] = {
    {"penaltyAge", &SlotData::penaltyAge},
    {"penaltyRate", &SlotData::penaltyRate},
    {"aaMember", &SlotData::aaMember},
    {"rmdTableCode", &SlotData::rmdTableCode},
    {"firstWithdrawalAge", &SlotData::firstWithdrawalAge},
};

// Gathers the entries at index slot from AccountExtras' parallel arrays; the caller keeps slot
// within 0 to kMaxAccounts - 1.
SlotData slotData(const AccountExtras& extras, int slot) {
    return {extras.penaltyAge[slot], extras.penaltyRate[slot], extras.aaMember[slot],
            extras.rmdTableCode[slot], extras.firstWithdrawalAge[slot]};
}

// The reverse of slotData: scatters the five values back into the arrays at index slot.
void storeSlotData(AccountExtras& extras, int slot, const SlotData& data) {
    extras.penaltyAge[slot] = data.penaltyAge;
    extras.penaltyRate[slot] = data.penaltyRate;
    extras.aaMember[slot] = data.aaMember;
    extras.rmdTableCode[slot] = data.rmdTableCode;
    extras.firstWithdrawalAge[slot] = data.firstWithdrawalAge;
}

// The asset-allocation settings are members of AccountTable, so this section reads and writes the
// table directly.
constexpr NumberField<AccountTable> kAssetAllocationFields[] = {
    {"aaMethod", &AccountTable::aaMethod},
    {"aaStartAge", &AccountTable::aaStartAge},
    {"aaMinimumWithdrawal", &AccountTable::aaMinimumWithdrawal},
};

// The numeric budget fields; the name and the item arrays are handled separately in budgetsToJson
// and readBudgets.
constexpr NumberField<Budget> kBudgetFields[] = {
    {"startAge", &Budget::startAge},         {"endAge", &Budget::endAge},
    {"budgetActive", &Budget::budgetActive}, {"withdrawAccountId", &Budget::withdrawAccountId},
    {"yearlyTotal", &Budget::yearlyTotal},
};

/// One item of a budget, gathered from the budget's parallel arrays.
struct BudgetItem {
    char name[21];
    float amount;
    std::int16_t itemMonthly;
    std::int16_t itemTrack;
    float inflationRate;
    float yearlyAmount;
    float workingAmount;
};
// Every item field except the name, which is text and is copied by hand.
constexpr NumberField<BudgetItem> kItemFields[] = {
    {"amount", &BudgetItem::amount},
    {"itemMonthly", &BudgetItem::itemMonthly},
    {"itemTrack", &BudgetItem::itemTrack},
    {"inflationRate", &BudgetItem::inflationRate},
    {"yearlyAmount", &BudgetItem::yearlyAmount},
    {"workingAmount", &BudgetItem::workingAmount},
};

// Pulls item i out of the budget's parallel arrays into one record; item{} zeroes anything that is
// not copied.
BudgetItem budgetItem(const Budget& budget, int i) {
    BudgetItem item{};
    std::copy(std::begin(budget.itemName[i]), std::end(budget.itemName[i]), item.name);
    item.amount = budget.itemAmount[i];
    item.itemMonthly = budget.itemMonthly[i];
    item.itemTrack = budget.itemTrack[i];
    item.inflationRate = budget.itemInflationRate[i];
    item.yearlyAmount = budget.itemYearlyAmount[i];
    item.workingAmount = budget.itemWorkingAmount[i];
    return item;
}

// Writes one item back into position i of each parallel array, including the whole name buffer.
void storeBudgetItem(Budget& budget, int i, const BudgetItem& item) {
    std::copy(std::begin(item.name), std::end(item.name), budget.itemName[i]);
    budget.itemAmount[i] = item.amount;
    budget.itemMonthly[i] = item.itemMonthly;
    budget.itemTrack[i] = item.itemTrack;
    budget.itemInflationRate[i] = item.inflationRate;
    budget.itemYearlyAmount[i] = item.yearlyAmount;
    budget.itemWorkingAmount[i] = item.workingAmount;
}

// The window, banding, font and page settings; reportMargins is an array and is written as its own
// list.
constexpr NumberField<Preferences> kPreferenceFields[] = {
    {"windowLeft", &Preferences::windowLeft},
    {"windowTop", &Preferences::windowTop},
    {"windowWidth", &Preferences::windowWidth},
    {"windowHeight", &Preferences::windowHeight},
    {"reportColumns", &Preferences::reportColumns},
    {"folderBanding", &Preferences::folderBanding},
    {"reportBanding", &Preferences::reportBanding},
    {"hideInformationFolder", &Preferences::hideInformationFolder},
    {"reportBoxing", &Preferences::reportBoxing},
    {"useDefaultFonts", &Preferences::useDefaultFonts},
    {"folderFontIsDefault", &Preferences::folderFontIsDefault},
    {"valueFontIsDefault", &Preferences::valueFontIsDefault},
    {"folderRowSpacing", &Preferences::folderRowSpacing},
    {"pageOrientation", &Preferences::pageOrientation},
};

// A code with a name is written as that name; a code with none is written as the bare number,
// which readAccountType accepts back as a number.
OrderedJson accountTypeToJson(std::int16_t type) {
    const std::string_view name = accountTypeName(type);
    if (name.empty())
        return type;
    return name;
}

// A number is read as int16_t and stored as given. A string must match the name of one of the
// codes 0 to kAccountTypeCount - 1, and that code is stored. Any other string fails, and the
// message quotes it.
template <typename Store>
bool readAccountType(JsonReader& in, const Json& value, const std::string& where, Store store) {
    if (!value.is_string())
        return in.readTo<std::int16_t>(value, where, store);
    for (int code = 0; code < kAccountTypeCount; ++code) {
        if (value.get_ref<const std::string&>() == accountTypeName(code)) {
            store(static_cast<std::int16_t>(code));
            return true;
        }
    }
    return in.fail(where, "unknown account type \"" + value.get<std::string>() + "\"");
}

/// `count` numbers given by get(i); element by element, as the arrays lie in packed records.
template <typename Get> OrderedJson numberList(std::size_t count, Get get) {
    // jsonNumber is applied element by element, so every entry goes out as a plain JSON number
    // whatever the element type.
    OrderedJson list = OrderedJson::array();
    for (std::size_t i = 0; i < count; ++i)
        list.push_back(jsonNumber(get(i)));
    return list;
}

/// Up to `maxSize` numbers of type T, each handed to set(i, value).
template <typename T, typename Set>
bool readNumberList(JsonReader& in, const Json& value, const std::string& where,
                    std::size_t maxSize, Set set) {
    // Each element is read as T on its own path, and set receives it with its index; the list size
    // limit is left to readList.
    return in.readList(value, where, maxSize,
                       [&](std::size_t i, const Json& entry, const std::string& path) {
                           return in.readTo<T>(entry, path, [&](T number) { set(i, number); });
                       });
}

// One object per account in use, in table order. Slot values are added only when the account's
// slot is a valid index, so an out-of-range slot is never used to index the extras arrays.
OrderedJson accountsToJson(const Scenario& scenario) {
    OrderedJson accounts = OrderedJson::array();
    for (int i = 0; i < scenario.accountCount(); ++i) {
        const Account& account = scenario.accountTable.accounts[i];
        OrderedJson out;
        out["name"] = jsonText(fieldText(account.name));
        out["accessOrder"] = jsonText(fieldText(account.accessOrder));
        out["accountType"] = accountTypeToJson(account.accountType);
        putNumbers<Account>(out, account, kAccountFields);
        if (account.slot >= 0 && account.slot < kMaxAccounts)
            putNumbers<SlotData>(out, slotData(scenario.extras, account.slot), kSlotFields);
        accounts.push_back(std::move(out));
    }
    return accounts;
}

// A group with no name and both rates zero is left out. Each group that is written carries its
// groupIndex, so readGroups can put it back in the same row across gaps: groups 0 and 3 give a
// two-entry list.
OrderedJson groupsToJson(const GroupTable& groups) {
    OrderedJson list = OrderedJson::array();
    for (int g = 0; g < kMaxGroups; ++g) {
        const std::string_view name = fieldText(groups.groupName[g]);
        if (name.empty() && groups.groupMinRate[g] == 0 && groups.groupMaxRate[g] == 0)
            continue;
        list.push_back({{"groupIndex", g},
                        {"groupName", jsonText(name)},
                        {"groupMinRate", jsonNumber(groups.groupMinRate[g])},
                        {"groupMaxRate", jsonNumber(groups.groupMaxRate[g])}});
    }
    return list;
}

OrderedJson rmdOptionsToJson(const Scenario& scenario) {
    const AccountExtras& extras = scenario.extras;
    OrderedJson tables = OrderedJson::array();
    for (int t = 0; t < kRmdTables; ++t) {
        // Unused ages at the end of a table are zero; they are left out.
        std::size_t used = kLifeExpectancyAges;
        while (used > 0 && extras.lifeExpectancy[t][used - 1] == 0)
            --used;
        // Tables are numbered from 1 in rmdStartAge and setRmdStartAge, hence t + 1 here and in
        // readRmdTables.
        tables.push_back(
            {{"rmdStartAge", extras.rmdStartAge(t + 1)},
             {"rmdTableDescription", jsonText(fieldText(extras.rmdTableDescription[t]))},
             {"lifeExpectancy",
              numberList(used, [&](std::size_t i) { return extras.lifeExpectancy[t][i]; })}});
    }
    return {{"rmdWithdrawalMethod", jsonNumber(scenario.accountTable.rmdWithdrawalMethod)},
            {"rmdPenaltyRate", jsonNumber(extras.rmdPenaltyRate)},
            {"rmdTransferAccountId", jsonNumber(extras.rmdTransferAccountId)},
            {"tables", std::move(tables)}};
}

// Every budget record is written, whether in use or not. itemCount is clamped to
// 0..kMaxBudgetItems before it bounds the loop, so a stray count cannot index past the item
// arrays.
OrderedJson budgetsToJson(const BudgetTable& table) {
    OrderedJson budgets = OrderedJson::array();
    for (const Budget& budget : table.budgets) {
        OrderedJson out;
        out["name"] = jsonText(fieldText(budget.name));
        putNumbers<Budget>(out, budget, kBudgetFields);
        OrderedJson items = OrderedJson::array();
        const int count = std::clamp<int>(budget.itemCount, 0, kMaxBudgetItems);
        for (int i = 0; i < count; ++i) {
            const BudgetItem item = budgetItem(budget, i);
            OrderedJson entry;
            entry["name"] = jsonText(fieldText(item.name));
            putNumbers<BudgetItem>(entry, item, kItemFields);
            items.push_back(std::move(entry));
        }
        out["items"] = std::move(items);
        budgets.push_back(std::move(out));
    }
    return budgets;
}

// Always three titles, the same number readTitles accepts.
OrderedJson titlesToJson(const ReportTitles& titles) {
    OrderedJson list = OrderedJson::array();
    for (int t = 0; t < 3; ++t)
        list.push_back({{"title", jsonText(fieldText(titles.title[t]))},
                        {"useTitle", jsonNumber(titles.useTitle[t])}});
    return list;
}

// reportMargins is always written as four numbers, the most that readPreferences takes back.
OrderedJson preferencesToJson(const Preferences& preferences) {
    OrderedJson out;
    putNumbers<Preferences>(out, preferences, kPreferenceFields);
    out["reportMargins"] =
        numberList(4, [&](std::size_t i) { return preferences.reportMargins[i]; });
    return out;
}

/// Builds a scenario from JSON. Accounts are gathered first and placed at the end, when every
/// given identifier and slot is known.
class ScenarioBuilder {
public:
    // The builder writes straight into the given scenario, which the caller has already reset; any
    // field the JSON leaves out keeps the value it has there.
    explicit ScenarioBuilder(Scenario& scenario) : m_scenario(scenario) {}

    // nextAccountId is read before the other sections, so placeAccounts can use it wherever it
    // stands in the object; readSection then passes over it.
    bool build(const Json& root) {
        if (!m_in.expectObject(root, "scenario"))
            return false;
        if (const auto next = root.find("nextAccountId"); next != root.end()) {
            std::int32_t given = 0;
            if (!m_in.read(*next, "nextAccountId", given))
                return false;
            m_nextAccountId = given;
        }
        const bool read =
            m_in.readObject(root, "scenario",
                            [this](const std::string& key, const Json& value, const std::string&) {
                                return readSection(key, value);
                            });
        // placeAccounts runs only when every section has been read, and not at all if any section
        // failed.
        return read && placeAccounts();
    }

    // The first failure recorded by the reader, with its path; it is empty when build succeeded.
    const std::optional<JsonError>& error() const { return m_in.error(); }

private:
    // The has flags record which fields the JSON gave, so missing ones can be derived after the
    // whole account is read, instead of keeping the record's earlier values.
    struct AccountEntry {
        Account account;
        SlotData slot;
        bool hasId = false;
        bool hasSlot = false;
        bool hasCurrentAmount = false;
        bool hasCurrentRate = false;
    };

    // Dispatches one top-level key to its reader; a key not listed here fails the whole build.
    bool readSection(const std::string& key, const Json& value) {
        if (key == "initialValues")
            return m_in.readNumbers<InitialValues>(value, key, kInitialFields, m_scenario.initial);
        if (key == "nextAccountId")
            return true;
        if (key == "accounts")
            return readAccounts(value);
        if (key == "groups")
            return readGroups(value);
        if (key == "events")
            return readEvents(value);
        if (key == "assetAllocationOptions")
            return m_in.readNumbers<AccountTable>(value, key, kAssetAllocationFields,
                                                  m_scenario.accountTable);
        if (key == "rmdOptions")
            return readRmdOptions(value);
        if (key == "budgets")
            return readBudgets(value);
        if (key == "reportTitles")
            return readTitles(value);
        if (key == "preferences")
            return readPreferences(value);
        return m_in.fail(key, "unknown section");
    }

    // Each entry starts from the record and the slot data already at position i, which come from
    // the new scenario. Fields the JSON leaves out therefore keep those values. Entries are only
    // collected here; the table itself is written in placeAccounts.
    bool readAccounts(const Json& list) {
        return m_in.readList(list, "accounts", kMaxAccounts,
                             [this](std::size_t i, const Json& value, const std::string& where) {
                                 AccountEntry entry{
                                     m_scenario.accountTable.accounts[i],
                                     slotData(m_scenario.extras, static_cast<int>(i))};
                                 if (!readAccount(value, where, entry))
                                     return false;
                                 m_accounts.push_back(entry);
                                 return true;
                             });
    }

    bool readAccount(const Json& value, const std::string& where, AccountEntry& entry) {
        Account& account = entry.account;
        const bool read = m_in.readObject(
            value, where, [&](const std::string& key, const Json& member, const std::string& path) {
                if (key == "name")
                    return m_in.readText(member, path, account.name);
                if (key == "accessOrder")
                    return m_in.readText(member, path, account.accessOrder);
                if (key == "accountType")
                    return readAccountType(m_in, member, path,
                                           [&](std::int16_t type) { account.accountType = type; });
                // Slot keys are tested first because they appear in the account's object but are
                // stored in entry.slot, not in the Account.
                if (findField<SlotData>(kSlotFields, key))
                    return m_in.readField<SlotData>(kSlotFields, key, member, path, entry.slot);
                // The flags are raised before the field is read; if the read fails, the whole
                // build stops anyway.
                entry.hasId |= key == "accountId";
                entry.hasSlot |= key == "slot";
                entry.hasCurrentAmount |= key == "currentAmount";
                entry.hasCurrentRate |= key == "currentRate";
                return m_in.readField<Account>(kAccountFields, key, member, path, account);
            });
        if (!read)
            return false;
        // groupIndex is checked even when the JSON left it out, since the starting record's value
        // is kept in that case.
        if (account.groupIndex < 0 || account.groupIndex >= kMaxGroups)
            return m_in.fail(where + ".groupIndex", "expected a group from 0 to 9");
        if (entry.hasSlot && (account.slot < 0 || account.slot >= kMaxAccounts))
            return m_in.fail(where + ".slot", "expected a slot from 0 to 49");
        if (entry.hasId && account.accountId < 0)
            return m_in.fail(where + ".accountId", "an account's identifier is 0 or more");
        // A current amount or rate left out starts equal to the initial one: initialAmount 1000
        // with no currentAmount gives currentAmount 1000.
        if (!entry.hasCurrentAmount)
            account.currentAmount = account.initialAmount;
        if (!entry.hasCurrentRate)
            account.currentRate = account.rate;
        return true;
    }

    /// Puts the accounts in place: identifiers left out follow the highest one given (through
    /// assignAccountId, as a new account gets one), slots left out take the account's position
    /// or else the first slot no account holds.
    bool placeAccounts() {
        AccountTable& table = m_scenario.accountTable;
        // highestId starts at -1, so that with no identifier given the next one is 0.
        int highestId = -1;
        std::array<bool, kMaxAccounts> slotTaken{};
        for (std::size_t i = 0; i < m_accounts.size(); ++i) {
            const AccountEntry& entry = m_accounts[i];
            if (entry.hasId)
                highestId = std::max<int>(highestId, entry.account.accountId);
            if (entry.hasSlot) {
                // Every given slot is marked before any missing slot is chosen; a slot given twice
                // fails at the second account that gives it.
                if (slotTaken[entry.account.slot])
                    return m_in.fail(itemPath("accounts", i) + ".slot", "slot used twice");
                slotTaken[entry.account.slot] = true;
            }
        }
        // An explicit nextAccountId wins; otherwise it is one past the highest given, so
        // identifiers 3 and 7 give 8.
        table.nextAccountId = m_nextAccountId.value_or(highestId + 1);
        for (std::size_t i = 0; i < m_accounts.size(); ++i) {
            AccountEntry& entry = m_accounts[i];
            if (!entry.hasSlot) {
                // A missing slot starts at the account's position and moves up to the first free
                // one, wrapping to 0: account 2, with slots 2 and 3 taken, gets slot 4.
                int slot = static_cast<int>(i);
                while (slotTaken[slot])
                    slot = (slot + 1) % kMaxAccounts;
                entry.account.slot = static_cast<std::int16_t>(slot);
                slotTaken[slot] = true;
            }
            const int position = static_cast<int>(i);
            table.accounts[position] = entry.account;
            // With its own identifier, the count simply grows past this account. Without one, the
            // count is left at this position while assignAccountId runs, as for an account being
            // added at the end of the table.
            table.accountCount = static_cast<std::int16_t>(position);
            if (entry.hasId)
                table.accountCount = static_cast<std::int16_t>(position + 1);
            else
                assignAccountId(m_scenario, position);
            // Slot data is stored under the slot finally chosen, which may differ from the
            // position it was first read from.
            storeSlotData(m_scenario.extras, entry.account.slot, entry.slot);
        }
        // Identifiers are compared only once all are placed, so a given identifier that clashes
        // with an assigned one is caught too; the error names the later account.
        for (int i = 0; i < m_scenario.accountCount(); ++i)
            for (int j = 0; j < i; ++j)
                if (table.accounts[i].accountId == table.accounts[j].accountId)
                    return m_in.fail(itemPath("accounts", static_cast<std::size_t>(i)) +
                                         ".accountId",
                                     "identifier used twice");
        // The records not in use may still hold a slot that an account took.
        repairSlots(m_scenario);
        return true;
    }

    // Groups may come in any order. groupIndex, when given, chooses the row; otherwise the list
    // position does. A row reached twice fails. The index is read before the object's other fields
    // so that they land in the right row.
    bool readGroups(const Json& list) {
        std::array<bool, kMaxGroups> seen{};
        GroupTable& groups = m_scenario.groups;
        return m_in.readList(
            list, "groups", kMaxGroups,
            [&](std::size_t i, const Json& value, const std::string& where) {
                const auto index = value.is_object() ? value.find("groupIndex") : value.end();
                int g = static_cast<int>(i);
                if (index != value.end() &&
                    !m_in.readIndex(*index, where + ".groupIndex", 0, kMaxGroups - 1, g))
                    return false;
                if (seen[g])
                    return m_in.fail(where + ".groupIndex", "group given twice");
                seen[g] = true;
                return m_in.readObject(
                    value, where,
                    [&](const std::string& key, const Json& member, const std::string& path) {
                        // Already read above to choose the row.
                        if (key == "groupIndex")
                            return true;
                        if (key == "groupName")
                            return m_in.readText(member, path, groups.groupName[g]);
                        if (key == "groupMinRate")
                            return m_in.readTo<float>(
                                member, path, [&](float rate) { groups.groupMinRate[g] = rate; });
                        if (key == "groupMaxRate")
                            return m_in.readTo<float>(
                                member, path, [&](float rate) { groups.groupMaxRate[g] = rate; });
                        return m_in.fail(path, "unknown field");
                    });
            });
    }

    // eventsInUse becomes the list's length only on success; a failed read leaves no events in
    // use.
    bool readEvents(const Json& list) {
        const bool read =
            m_in.readList(list, "events", kMaxEvents,
                          [this](std::size_t i, const Json& value, const std::string& where) {
                              return readEvent(m_in, value, where, m_scenario.events[i]);
                          });
        m_scenario.eventsInUse = read ? static_cast<int>(list.size()) : 0;
        return read;
    }

    // The withdrawal method lives on the account table, while the penalty, the transfer account
    // and the tables live in AccountExtras.
    bool readRmdOptions(const Json& value) {
        AccountExtras& extras = m_scenario.extras;
        return m_in.readObject(
            value, "rmdOptions",
            [&](const std::string& key, const Json& member, const std::string& path) {
                if (key == "rmdWithdrawalMethod")
                    return m_in.readTo<std::int16_t>(member, path, [&](std::int16_t method) {
                        m_scenario.accountTable.rmdWithdrawalMethod = method;
                    });
                if (key == "rmdPenaltyRate")
                    return m_in.readTo<float>(member, path,
                                              [&](float rate) { extras.rmdPenaltyRate = rate; });
                if (key == "rmdTransferAccountId")
                    return m_in.readTo<std::int16_t>(
                        member, path, [&](std::int16_t id) { extras.rmdTransferAccountId = id; });
                if (key == "tables")
                    return readRmdTables(member, path);
                return m_in.fail(path, "unknown field");
            });
    }

    // Tables are filled in list order, from the first; a shorter list leaves the later tables as
    // the new scenario had them.
    bool readRmdTables(const Json& list, const std::string& where) {
        AccountExtras& extras = m_scenario.extras;
        return m_in.readList(
            list, where, kRmdTables,
            [&](std::size_t t, const Json& value, const std::string& path) {
                return m_in.readObject(
                    value, path,
                    [&](const std::string& key, const Json& member, const std::string& at) {
                        if (key == "rmdStartAge") {
                            std::int32_t age = 0;
                            if (!m_in.read(member, at, age))
                                return false;
                            extras.setRmdStartAge(static_cast<int>(t) + 1, age);
                            return true;
                        }
                        if (key == "rmdTableDescription")
                            return m_in.readText(member, at, extras.rmdTableDescription[t]);
                        // Only the ages given are overwritten; a shorter list leaves the later
                        // ages at the values they already had.
                        if (key == "lifeExpectancy")
                            return readNumberList<float>(
                                m_in, member, at, kLifeExpectancyAges,
                                [&](std::size_t i, float v) { extras.lifeExpectancy[t][i] = v; });
                        return m_in.fail(at, "unknown field");
                    });
            });
    }

    bool readBudgets(const Json& list) {
        return m_in.readList(
            list, "budgets", kMaxBudgets,
            [&](std::size_t b, const Json& value, const std::string& where) {
                Budget& budget = m_scenario.budgetTable.budgets[b];
                return m_in.readObject(
                    value, where,
                    [&](const std::string& key, const Json& member, const std::string& path) {
                        if (key == "name")
                            return m_in.readText(member, path, budget.name);
                        if (key == "items")
                            return readBudgetItems(member, path, budget);
                        return m_in.readField<Budget>(kBudgetFields, key, member, path, budget);
                    });
            });
    }

    // Each item starts zeroed, not from the budget's earlier item, so fields left out are 0. The
    // item is stored even when its read fails. itemCount changes only when the whole list reads
    // without error.
    bool readBudgetItems(const Json& list, const std::string& where, Budget& budget) {
        const bool read = m_in.readList(
            list, where, kMaxBudgetItems,
            [&](std::size_t i, const Json& value, const std::string& path) {
                BudgetItem item{};
                const bool itemRead = m_in.readObject(
                    value, path,
                    [&](const std::string& key, const Json& member, const std::string& at) {
                        if (key == "name")
                            return m_in.readText(member, at, item.name);
                        return m_in.readField<BudgetItem>(kItemFields, key, member, at, item);
                    });
                storeBudgetItem(budget, static_cast<int>(i), item);
                return itemRead;
            });
        if (read)
            budget.itemCount = static_cast<std::int16_t>(list.size());
        return read;
    }

    // At most three titles, matching titlesToJson; a title left out of the list keeps its earlier
    // text and flag.
    bool readTitles(const Json& list) {
        ReportTitles& titles = m_scenario.titles;
        return m_in.readList(
            list, "reportTitles", 3,
            [&](std::size_t t, const Json& value, const std::string& where) {
                return m_in.readObject(
                    value, where,
                    [&](const std::string& key, const Json& member, const std::string& path) {
                        if (key == "title")
                            return m_in.readText(member, path, titles.title[t]);
                        if (key == "useTitle")
                            return m_in.readTo<std::int16_t>(
                                member, path, [&](std::int16_t use) { titles.useTitle[t] = use; });
                        return m_in.fail(path, "unknown field");
                    });
            });
    }

    bool readPreferences(const Json& value) {
        Preferences& preferences = m_scenario.preferences;
        return m_in.readObject(
            value, "preferences",
            [&](const std::string& key, const Json& member, const std::string& path) {
                // The margins come as a list of up to four integers; any other key is looked up in
                // kPreferenceFields.
                if (key == "reportMargins")
                    return readNumberList<std::int32_t>(
                        m_in, member, path, 4,
                        [&](std::size_t i, std::int32_t v) { preferences.reportMargins[i] = v; });
                return m_in.readField<Preferences>(kPreferenceFields, key, member, path,
                                                   preferences);
            });
    }

    // The scenario being built, owned by the caller.
    Scenario& m_scenario;
    // Collects the first error and its path; every read method returns false once it fails.
    JsonReader m_in;
    // Filled by readAccounts in list order and emptied into the table by placeAccounts.
    std::vector<AccountEntry> m_accounts;
    // Set only when the JSON gives nextAccountId; otherwise the identifier is derived from the
    // accounts.
    std::optional<std::int32_t> m_nextAccountId;
};

/// A save takes the window width and the print setup from the running program; a JSON that
/// leaves them out gets what a save of a new plan writes.
void presetSavedSettings(Preferences& preferences) {
    // A default-constructed LiveSettings stands for a freshly started program's window and print
    // setup.
    const LiveSettings live;
    preferences.windowWidth = live.window.width;
    std::copy(live.print.margins.begin(), live.print.margins.end(), preferences.reportMargins);
    preferences.pageOrientation = live.print.orientation;
}

} // namespace

// Ordered JSON keeps keys in insertion order, so the sections come out in the order they are
// assigned here.
nlohmann::ordered_json scenarioToJson(const Scenario& scenario) {
    OrderedJson out;
    OrderedJson initial;
    putNumbers<InitialValues>(initial, scenario.initial, kInitialFields);
    out["initialValues"] = std::move(initial);
    out["nextAccountId"] = jsonNumber(scenario.accountTable.nextAccountId);
    out["accounts"] = accountsToJson(scenario);
    out["groups"] = groupsToJson(scenario.groups);
    OrderedJson events = OrderedJson::array();
    // Only the events in use, as counted by eventCount, are written.
    for (int i = 0; i < scenario.eventCount(); ++i)
        events.push_back(eventToJson(scenario.events[i]));
    out["events"] = std::move(events);
    OrderedJson assetAllocation;
    putNumbers<AccountTable>(assetAllocation, scenario.accountTable, kAssetAllocationFields);
    out["assetAllocationOptions"] = std::move(assetAllocation);
    out["rmdOptions"] = rmdOptionsToJson(scenario);
    out["budgets"] = budgetsToJson(scenario.budgetTable);
    out["reportTitles"] = titlesToJson(scenario.titles);
    out["preferences"] = preferencesToJson(scenario.preferences);
    return out;
}

// The parser's error number for a number that no double holds.
constexpr int kNumberOverflow = 406;

std::optional<JsonError> scenarioFromJson(std::string_view text, Scenario& scenario) {
    Json root;
    try {
        // Json::parse throws on malformed text; both kinds of exception are turned into a
        // JsonError instead of escaping.
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser's own words say where the text went wrong.
        return JsonError{error.what()};
    } catch (const Json::exception& error) {
        // A number beyond a double's range (406): the parser stops at the field that holds it.
        const std::string place = jsonErrorPlace(text);
        // Any other exception keeps the parser's own message, placed where jsonErrorPlace finds
        // it.
        const std::string what =
            error.id == kNumberOverflow ? "the number is too large" : error.what();
        return JsonError{place.empty() ? what : place + ": " + what};
    }
    // The scenario is reset only after the text parses, so a syntax error leaves the caller's
    // scenario as it was; a failure in the builder leaves it partly filled.
    scenario = Scenario{};
    newScenario(scenario);
    // This runs after newScenario and overrides the window width, margins and orientation it set;
    // the JSON's preferences may then override them again.
    presetSavedSettings(scenario.preferences);
    ScenarioBuilder builder(scenario);
    // A Json::exception thrown while building, such as a value read as the wrong type, becomes a
    // JsonError as well.
    try {
        if (!builder.build(root))
            return builder.error();
    } catch (const Json::exception& error) {
        return JsonError{error.what()};
    }
    return std::nullopt;
}

} // namespace azodiva
