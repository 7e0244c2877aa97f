#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

inline constexpr int kResultColumns = 8;

/// A column of the Results folder's list: its header and its width in 534ths of the list.
struct ResultColumn {
    const char* header;
    int width534;
};

const std::array<ResultColumn, kResultColumns>& resultColumns();

/// True for a line drawn in the warning colour: a red flag, a failed or penalised withdrawal,
/// a depletion, or a negative money value in a line that is not indented or a rule.
bool isWarningLine(std::string_view line);

/// True for a year summary line, which the list splits into its columns: it begins with a
/// digit 1..9.
bool isYearLine(std::string_view line);

/// The tab-separated fields of a year line, at most eight; the last takes the rest.
std::vector<std::string> splitYearLine(std::string_view line);

/// The whole age a line begins with, when its first or second character is a digit; -1
/// otherwise.
int leadingAge(std::string_view line);

} // namespace azodiva
