#pragma once

#include <string>
#include <string_view>

namespace azodiva {

/// Removes every blank, then ends the text at the first character that is none of the digits,
/// "$", "." and "-".
std::string cleanNumberText(std::string_view text);

/// Rewrites a number printed with a fixed-point format as money text: "1234.50" gives
/// "$1,234.50", "-1234567.89" gives "$-1,234,567.89". A text without a point is returned
/// cleaned but otherwise as it was.
std::string formatMoney(std::string_view printed);

/// An amount as money text: printed "%13.2f", then formatMoney.
std::string money(float amount);

/// A number printed with two decimals and cleaned of blanks, as ages and rates are shown:
/// 65 gives "65.00".
std::string plainNumber(float value);

/// The prefix, the rate with two decimals (blanks removed) and "%".
std::string percentText(std::string_view prefix, float rate);

} // namespace azodiva
