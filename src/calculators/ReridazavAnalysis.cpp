/*
 * Runs the Reridazav Analysis dialog. It formats remembered inputs into field texts, recomputes
 * the refinanced principal as fields are left, checks every field for Do Analysis, Show Details
 * and Graph, and keeps raw texts on OK. All of these share m_inputs. readChecked writes each value
 * into it as soon as that value passes. run then fills in the refinanced amount when it is not
 * positive, calls compareReridazav, stores both payments back and appends the outputs. details
 * keeps the comparison's yearly rows, and graph writes them to a file for the plotting program.
 */
#include "calculators/ReridazavAnalysis.h"

#include "calculators/ReridazavChecks.h"
#include "model/FileIo.h"
#include "platform/CompanionProgram.h"
#include "text/FormatText.h"
#include "text/MoneyText.h"
#include "text/NumberText.h"

namespace azodiva {

namespace {

std::string ageText(float value) {
    return formatText("%-6.2f", printable(value));
}

std::string amountText(float value) {
    return formatText("%-12.2f", printable(value));
}

std::string yearsText(int value) {
    return formatText("%-2d", value);
}

std::string rateText(float value) {
    return formatText("%-7.2f", printable(value));
}

/// A rate within [min, max], else the message that names the range.
std::optional<FieldError> readRate(std::string_view text, int field, const char* what, float min,
                                   float max, float& rate) {
    // The bounds are printed with %-7.2f, so 1 and 100 give "between 1.00   % and 100.00 %".
    const std::string message = formatText("The %s must be between %-7.2f%% and %-7.2f%%.", what,
                                           printable(min), printable(max));
    return checkFields(
        {{warningField(field, kFieldBuffer, min, max, message, "RATE ERROR"), text, &rate}});
}

} // namespace

// With a mortgage event, the existing mortgage comes from that event: its amount is shown net of
// the down payment, and its rate uses the same %-6.2f format as the ages.
ReridazavShown ReridazavAnalysis::shownFields(const Event* mortgage) const {
    const ReridazavInputs& in = m_inputs;
    ReridazavShown shown;
    ReridazavFields& f = shown.fields;
    if (mortgage) {
        shown.fromMortgage = true;
        f.mortgageStartAge = ageText(mortgage->startAge);
        f.existingAmount = amountText(mortgage->amount - mortgage->downPayment);
        f.existingRate = ageText(mortgage->loanRate);
        f.existingYears = yearsText(mortgage->years);
        shown.existingPayment = money(mortgage->monthlyPayment);
    } else {
        f.mortgageStartAge = ageText(in.mortgageStartAge);
        f.existingAmount = amountText(in.existingAmount);
        f.existingRate = ageText(in.existingRate);
        f.existingYears = yearsText(in.existingYears);
        shown.existingPayment = money(in.existingPayment);
    }
    f.reridazavAge = ageText(in.reridazavAge);
    f.reridazavdAmount = amountText(in.reridazavdAmount);
    f.cashOut = amountText(in.cashOut);
    f.cashOutAsSavings = in.cashOutAsSavings;
    f.newRate = ageText(in.newRate);
    f.newYears = yearsText(in.newYears);
    shown.newPayment = money(in.newPayment);
    f.refiClosingCosts = amountText(in.refiClosingCosts);
    f.includeClosingCosts = in.includeClosingCosts;
    f.mortgagePoints = ageText(in.mortgagePoints);
    f.includePoints = in.includePoints;
    f.effectiveTaxRate = rateText(in.effectiveTaxRate);
    f.savingsRate = rateText(in.savingsRate);
    return shown;
}

CalculatorResult ReridazavAnalysis::leaveField(int field, const ReridazavFields& fields) {
    // Works on a copy, so only the refinancing age, the cash out and the refinanced amount are
    // remembered here; the unchecked existing-mortgage values are not.
    ReridazavInputs in = m_inputs;
    if (field == ReridazavAgeField) {
        // A refinancing age that reads as 0 leaves everything as it is.
        if (readRealText(fields.reridazavAge, kFieldChars) == 0)
            return {};
        float age = 0;
        if (auto error = readNumberField(
                fields.reridazavAge,
                {ReridazavAgeField, kFieldBuffer, 1, 120, kAgeRangeMessage, "AGE ERROR"}, age))
            return CalculatorResult::rejected(*error);
        // Only the whole part of the age is kept, both in the copy and in the remembered inputs.
        in.reridazavAge = m_inputs.reridazavAge = static_cast<float>(wholePart(age));
        // A cash out that fails its check after the age is accepted is taken as 0, so the
        // principal is still shown without reporting a cash-out error.
        if (readCashOut(fields.cashOut, in.cashOut))
            in.cashOut = 0;
    } else if (field == CashOutField) {
        // A negative reading, or one that is not a number, does nothing.
        if (!(readRealText(fields.cashOut, kAmountChars) >= 0))
            return {};
        if (auto error = readCashOut(fields.cashOut, in.cashOut))
            return CalculatorResult::rejected(*error);
        m_inputs.cashOut = in.cashOut;
        // The age is taken from its text as an integer, without a check.
        in.reridazavAge = static_cast<float>(readIntegerText(fields.reridazavAge, kFieldChars));
    } else {
        return {};
    }
    // The existing mortgage as entered so far; without one there is nothing to compute.
    const int startAge = readIntegerText(fields.mortgageStartAge, kFieldChars);
    in.existingYears = readIntegerText(fields.existingYears, kFieldChars);
    // Any of these values outside its range gives an empty result with no error, so the principal
    // waits until the existing mortgage is filled in.
    if (startAge < 1 || startAge > 120 || in.existingYears < 1 || in.existingYears > 50 ||
        in.reridazavAge < 1 || in.reridazavAge > 120)
        return {};
    in.mortgageStartAge = static_cast<float>(startAge);
    in.existingAmount = readRealText(fields.existingAmount, kAmountChars);
    in.existingRate = readRealText(fields.existingRate, kFieldChars);

    // For example, an existing amount of 200000, with 20000 repaid before refinancing and a cash
    // out of 10000, gives 190000. The same text goes to the editable field and to the shown one.
    m_inputs.reridazavdAmount = in.existingAmount - principalRepaidBefore(in) + in.cashOut;
    const std::string amount = amountText(m_inputs.reridazavdAmount);
    return {std::nullopt,
            {{ReridazavdAmountField, "Amount", amount},
             {ReridazavdAmountShown, "Reridazavd Amount", amount}}};
}

// Stores straight into m_inputs, so a refused field leaves the fields checked before it updated.
// The start age must be read first, because readReridazavAge takes it as its lower bound.
std::optional<FieldError> ReridazavAnalysis::readChecked(const ReridazavFields& f) {
    ReridazavInputs& in = m_inputs;
    int startAge = 0;
    if (auto error = readNumberField(
            f.mortgageStartAge,
            {MortgageStartAgeField, kFieldBuffer, 1, 120, kAgeRangeMessage, "AGE ERROR"}, startAge))
        return error;
    // Read as a whole number and kept as a float, like the refinancing age.
    in.mortgageStartAge = static_cast<float>(startAge);
    if (auto error = readNumberField(
            f.existingAmount,
            {ExistingAmountField, kAmountBuffer, 1, 100000000, kAmountRangeMessage, "AMOUNT ERROR"},
            in.existingAmount))
        return error;
    if (auto error = readMortgageRate(f.existingRate, ExistingRateField, in.existingRate))
        return error;
    if (auto error = readReridazavYears(f.existingYears, ExistingYearsField, in.existingYears))
        return error;
    if (auto error = readReridazavAge(f.reridazavAge, startAge, in.reridazavAge))
        return error;
    if (auto error = readCashOut(f.cashOut, in.cashOut))
        return error;
    if (auto error = readMortgageRate(f.newRate, NewRateField, in.newRate))
        return error;
    if (auto error = readReridazavYears(f.newYears, NewYearsField, in.newYears))
        return error;
    if (auto error =
            readRate(f.effectiveTaxRate, TaxRateField, "Tax Rate", 1, 100, in.effectiveTaxRate))
        return error;
    if (auto error =
            readRate(f.savingsRate, SavingsRateField, "Savings Rate", -200, 200, in.savingsRate))
        return error;
    // These fields and the check boxes are taken without range checks.
    in.refiClosingCosts = readRealText(f.refiClosingCosts, kAmountChars);
    in.mortgagePoints = readRealText(f.mortgagePoints, kFieldChars);
    // Read as typed; run recomputes it only when it is not above 0.
    in.reridazavdAmount = readRealText(f.reridazavdAmount, kAmountChars);
    in.cashOutAsSavings = f.cashOutAsSavings;
    in.includeClosingCosts = f.includeClosingCosts;
    in.includePoints = f.includePoints;
    return std::nullopt;
}

ReridazavComparison ReridazavAnalysis::run(CalculatorResult& result) {
    ReridazavInputs& in = m_inputs;
    // `!(x > 0)` also covers a value that is not a number.
    if (!(in.reridazavdAmount > 0)) {
        in.reridazavdAmount = in.existingAmount - principalRepaidBefore(in) + in.cashOut;
        result.outputs.push_back(
            {ReridazavdAmountField, "Amount", amountText(in.reridazavdAmount)});
    }
    ReridazavComparison c = compareReridazav(in);
    // Copied back so that shownFields shows the payments when the dialog reopens.
    in.existingPayment = c.existingPayment;
    in.newPayment = c.newPayment;
    result.outputs.push_back(
        {ExistingPaymentField, "Existing Monthly Payment", money(c.existingPayment)});
    result.outputs.push_back({NewPaymentField, "Reridazavd Monthly Payment", money(c.newPayment)});
    result.outputs.push_back({ReridazavdAmountShown, "Reridazavd Amount", money(c.amount)});
    result.outputs.push_back({TotalCostsShown, "Total Mortgage Costs", money(c.costs)});
    result.outputs.push_back(
        {BreakEvenShown, "Months to Break Even", formatText("%-3d", c.monthsToBreakEven())});
    return c;
}

CalculatorResult ReridazavAnalysis::analyse(const ReridazavFields& fields) {
    if (auto error = readChecked(fields))
        return CalculatorResult::rejected(*error);
    CalculatorResult result;
    // The comparison's rows are not needed here, only the outputs that run appended.
    run(result);
    return result;
}

ReridazavDetails ReridazavAnalysis::details(const ReridazavFields& fields) {
    ReridazavDetails details;
    if (auto error = readChecked(fields)) {
        details.result = CalculatorResult::rejected(*error);
        return details;
    }
    // run fills details.result with the outputs and returns the comparison, whose yearly rows
    // become the table.
    details.rows = run(details.result).rows;
    return details;
}

CalculatorResult ReridazavAnalysis::graph(const ReridazavFields& fields,
                                          const WorkingDirectory& workDir, Launcher& launcher) {
    if (auto error = readChecked(fields))
        return CalculatorResult::rejected(*error);
    CalculatorResult result;
    const ReridazavComparison c = run(result);
    const std::filesystem::path file = workDir.file(kReridazavGraphFile);
    // The outputs stay in the result whether or not the file is written, so the analysis is shown
    // even when the graph cannot be drawn. result.error takes whatever the launch returns.
    if (!replaceFile(file, reridazavGraphText(c), LinkTarget::Replace))
        result.error = FieldError{"Cannot open ref.tmp for writing!", "FILE ERROR"};
    else
        result.error =
            startCompanionProgram(launcher, kReridazavPlotter, "reridazav plotting program", file);
    return result;
}

// Ages and years are read as integers; nothing is range-checked, so values the analysis would
// refuse are still remembered.
void ReridazavAnalysis::keepFields(const ReridazavFields& f) {
    ReridazavInputs& in = m_inputs;
    in.mortgageStartAge = static_cast<float>(readIntegerText(f.mortgageStartAge, kFieldChars));
    in.existingAmount = readRealText(f.existingAmount, kAmountChars);
    in.existingRate = readRealText(f.existingRate, kFieldChars);
    in.existingYears = readIntegerText(f.existingYears, kFieldChars);
    in.reridazavAge = static_cast<float>(readIntegerText(f.reridazavAge, kFieldChars));
    in.reridazavdAmount = readRealText(f.reridazavdAmount, kAmountChars);
    in.cashOut = readRealText(f.cashOut, kAmountChars);
    in.cashOutAsSavings = f.cashOutAsSavings;
    in.newRate = readRealText(f.newRate, kFieldChars);
    in.newYears = readIntegerText(f.newYears, kFieldChars);
    in.refiClosingCosts = readRealText(f.refiClosingCosts, kAmountChars);
    in.includeClosingCosts = f.includeClosingCosts;
    in.mortgagePoints = readRealText(f.mortgagePoints, kFieldChars);
    in.includePoints = f.includePoints;
    in.effectiveTaxRate = readRealText(f.effectiveTaxRate, kFieldChars);
    in.savingsRate = readRealText(f.savingsRate, kFieldChars);
}

} // namespace azodiva
