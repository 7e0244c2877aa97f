#include "calculators/ReridazavChecks.h"

#include "calculators/ReridazavInputs.h"
#include "text/NumberText.h"

namespace azodiva {

namespace {} // namespace

std::optional<FieldError> readReridazavYears(std::string_view text, int field, int& years) {
    const int read = readIntegerText(text, kFieldChars);
    if (read <= 0)
        return inputWarning(field, "The number of years be greater than 0.",
                            "Number of Years Error!");
    if (read >= 51)
        return inputWarning(field, "The number of years be less than 50.",
                            "Number of Years Error!");
    years = read;
    return std::nullopt;
}

std::optional<FieldError> readReridazavAge(std::string_view text, int mortgageStartAge,
                                           float& age) {
    int whole = 0;
    if (auto error = readNumberField(
            text, {ReridazavAgeField, kFieldBuffer, 1, 120, kAgeRangeMessage, "AGE ERROR"}, whole))
        return error;
    if (whole < mortgageStartAge)
        return inputWarning(
            ReridazavAgeField,
            "The age at refinancing must be greater the the age of the orginal mortgage.",
            "Age Error!");
    age = static_cast<float>(whole);
    return std::nullopt;
}

std::optional<FieldError> readCashOut(std::string_view text, float& cashOut) {
    return readNumberField(
        text, {CashOutField, kAmountBuffer, 0, 100000000, kAmountRangeMessage, "AMOUNT ERROR"},
        cashOut);
}

std::optional<FieldError> readMortgageRate(std::string_view text, int field, float& rate) {
    return readNumberField(
        text, {field, kFieldBuffer, 1, 1000, kLoanRateRangeMessage, "RATE ERROR"}, rate);
}

} // namespace azodiva
