/*
 * Shows and edits the plan's initial values. The constructor recomputes the account totals, fills
 * editable fields for ages, birthday and base rates and read-only fields for each account kind's
 * total and rate plus their sum, and copies the initial values for Cancel. OK checks the birthday,
 * then the ages and rates, storing ages and rates only when all pass. "Use Birthday" flips whether
 * the start age counts from the birthday and can store the start age and birthday before OK, which
 * is why cancel writes back each edited value.
 */
#include "presenters/InitialValuesDialog.h"

#include "calculators/EventFieldRules.h"
#include "text/FormatText.h"
#include "text/MoneyText.h"
#include "text/NumberText.h"

namespace azodiva {

namespace {

std::string totalText(float amount) {
    // The amount is printed with two decimals first and then handed to formatMoney.
    return formatMoney(formatText("%-11.2f", printable(amount)));
}

std::string averageText(float rate) {
    return formatText("%-7.2f", printable(rate));
}

FieldError withField(FieldError error, int field) {
    error.field = field;
    return error;
}

} // namespace

InitialValuesDialog::InitialValuesDialog(Scenario& scenario, const Clock& clock)
    : m_scenario(scenario), m_clock(clock), m_original(scenario.initial) {
    // Refreshed before the read-only totals below are read, so they match the current accounts.
    recomputeInitialTotals(scenario);
    const InitialValues& v = scenario.initial;
    addEdit("Start Age", startAgeText(v.startAge));
    addEdit("End Age", formatText("%-6.2f", printable(v.endAge)));
    addEdit("Birth Month", std::to_string(v.birthMonth));
    addEdit("Birth Day", std::to_string(v.birthDay));
    addEdit("Inflation rate", formatText("%-6.2f", printable(v.inflationRate)));
    addEdit("Tax rate", formatText("%-6.2f", printable(v.taxRate)));
    const std::pair<const char*, float> totals[] = {
        {"Initial investment savings", float{v.initialInvestment}},
        {"Initial tax free savings", float{v.initialTaxFree}},
        {"Initial retirement savings", float{v.initialRetirement}},
        {"Initial equity", float{v.initialEquity}},
        {"Initial assets", float{v.initialAssets}}};
    const std::pair<const char*, float> rates[] = {
        {"Investment savings rate", float{v.investmentRate}},
        {"Tax free savings rate", float{v.taxFreeRate}},
        {"Retirement savings rate", float{v.retirementRate}},
        {"Equity rate", float{v.equityAppreciationRate}},
        {"Assets rate", float{v.assetDepreciationRate}}};
    // The sum of the five displayed totals, shown as the grand total in accounts.
    float sum = 0;
    for (int i = 0; i < 5; ++i) {
        addEdit(totals[i].first, totalText(totals[i].second), EventControlKind::ReadOnly);
        addEdit(rates[i].first, averageText(rates[i].second), EventControlKind::ReadOnly);
        sum += totals[i].second;
    }
    addEdit("Total Amount In Accounts", formatMoney(formatText("%-11.2f", printable(sum))),
            EventControlKind::ReadOnly);
    for (const char* button : {"Use Birthday", "OK", "Cancel", "Help"})
        addButton(button);
}

std::string InitialValuesDialog::startAgeText(float startAge) const {
    // Without the birthday option the stored age shows with two decimals.
    if (m_scenario.initial.useBirthday != 1)
        return formatText("%-6.2f", printable(startAge));
    const LocalDateTime today = m_clock.now();
    // With it, the age is the stored whole years plus the part of a year since the last birthday
    // as of the clock's today, with three decimals: 62 whole years and a fraction of 0.25 shows
    // "62.250".
    const float age = static_cast<float>(wholePart(startAge)) +
                      yearFractionSinceBirthday(today.day, today.month, m_scenario.initial.birthDay,
                                                m_scenario.initial.birthMonth);
    return formatText("%-6.3f", printable(age));
}

PressResult InitialValuesDialog::pressButton(std::string_view button) {
    if (button == "OK")
        return accept();
    if (button == "Cancel")
        return cancel();
    if (button == "Use Birthday")
        return toggleBirthday();
    return PressResult::stays();
}

std::optional<FieldError>
InitialValuesDialog::readReal(std::string_view label, const NumberField& rule, float& value) const {
    // Attaches the field's index so the refusal points at the failing field.
    if (auto error = readNumberField(text(label), rule, value))
        return withField(std::move(*error), fieldIndex(label));
    return std::nullopt;
}

std::optional<FieldError> InitialValuesDialog::storeBirthday() {
    InitialValues& v = m_scenario.initial;
    int month = 0;
    if (auto error = readNumberField(text("Birth Month"), eventRules::kBirthMonth, month))
        return withField(std::move(*error), fieldIndex("Birth Month"));
    // The month is stored before the day is read, so a bad day leaves the new month in place.
    v.birthMonth = static_cast<std::int16_t>(month);
    int day = 0;
    if (auto error = readNumberField(text("Birth Day"), eventRules::kBirthDay, day))
        return withField(std::move(*error), fieldIndex("Birth Day"));
    v.birthDay = static_cast<std::int16_t>(day);
    return std::nullopt;
}

PressResult InitialValuesDialog::accept() {
    // The birthday is stored first and stays stored even when a later age or rate is refused.
    if (auto error = storeBirthday())
        return PressResult::refused(std::move(*error));
    // The ages and rates are stored only once all of them pass.
    float startAge = 0;
    float endAge = 0;
    float inflation = 0;
    float tax = 0;
    if (auto error = readReal("Start Age", eventRules::kPlanStartAge, startAge))
        return PressResult::refused(std::move(*error));
    if (auto error = readReal("End Age", eventRules::kPlanEndAge, endAge))
        return PressResult::refused(std::move(*error));
    // Compares whole years only: start 30.7 and end 130.2 count as 100 years against kMaxAgeRange.
    if (wholePart(endAge) - wholePart(startAge) > eventRules::kMaxAgeRange)
        return PressResult::refused({std::string(eventRules::kAgeRangeText),
                                     std::string(eventRules::kAgeRangeCaption), MessageIcon::Error,
                                     fieldIndex("End Age")});
    if (auto error = readReal("Inflation rate", eventRules::kPlanInflationRate, inflation))
        return PressResult::refused(std::move(*error));
    if (auto error = readReal("Tax rate", eventRules::kPlanTaxRate, tax))
        return PressResult::refused(std::move(*error));
    InitialValues& v = m_scenario.initial;
    v.startAge = startAge;
    v.endAge = endAge;
    v.inflationRate = inflation;
    v.taxRate = tax;
    m_scenario.resultsStale = true;
    m_scenario.changed = true;
    return PressResult::ok();
}

PressResult InitialValuesDialog::toggleBirthday() {
    InitialValues& v = m_scenario.initial;
    float startAge = 0;
    // The typed start age is stored even when the toggle then fails on the birthday.
    if (auto error = readReal("Start Age", eventRules::kPlanStartAge, startAge))
        return PressResult::refused(std::move(*error));
    v.startAge = startAge;
    const bool turningOn = v.useBirthday != 1;
    // Only switching on checks and stores the birthday; switching off leaves it as stored.
    if (turningOn)
        if (auto error = storeBirthday())
            return PressResult::refused(std::move(*error));
    v.useBirthday = turningOn ? 1 : 0;
    // Redisplayed from the whole years so the shown value follows the new mode.
    setShown("Start Age", startAgeText(static_cast<float>(wholePart(startAge))));
    return PressResult::stays();
}

PressResult InitialValuesDialog::cancel() {
    // Restores only the fields this dialog edits; the recomputed totals are left as they are.
    InitialValues& v = m_scenario.initial;
    v.startAge = m_original.startAge;
    v.endAge = m_original.endAge;
    v.taxRate = m_original.taxRate;
    v.inflationRate = m_original.inflationRate;
    v.birthDay = m_original.birthDay;
    v.birthMonth = m_original.birthMonth;
    v.useBirthday = m_original.useBirthday;
    return PressResult::cancelled();
}

} // namespace azodiva
