/*
 * Reads field texts into numbers and checks them against NumberField rules, building a FieldError
 * with message, caption, icon and field. checkFields runs its checks in order through
 * readNumberField and checkNumber; it stops at the first failure and writes each value only when
 * it passes. A rule's messageId picks the text: one built from its bounds, its own message, or an
 * entry of the fixed table. validateRange and checkRange are separate inclusive checks whose
 * messages are built from the bounds passed in.
 */
#include "calculators/FieldValidation.h"

#include "text/FormatText.h"
#include "text/MoneyText.h"
#include "text/NumberText.h"

#include <array>
#include <cmath>
#include <variant>

namespace azodiva {

namespace {

// Looked up by rangeMessage with ids counting from 1, so id 1 is the first entry.
constexpr std::array<std::string_view, 12> kRangeMessages = {
    "Zivoza",
    "This amount must be greater than 0.00 and less than 99999999.00.",
    "This age must be between 1 and 120.0.",
    "This rate must be between 0.0% and 1000.0%.",
    "The number of years must be between 1 and 100.",
    "Loan/Mortgage rates must be greater than 0.0 and less than 1000.0.",
    "This age must be between 1.0 and 120.0.",
    "The Applied Rate must be between -20.0% and 20.0%",
    "The birth month value must between 1 and 12",
    "The birth day value must be between 1 and 31",
    "This rate must be between -99.0% and 99.0%",
    "This age must be less than 120.0",
};

// Inclusive at both ends; a NaN value fails because every comparison with it is false.
bool isWithin(float value, float min, float max) {
    return min <= value && value <= max;
}

// Real rules show the bounds with two decimals. Whole rules show them truncated, so 1 and 120 read
// as "greater than 1 and less than 120".
std::string boundsMessage(const NumberField& rule, bool isReal) {
    if (isReal)
        return formatText("This rate must be greater than %.2f and less than %.2f",
                          printable(rule.min), printable(rule.max));
    return formatText("This rate must be greater than %d and less than %d",
                      static_cast<int>(rule.min), static_cast<int>(rule.max));
}

FieldError rangeError(const NumberField& rule, bool isReal) {
    std::string text = rule.messageId == kBoundsMessage ? boundsMessage(rule, isReal)
                       : rule.messageId == kOwnMessage  ? std::string(rule.message)
                                                        : std::string(rangeMessage(rule.messageId));
    return {std::move(text), std::string(rule.caption), rule.icon, rule.field};
}

/// Whether `value` lies within the rule's range; doubles hold every int and every float bound.
bool fitsRule(double value, double min, double max, const NumberField& rule) {
    return (rule.aboveMin ? min < value : min <= value) && value <= max;
}

FieldError realRangeError(float min, float max, std::string_view caption) {
    return {formatText("This amount must be greater than %s and less than %s.",
                       cleanNumberText(formatText("%13.2f", printable(min))).c_str(),
                       cleanNumberText(formatText("%13.2f", printable(max))).c_str()),
            std::string(caption)};
}

// A maxChars of 7 lets 6 characters be read; 1 or less passes 0.
std::size_t charactersRead(const NumberField& rule) {
    return rule.maxChars > 1 ? static_cast<std::size_t>(rule.maxChars - 1) : 0;
}

} // namespace

// Refuses only once eventsInUse has reached kMaxEvents.
std::optional<FieldError> eventLimitError(const Scenario& scenario) {
    if (scenario.eventsInUse < kMaxEvents)
        return std::nullopt;
    return FieldError{"The plan already holds " + std::to_string(kMaxEvents) +
                          " events: no more can be added.",
                      "EVENT LIMIT"};
}

// Ids outside 1 to the table's size give an empty view.
std::string_view rangeMessage(int id) {
    if (id < 1 || id > static_cast<int>(kRangeMessages.size()))
        return {};
    return kRangeMessages[static_cast<std::size_t>(id - 1)];
}

// value is written only when the check passes, so a refused field leaves the caller's previous
// value.
std::optional<FieldError> readNumberField(std::string_view text, const NumberField& rule,
                                          float& value) {
    const float read = readRealText(text, charactersRead(rule));
    if (auto error = checkNumber(read, rule))
        return error;
    value = read;
    return std::nullopt;
}

std::optional<FieldError> readNumberField(std::string_view text, const NumberField& rule,
                                          int& value) {
    const int read = readIntegerText(text, charactersRead(rule));
    if (auto error = checkNumber(read, rule, true))
        return error;
    value = read;
    return std::nullopt;
}

// Whole checks truncate the bounds toward zero, so a rule of 0.5 to 10.9 accepts 0 to 10, and its
// message uses the integer form.
std::optional<FieldError> checkNumber(double value, const NumberField& rule, bool whole) {
    const double min = whole ? std::trunc(static_cast<double>(rule.min)) : rule.min;
    const double max = whole ? std::trunc(static_cast<double>(rule.max)) : rule.max;
    if (fitsRule(value, min, max, rule))
        return std::nullopt;
    return rangeError(rule, !whole);
}

// std::visit picks the float or int overload from the pointer each check holds.
std::optional<FieldError> checkFields(std::initializer_list<FieldCheck> checks) {
    for (const FieldCheck& check : checks) {
        auto error = std::visit(
            [&check](auto* value) { return readNumberField(check.text, check.rule, *value); },
            check.value);
        if (error)
            return error;
    }
    return std::nullopt;
}

// The integer path reads a whole number and checks it inclusively; its message shows the bounds at
// three decimals, passed through cleanNumberText.
RangeCheck validateRange(std::string_view text, bool isReal, float min, float max, int ageOrKind,
                         std::string_view caption) {
    RangeCheck check;
    if (!isReal) {
        check.value = static_cast<float>(readIntegerText(text));
        if (!isWithin(check.value, min, max)) {
            check.error =
                FieldError{formatText("This rate must be greater than %s and less than %s.",
                                      cleanNumberText(formatText("%9.3f", printable(min))).c_str(),
                                      cleanNumberText(formatText("%9.3f", printable(max))).c_str()),
                           std::string(caption)};
            return check;
        }
        check.store = true;
        return check;
    }
    check.value = readRealText(text);
    if (isWithin(check.value, min, max)) {
        check.store = true;
        return check;
    }
    // An out-of-range real value for an age of 70 or more is still stored, with a warning to check
    // the tables: age 85 with 130 gives store true and an error. Below 70, the value is refused
    // without setting store.
    if (ageOrKind >= 70) {
        check.store = true;
        check.error = FieldError{
            formatText("The value %s for age %2d seems out of range. Please check your Life "
                       "Expectancy Tables.",
                       cleanNumberText(formatText("%4.1f", printable(check.value))).c_str(),
                       ageOrKind),
            std::string(caption)};
        return check;
    }
    check.error = realRangeError(min, max, caption);
    return check;
}

// Same inclusive test and message as the real path of validateRange, for a value already read.
std::optional<FieldError> checkRange(float value, float min, float max, std::string_view caption) {
    if (isWithin(value, min, max))
        return std::nullopt;
    return realRangeError(min, max, caption);
}

} // namespace azodiva
