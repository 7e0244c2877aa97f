/*
 * Provides the range checks that the Reridazav analysis shares with event creation, each built on
 * checkFields or readNumberField. The term and the refinancing age each run two rules over the
 * same text, so that each limit has its own message. Both rules read into scratch integers, and
 * the output is written only after all rules pass.
 */
#include "calculators/ReridazavChecks.h"

#include "calculators/ReridazavInputs.h"
#include "text/NumberText.h"

namespace azodiva {

std::optional<FieldError> readReridazavYears(std::string_view text, int field, int& years) {
    constexpr std::string_view kCaption = "Number of Years Error!";
    // This is scratch for the first rule, which only refuses 0 or less, since aboveMin excludes 0.
    // The second rule refuses more than 50 and stores the value. For example, "0" gets the first
    // message, "51" the second, and "30" is stored.
    int above = 0;
    return checkFields({{warningField(field, kFieldBuffer, 0, kNoLimit,
                                      "The number of years be greater than 0.", kCaption, true),
                         text, &above},
                        {warningField(field, kFieldBuffer, -kNoLimit, 50,
                                      "The number of years be less than 50.", kCaption),
                         text, &years}});
}

std::optional<FieldError> readReridazavAge(std::string_view text, int mortgageStartAge,
                                           float& age) {
    // The first rule gives the string-table age message outside 1 to 120. The second gives its own
    // warning below the mortgage start age; the start age itself is accepted, so with a start age
    // of 40, "40" passes and "39" is refused.
    int inRange = 0;
    int whole = 0;
    if (auto error = checkFields(
            {{{ReridazavAgeField, kFieldBuffer, 1, 120, kAgeRangeMessage, "AGE ERROR"},
              text,
              &inRange},
             {warningField(ReridazavAgeField, kFieldBuffer, static_cast<float>(mortgageStartAge),
                           kNoLimit,
                           "The age at refinancing must be greater the the age of the orginal "
                           "mortgage.",
                           "Age Error!"),
              text, &whole}}))
        return error;
    // Written only after both rules pass, so a refusal leaves `age` unchanged.
    age = static_cast<float>(whole);
    return std::nullopt;
}

std::optional<FieldError> readCashOut(std::string_view text, float& cashOut) {
    return readNumberField(
        text, {CashOutField, kAmountBuffer, 0, 100000000, kAmountRangeMessage, "AMOUNT ERROR"},
        cashOut);
}

std::optional<FieldError> readMortgageRate(std::string_view text, int field, float& rate) {
    // The same 1 to 1000 rule applies to the existing and the new rate; only the control differs.
    return readNumberField(
        text, {field, kFieldBuffer, 1, 1000, kLoanRateRangeMessage, "RATE ERROR"}, rate);
}

} // namespace azodiva
