#pragma once

#include "model/Scenario.h"
#include "platform/FieldError.h"

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace azodiva {

/// The refusal of a new event when the plan already holds the most events it may; nothing while
/// one more fits.
std::optional<FieldError> eventLimitError(const Scenario& scenario);

/// Text `id` (1 to 12) of the string table of simple range messages; empty for any other id.
std::string_view rangeMessage(int id);

/// Characters a calculator reads from an edit field, and from an amount field.
inline constexpr std::size_t kFieldChars = 10;
inline constexpr std::size_t kAmountChars = 15;
/// The same as text buffers, for NumberField::maxChars.
inline constexpr int kFieldBuffer = kFieldChars + 1;
inline constexpr int kAmountBuffer = kAmountChars + 1;

/// String-table ids of the range messages the calculators show.
inline constexpr int kAmountRangeMessage = 2;
inline constexpr int kYearsRangeMessage = 5;
inline constexpr int kLoanRateRangeMessage = 6;
inline constexpr int kAgeRangeMessage = 7;

/// A message id that formats the bounds into the message instead of taking a string-table text.
inline constexpr int kBoundsMessage = 2000;
/// A message id that shows the field's own text.
inline constexpr int kOwnMessage = 0;

/// A bound that does not limit.
inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

/// One number field of a dialog: its control, its text buffer (at most maxChars - 1 characters
/// are read), its inclusive range and what is shown when the value falls outside it.
struct NumberField {
    int field = kNoField;
    int maxChars = 10;
    float min = 0;
    float max = 0;
    int messageId = 0; ///< string-table id, kBoundsMessage, or kOwnMessage for `message`
    std::string_view caption;
    MessageIcon icon = MessageIcon::Error;
    std::string_view message{}; ///< the text of kOwnMessage
    bool aboveMin = false;      ///< `min` itself is refused
};

/// A calculator's own check: its own message with the warning icon.
constexpr NumberField warningField(int field, int maxChars, float min, float max,
                                   std::string_view message, std::string_view caption,
                                   bool aboveMin = false) {
    return {field,   maxChars, min, max, kOwnMessage, caption, MessageIcon::Warning,
            message, aboveMin};
}

/// Reads a real number field. Within the range (or, for a value that is not a number, never) the
/// value is stored and nothing is returned; otherwise `value` is left alone and the error (the
/// string-table text with the field's caption, error icon) is returned.
std::optional<FieldError> readNumberField(std::string_view text, const NumberField& rule,
                                          float& value);

/// Reads a whole-number field; the bounds are the whole parts of the field's min and max.
std::optional<FieldError> readNumberField(std::string_view text, const NumberField& rule,
                                          int& value);

/// The refusal the rule's dialog shows for a value that is already a number (a stored plan's, or
/// one read from a file); nothing when it fits. `whole` compares with the whole bounds, as a
/// whole-number field does. A value that is not a number never fits.
std::optional<FieldError> checkNumber(double value, const NumberField& rule, bool whole = false);

/// One row of a dialog's table of checks: the rule, the text it reads, and where the value goes
/// (a whole number for an int).
struct FieldCheck {
    NumberField rule;
    std::string_view text;
    std::variant<float*, int*> value;
};

/// Runs the checks in order, storing each value as soon as its check passes, and gives the first
/// error; the values after it are left alone.
std::optional<FieldError> checkFields(std::initializer_list<FieldCheck> checks);

/// The outcome of validateRange: the value read, whether to store it, and the error if any.
struct RangeCheck {
    float value = 0;
    bool store = false;
    std::optional<FieldError> error;
};

/// Checks a text already read against an inclusive range. The message names the bounds; for a
/// real value and `ageOrKind` 70 or more (a life-expectancy entry for that age) it names the
/// value and the age instead, and the value is stored even though it is refused.
RangeCheck validateRange(std::string_view text, bool isReal, float min, float max, int ageOrKind,
                         std::string_view caption);

/// validateRange's refusal of a real value already read: nothing within [min, max].
std::optional<FieldError> checkRange(float value, float min, float max, std::string_view caption);

} // namespace azodiva
