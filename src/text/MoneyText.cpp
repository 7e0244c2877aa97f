/*
 * Turns printf output into display text: cleanNumberText strips blanks and what follows the
 * number, and formatMoney adds "$" and thousands separators to fixed-point text.
 */
#include "text/MoneyText.h"

#include "text/FormatText.h"

namespace azodiva {

namespace {

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '$' || c == '.' || c == '-';
}

} // namespace

std::string cleanNumberText(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            clean += c;
    // Cuts at the first other character, so "12a3" keeps "12". Only spaces were removed above, so
    // a tab also ends the text here.
    for (std::size_t i = 0; i < clean.size(); ++i) {
        if (!isNumberCharacter(clean[i])) {
            clean.resize(i);
            break;
        }
    }
    return clean;
}

std::string formatMoney(std::string_view printed) {
    const std::string clean = cleanNumberText(printed);
    const std::size_t point = clean.find('.');
    if (point == std::string::npos)
        return clean;
    // A "-" before the point takes no separator. With no "-", find gives npos, which is never
    // below the point.
    const int sign = clean.find('-') < point ? 1 : 0;
    // For "-1234567.89": point is 8 and sign is 1, so (8-1-1)/3 gives 2 commas, placed after "1"
    // and after "4", where 6 and 3 digits remain.
    int separators = (static_cast<int>(point) - 1 - sign) / 3;
    if (separators < 0)
        separators = 0;

    std::string result = "$";
    for (std::size_t i = 0; i < point; ++i) {
        result += clean[i];
        const std::size_t digitsAfter = point - 1 - i;
        if (separators > 0 && digitsAfter > 0 && digitsAfter % 3 == 0 && clean[i] != '-') {
            result += ',';
            --separators;
        }
    }
    result.append(clean, point);
    return result;
}

std::string money(float amount) {
    return formatMoney(formatText("%13.2f", printable(amount)));
}

std::string plainNumber(float value) {
    return cleanNumberText(formatText("%.2f", printable(value)));
}

std::string percentText(std::string_view prefix, float rate) {
    return std::string(prefix) + plainNumber(rate) + "%";
}

} // namespace azodiva
