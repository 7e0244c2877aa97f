#include "calculators/FieldValidation.h"

#include "calculators/PrintfText.h"
#include "engine/MoneyText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace azodiva {

namespace {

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

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/// The text from its first character that is not blank, a leading "+" dropped.
std::string_view numberStart(std::string_view text, std::size_t maxChars) {
    text = text.substr(0, maxChars);
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+' && (text.size() < 2 || text[1] != '-'))
        text.remove_prefix(1);
    return text;
}

bool isWithin(float value, float min, float max) {
    return min <= value && value <= max;
}

std::string boundsMessage(const NumberField& rule, bool isReal) {
    if (isReal)
        return printfText("This rate must be greater than %.2f and less than %.2f",
                          printable(rule.min), printable(rule.max));
    return printfText("This rate must be greater than %d and less than %d",
                      static_cast<int>(rule.min), static_cast<int>(rule.max));
}

FieldError rangeError(const NumberField& rule, bool isReal) {
    std::string text = rule.messageId == kBoundsMessage ? boundsMessage(rule, isReal)
                                                        : std::string(rangeMessage(rule.messageId));
    return {std::move(text), std::string(rule.caption), MessageIcon::Error, rule.field};
}

std::size_t charactersRead(const NumberField& rule) {
    return rule.maxChars > 1 ? static_cast<std::size_t>(rule.maxChars - 1) : 0;
}

} // namespace

void showFieldError(Prompter& prompter, const FieldError& error) {
    prompter.ask({error.text, error.caption, error.icon, MessageButtons::Ok});
}

FieldError inputWarning(int field, std::string text, std::string caption) {
    return {std::move(text), std::move(caption), MessageIcon::Warning, field};
}

std::string_view rangeMessage(int id) {
    if (id < 1 || id > static_cast<int>(kRangeMessages.size()))
        return {};
    return kRangeMessages[static_cast<std::size_t>(id - 1)];
}

float readRealText(std::string_view text, std::size_t maxChars) {
    const std::string_view number = numberStart(text, maxChars);
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: an infinity, or (a negative exponent) zero.
        const bool negative = !number.empty() && number.front() == '-';
        const std::string_view parsed(number.data(), static_cast<std::size_t>(end - number.data()));
        const bool tiny = parsed.find("e-") != std::string_view::npos ||
                          parsed.find("E-") != std::string_view::npos;
        const float magnitude = tiny ? 0.0f : std::numeric_limits<float>::infinity();
        return negative ? -magnitude : magnitude;
    }
    if (ec != std::errc())
        return 0;
    if (std::abs(value) > std::numeric_limits<float>::max())
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

int readIntegerText(std::string_view text, std::size_t maxChars) {
    const std::string_view number = numberStart(text, maxChars);
    long long value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range)
        return !number.empty() && number.front() == '-' ? std::numeric_limits<int>::min()
                                                        : std::numeric_limits<int>::max();
    if (ec != std::errc())
        return 0;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int wholePart(float value) {
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::optional<FieldError> readNumberField(std::string_view text, const NumberField& rule,
                                          float& value) {
    const float read = readRealText(text, charactersRead(rule));
    if (!isWithin(read, rule.min, rule.max))
        return rangeError(rule, true);
    value = read;
    return std::nullopt;
}

std::optional<FieldError> readNumberField(std::string_view text, const NumberField& rule,
                                          int& value) {
    const int read = readIntegerText(text, charactersRead(rule));
    // Doubles hold every int and the whole part of every float bound exactly.
    const double whole = read;
    if (!(std::trunc(static_cast<double>(rule.min)) <= whole &&
          whole <= std::trunc(static_cast<double>(rule.max))))
        return rangeError(rule, false);
    value = read;
    return std::nullopt;
}

RangeCheck validateRange(std::string_view text, bool isReal, float min, float max, int ageOrKind,
                         std::string_view caption) {
    RangeCheck check;
    if (!isReal) {
        check.value = static_cast<float>(readIntegerText(text));
        if (!isWithin(check.value, min, max)) {
            check.error =
                FieldError{printfText("This rate must be greater than %s and less than %s.",
                                      cleanNumberText(printfText("%9.3f", printable(min))).c_str(),
                                      cleanNumberText(printfText("%9.3f", printable(max))).c_str()),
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
    if (ageOrKind >= 70) {
        check.store = true;
        check.error = FieldError{
            printfText("The value %s for age %2d seems out of range. Please check your Life "
                       "Expectancy Tables.",
                       cleanNumberText(printfText("%4.1f", printable(check.value))).c_str(),
                       ageOrKind),
            std::string(caption)};
        return check;
    }
    check.error =
        FieldError{printfText("This amount must be greater than %s and less than %s.",
                              cleanNumberText(printfText("%13.2f", printable(min))).c_str(),
                              cleanNumberText(printfText("%13.2f", printable(max))).c_str()),
                   std::string(caption)};
    return check;
}

} // namespace azodiva
