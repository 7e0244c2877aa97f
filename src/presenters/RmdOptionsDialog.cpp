/*
 * Fills and stores the two required-minimum-distribution dialogs: the options dialog (withdrawal
 * method, penalty rate, transfer account) and the life expectancy dialog for each numbered table.
 * Opening fields fall back to defaults wherever the plan holds zeros, such as the uniform lifetime
 * template starting at age 70. Accepting validates the text fields and writes the plan's records.
 * It returns an outcome holding either a refusal, which stops the store, or notices that are shown
 * while the values are kept. After a table is stored, checkOrder looks for ages whose values do
 * not fall.
 */
#include "presenters/RmdOptionsDialog.h"

#include "model/AccountSort.h"
#include "model/FixedText.h"
#include "text/FormatText.h"
#include "text/MoneyText.h"

#include <algorithm>

namespace azodiva {

namespace {

// Template values by row, with row 0 standing for age 70; a stored zero opens showing the
// template's value instead.
constexpr std::array<float, kLifeExpectancyAges> kUniformLifetimeTable{
    27.4f, 26.5f, 25.6f, 24.7f, 23.8f, 22.9f, 22.0f, 21.2f, 20.3f, 19.5f,
    18.7f, 17.9f, 17.1f, 16.3f, 15.5f, 14.8f, 14.1f, 13.4f, 12.7f, 12.0f,
    11.4f, 10.8f, 10.2f, 9.6f,  9.1f,  8.6f,  8.1f,  7.6f,  7.1f,  6.7f};
constexpr int kTemplateStartAge = 70;
constexpr std::size_t kDescriptionChars = 29;
constexpr float kMaxLifeExpectancy = 50;
constexpr const char* kValueCaption = "Probable RMD Value Error";

std::string valueText(float value) {
    return formatText("%-4.1f", printable(value));
}

bool validTable(int table) {
    return table >= 1 && table <= kRmdTables;
}

} // namespace

std::vector<AccountChoice> accountChoices(Scenario& scenario) {
    // The choices are built after the plan's accounts are sorted by name, so this call changes the
    // plan's account order.
    repairAccountCount(scenario);
    sortAccounts(scenario, AccountSortKey::Name);
    std::vector<AccountChoice> choices;
    for (int i = 0; i < scenario.accountCount(); ++i) {
        const Account& account = scenario.accountTable.accounts[i];
        choices.push_back({std::string(fieldText(account.name)), account.accountId});
    }
    return choices;
}

RmdOptionsFields RmdOptionsDialog::openingFields(const Scenario& scenario) {
    RmdOptionsFields fields;
    const int method = scenario.accountTable.rmdWithdrawalMethod;
    // Any method other than 1 or 2, including 0, reads as 3.
    fields.method = method == 1 || method == 2 ? method : 3;
    const float rate = scenario.extras.rmdPenaltyRate;
    // A zero rate opens as 50.0.
    fields.penaltyRate = rate != 0 ? formatText("%-6.2f", printable(rate)) : "50.0";
    fields.transferAccountId = scenario.extras.rmdTransferAccountId;
    return fields;
}

OptionsOutcome RmdOptionsDialog::accept(Scenario& scenario, const RmdOptionsFields& fields) {
    static constexpr NumberField kPenaltyRate{PenaltyRate, kFieldBuffer,   0,
                                              100,         kBoundsMessage, "RATE ERROR"};
    OptionsOutcome outcome;
    scenario.accountTable.rmdWithdrawalMethod =
        static_cast<std::int16_t>(fields.method == 1 || fields.method == 2 ? fields.method : 3);
    // The record is packed: read into an aligned value, then store it.
    float penaltyRate = scenario.extras.rmdPenaltyRate;
    outcome.refusal = readNumberField(fields.penaltyRate, kPenaltyRate, penaltyRate);
    scenario.extras.rmdPenaltyRate = penaltyRate;
    // A refused rate returns before the plan is marked changed or its results stale, though the
    // method set above stays stored.
    if (outcome.refusal)
        return outcome;
    scenario.resultsStale = true;
    scenario.changed = true;
    const int position = findAccountById(scenario, fields.transferAccountId);
    // An id matching no account leaves the stored transfer account as it was, while the rate and
    // method are kept.
    if (position < 0)
        return outcome;
    scenario.extras.rmdTransferAccountId = static_cast<std::int16_t>(fields.transferAccountId);
    const int type = scenario.accountTable.accounts[position].accountType;
    // The transfer is stored even to a tax-free or retirement account; the notice only warns.
    if (type == RetirementSavings || type == TaxFreeSavings)
        outcome.notices.push_back(
            {"You probably cannot transfer RMD funds to another Tax Free or Retirement "
             "account.\nPlease check the RMD regulations.",
             "Probable RMD Account Error", MessageIcon::Error, TransferAccount});
    return outcome;
}

LifeExpectancyFields LifeExpectancyDialog::openingFields(const Scenario& scenario, int table) {
    LifeExpectancyFields fields;
    // An out-of-range table number gives the default-constructed fields.
    if (!validTable(table))
        return fields;
    const AccountExtras& extras = scenario.extras;
    const std::string_view description = fieldText(extras.rmdTableDescription[table - 1]);
    fields.description = description.empty() ? "IRA" : std::string(description);
    const int startAge = extras.rmdStartAge(table);
    // A zero start age opens as 70.
    fields.startAge = formatText("%-3d", startAge != 0 ? startAge : kTemplateStartAge);
    for (int row = 0; row < kLifeExpectancyAges; ++row) {
        const float stored = extras.lifeExpectancy[table - 1][row];
        fields.values[row] = valueText(stored != 0 ? stored : kUniformLifetimeTable[row]);
    }
    return fields;
}

std::string LifeExpectancyDialog::title(int table) {
    // Table 3 gives "Table  3", the number padded to two places.
    return formatText("Table %2d", table);
}

std::array<std::string, kLifeExpectancyAges> LifeExpectancyDialog::ageLabels(int startAge) {
    std::array<std::string, kLifeExpectancyAges> labels;
    for (int row = 0; row < kLifeExpectancyAges; ++row)
        labels[row] = std::to_string(startAge + row);
    return labels;
}

OptionsOutcome LifeExpectancyDialog::accept(Scenario& scenario, int table,
                                            const LifeExpectancyFields& fields) {
    OptionsOutcome outcome;
    if (!validTable(table))
        return outcome;
    AccountExtras& extras = scenario.extras;
    // The plan is marked changed and the description stored before the age check, so a refused age
    // still keeps a new description, cut to 29 characters.
    scenario.changed = true;
    setFieldText(extras.rmdTableDescription[table - 1],
                 std::string_view(fields.description).substr(0, kDescriptionChars));
    RangeCheck age = validateRange(fields.startAge, false, 1, 120, 0, "AGE ERROR");
    if (age.error) {
        age.error->field = StartAge;
        outcome.refusal = age.error;
        return outcome;
    }
    extras.setRmdStartAge(table, static_cast<std::int32_t>(age.value));
    // Each value's text is checked against 0..50; a failing value adds a notice on its own field,
    // but its result is still stored, so one bad row does not stop the rest.
    for (int row = 0; row < kLifeExpectancyAges; ++row) {
        // The message names the age of the usual table's row.
        RangeCheck value = validateRange(fields.values[row], true, 0, kMaxLifeExpectancy,
                                         kTemplateStartAge + row, kValueCaption);
        if (value.error) {
            value.error->field = FirstValue + row;
            outcome.notices.push_back(*value.error);
        }
        extras.lifeExpectancy[table - 1][row] = value.value;
    }
    checkOrder(scenario, table, outcome.notices);
    scenario.resultsStale = true;
    return outcome;
}

void LifeExpectancyDialog::checkOrder(const Scenario& scenario, int table,
                                      std::vector<FieldError>& notices) {
    const float* values = scenario.extras.lifeExpectancy[table - 1];
    const int startAge = scenario.extras.rmdStartAge(table);
    // The flag is reset so the scan runs until a zero value sets it to this table, and it stays
    // set after the call.
    m_problemTable = 0;
    // Each adjacent pair must fall strictly with both values non-zero; any other pair gives a
    // notice, and only a zero stops the scan.
    for (int row = 0; row + 1 < kLifeExpectancyAges && m_problemTable == 0; ++row) {
        const float v = values[row];
        const float w = values[row + 1];
        if (v > w && v != 0 && w != 0)
            continue;
        // When the later value is zero the notice names that zero at the next age, otherwise the
        // earlier value at its own age: start age 70 with values 27.4 and 0 names 0 at 71.
        const bool endsInZero = w == 0;
        const std::string shown =
            cleanNumberText(formatText("%4.1f", printable(endsInZero ? w : v)));
        notices.push_back({formatText("Possible incorrect value %s at age %2d.\nPlease check the "
                                      "IRS RMD Life Expectancy Tables.",
                                      shown.c_str(), startAge + row + (endsInZero ? 1 : 0)),
                           kValueCaption, MessageIcon::Error,
                           FirstValue + row + (endsInZero ? 1 : 0)});
        // A gap ends the table: nothing after it is worth a message.
        if (v == 0 || w == 0)
            m_problemTable = table;
    }
}

} // namespace azodiva
