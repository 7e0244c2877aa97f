/*
 * Splits an event description line into age and description columns, by testing whether its first
 * five characters form an age field.
 */
#include "presenters/EventListRow.h"

#include <cctype>

namespace azodiva {

namespace {

constexpr std::size_t kAgeWidth = 5;

// A field counts as an age only if it has at least one digit and nothing but digits, blanks, dots
// and minus signs: " 65.0" passes, five blanks fail.
bool isAgeField(std::string_view field) {
    bool digit = false;
    for (char c : field) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digit = true;
        else if (c != ' ' && c != '.' && c != '-')
            return false;
    }
    return digit;
}

// Only leading blanks are removed; trailing blanks stay in the text.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

} // namespace

EventListRow splitEventLine(std::string_view line) {
    // A line of exactly five characters has no age; e.g. " 65.0 Buy car" gives age "65.0" and
    // description "Buy car".
    if (line.size() > kAgeWidth && isAgeField(line.substr(0, kAgeWidth)))
        return {std::string(trimmed(line.substr(0, kAgeWidth))),
                std::string(trimmed(line.substr(kAgeWidth)))};
    return {std::string(), std::string(line)};
}

} // namespace azodiva
