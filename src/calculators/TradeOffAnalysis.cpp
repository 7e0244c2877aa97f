/*
 * Compares three options' end amounts over a number of periods and writes the running amounts out
 * for a plotting program. readFields copies the dialog's texts into m_inputs. calculate, graph and
 * save each read the fields first, so they always compute, plot or save the last entries. A tax
 * factor scales each option's fixed amount and its net income per period, while fixed costs are
 * taken untaxed. tradeOffAmounts adds the per-period step a whole number of times, and
 * tradeOffGraphText steps the same running sums row by row.
 */
#include "calculators/TradeOffAnalysis.h"

#include "model/FileIo.h"
#include "platform/CompanionProgram.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace azodiva {

namespace {

// Option names are cut to this many characters.
constexpr std::size_t kNameChars = 20;
// Graph limits: counts of 101 or more are refused, and so are counts below 3.
constexpr int kMaxGraphPeriods = 100;
constexpr int kMinGraphPeriods = 3;

FieldError tooManyPeriods() {
    return {"The number of periods cannot exceed 100.", "FILE ERROR", MessageIcon::Error,
            TradeOffAnalysis::Periods};
}

FieldError tooFewPeriods() {
    return {"Not enough periods.\nPlease try again.", "FILE ERROR", MessageIcon::Error,
            TradeOffAnalysis::Periods};
}

// A 25% tax rate gives 0.75.
float taxFactor(float taxRate) {
    return static_cast<float>(1 - taxRate * 0.01);
}

/// The whole number of periods; none for a negative count or one that is not a number.
std::int64_t wholePeriods(float periods) {
    // Anything below 1, and NaN, which fails the comparison, gives 0. The clamp keeps the
    // conversion within the range of int64, and the cast drops any fraction, so 2.9 periods count
    // as 2.
    return periods >= 1 ? static_cast<std::int64_t>(std::min(periods, 9.0e18f)) : 0;
}

/// `start` with `step` added `periods` times. Once an addition no longer changes the float the
/// rest cannot either, so even an absurd count of periods ends quickly with the same result.
float afterPeriods(float start, float step, std::int64_t periods) {
    float amount = start;
    for (std::int64_t i = 0; i < periods; ++i) {
        const float next = amount + step;
        // NaN never equals itself, so two NaNs end the loop here. An infinite amount also stops
        // it, because adding a step leaves it unchanged.
        if (next == amount || (std::isnan(next) && std::isnan(amount)))
            break;
        amount = next;
    }
    return amount;
}

float startingAmount(const TradeOffInputs& in, int option, float f) {
    // Only the fixed amount is scaled by the tax factor, not the fixed cost.
    return f * in.value(TradeOffInputs::FixedAmount, option) -
           in.value(TradeOffInputs::FixedCost, option);
}

float perPeriod(const TradeOffInputs& in, int option, float f) {
    // The net per-period income is scaled as a whole: an income of 100, a cost of 40 and a factor
    // of 0.75 give 45.
    return f * (in.value(TradeOffInputs::IncomePerPeriod, option) -
                in.value(TradeOffInputs::CostPerPeriod, option));
}

std::string firstLine(std::string_view text, std::size_t limit) {
    // The text is cut to the limit first, then at the first carriage return or line feed; with
    // neither, all of the cut text is kept.
    text = text.substr(0, limit);
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

std::string amountText(float value) {
    return formatText("%-10.2f", printable(value));
}

} // namespace

TradeOffAmounts tradeOffAmounts(const TradeOffInputs& inputs, float taxRate) {
    const float f = taxFactor(taxRate);
    // The periods are stored as a float and cut to whole periods here.
    const std::int64_t periods = wholePeriods(inputs.values[TradeOffInputs::kPeriods]);
    TradeOffAmounts amounts;
    for (int k = 0; k < 3; ++k)
        amounts.endAmount[k] =
            afterPeriods(startingAmount(inputs, k, f), perPeriod(inputs, k, f), periods);
    const auto& e = amounts.endAmount;
    // Differences are absolute: they tell how far apart two options end, but not which one is
    // ahead.
    amounts.difference = {std::abs(e[0] - e[1]), std::abs(e[1] - e[2]), std::abs(e[0] - e[2])};
    return amounts;
}

std::string tradeOffGraphText(const TradeOffInputs& inputs, int periods, float taxRate) {
    // The tax rate is truncated to whole percent for the graph, so 25.9 acts as 25 here but not in
    // tradeOffAmounts.
    const float f = taxFactor(static_cast<float>(wholePart(taxRate)));
    std::string text = "1\nDummy\nDummy\nDummy\n";
    // periods + 2 points, for rows 0 through periods + 1.
    text += formatText("%f\n", static_cast<double>(periods + 2));
    int named = 0;
    for (const std::string& name : inputs.optionName)
        named += name.empty() ? 0 : 1;
    text += formatText("%d\n", named);
    std::array<float, 3> running{};
    for (int k = 0; k < 3; ++k) {
        if (!inputs.optionName[k].empty())
            text += inputs.optionName[k] + "\n";
        running[k] = startingAmount(inputs, k, f);
    }
    // Each running sum grows after it is written, so row i shows the starting amount plus i steps:
    // a start of 100 and a step of 45 show 100, 145, 190.
    for (int i = 0; i <= periods + 1; ++i) {
        // Each row's values are preceded by one 0.0 line per plotted option.
        for (int k = 0; k < named; ++k)
            text += "0.0\n";
        text += formatText("%f ", static_cast<double>(i));
        for (int k = 0; k < 3; ++k) {
            if (inputs.optionName[k].empty())
                continue;
            text += formatText("%f ", printable(running[k]));
            running[k] += perPeriod(inputs, k, f);
        }
        text += "\n";
    }
    text += "Done\nDone\n";
    return text;
}

TradeOffFields TradeOffAnalysis::shownFields() const {
    TradeOffFields fields;
    auto shown = [this](TradeOffInputs::Value first, int k) {
        return formatText("%-6.2f", printable(m_inputs.value(first, k)));
    };
    for (int k = 0; k < 3; ++k)
        fields.options[k] = {m_inputs.optionName[k], shown(TradeOffInputs::FixedCost, k),
                             shown(TradeOffInputs::CostPerPeriod, k),
                             shown(TradeOffInputs::FixedAmount, k),
                             shown(TradeOffInputs::IncomePerPeriod, k)};
    // The periods are shown as their whole part.
    fields.periods = formatText("%3d", wholePart(m_inputs.values[TradeOffInputs::kPeriods]));
    fields.useTaxRate = m_inputs.usesTaxRate();
    return fields;
}

std::optional<FieldError> periodsOutsideControlRange(std::string_view periods) {
    // Compared as the whole count is: 100.9 periods are 100, -0.5 are none.
    const float count = readRealText(periods, kAmountChars);
    if (count >= kMaxGraphPeriods + 1)
        return tooManyPeriods();
    // The negated test refuses NaN as well as counts of -1 or less.
    if (!(count > -1))
        return tooFewPeriods();
    return std::nullopt;
}

void TradeOffAnalysis::readFields(const TradeOffFields& fields) {
    // Each kind of value holds three consecutive entries, one per option, indexed by the kind plus
    // the option.
    auto& v = m_inputs.values;
    for (int k = 0; k < 3; ++k) {
        const TradeOffOptionFields& option = fields.options[k];
        m_inputs.optionName[k] = firstLine(option.name, kNameChars);
        v[TradeOffInputs::FixedCost + k] = readRealText(option.fixedCost, kAmountChars);
        v[TradeOffInputs::CostPerPeriod + k] = readRealText(option.costPerPeriod, kAmountChars);
        v[TradeOffInputs::FixedAmount + k] = readRealText(option.fixedAmount, kAmountChars);
        v[TradeOffInputs::IncomePerPeriod + k] = readRealText(option.incomePerPeriod, kAmountChars);
    }
    v[TradeOffInputs::kPeriods] = readRealText(fields.periods, kAmountChars);
    // The tax box is kept in the same float array, as 1 or 0.
    v[TradeOffInputs::kUseTax] = fields.useTaxRate ? 1.0f : 0.0f;
}

CalculatorResult TradeOffAnalysis::amountFields(float scenarioTaxRate) const {
    const TradeOffAmounts amounts =
        tradeOffAmounts(m_inputs, m_inputs.usesTaxRate() ? scenarioTaxRate : 0.0f);
    CalculatorResult result;
    for (int k = 0; k < 3; ++k)
        result.outputs.push_back({EndAmountOne + k, "End Amount " + std::to_string(k + 1),
                                  amountText(amounts.endAmount[k])});
    result.outputs.push_back(
        {DifferenceOneTwo, "Difference 1-2", amountText(amounts.difference[0])});
    result.outputs.push_back(
        {DifferenceTwoThree, "Difference 2-3", amountText(amounts.difference[1])});
    result.outputs.push_back(
        {DifferenceOneThree, "Difference 1-3", amountText(amounts.difference[2])});
    return result;
}

CalculatorResult TradeOffAnalysis::calculate(const TradeOffFields& fields, float scenarioTaxRate) {
    readFields(fields);
    return amountFields(scenarioTaxRate);
}

CalculatorResult TradeOffAnalysis::graph(const TradeOffFields& fields, float scenarioTaxRate,
                                         const WorkingDirectory& workDir, Launcher& launcher) {
    // The amounts are recomputed and shown whatever becomes of the graph.
    CalculatorResult result = calculate(fields, scenarioTaxRate);
    const float periods = m_inputs.values[TradeOffInputs::kPeriods];
    // The test is on the raw float, so 100.5 passes and is graphed as 100 periods, while 2.9 is
    // refused. A refused count still returns the freshly computed amounts.
    if (periods >= kMaxGraphPeriods + 1) {
        result.error = tooManyPeriods();
        return result;
    }
    if (!(periods >= kMinGraphPeriods)) {
        result.error = tooFewPeriods();
        return result;
    }
    const float graphTaxRate = m_inputs.usesTaxRate() ? scenarioTaxRate : 0.0f;
    const std::filesystem::path file = workDir.file(kTradeOffGraphFile);
    // If the file cannot be written, the plotting program is not started; otherwise the program's
    // start result, an error or none, becomes the result's error.
    if (!replaceFile(file, tradeOffGraphText(m_inputs, wholePart(periods), graphTaxRate),
                     LinkTarget::Replace))
        result.error = FieldError{"Cannot open trad.tmp for writing!", "FILE ERROR"};
    else
        result.error =
            startCompanionProgram(launcher, kTradeOffPlotter, "trade-off plotting program", file);
    return result;
}

std::optional<FieldError> TradeOffAnalysis::save(const TradeOffFields& fields,
                                                 const WorkingDirectory& workDir) {
    // Reading first means OK saves what is typed, even when Calculate was never pressed.
    readFields(fields);
    return saveTradeOffInputs(m_inputs, workDir);
}

} // namespace azodiva
