/*
 * Classifies the lines of a run's results text for the Results folder's list. It decides which
 * lines take the warning colour, which are year summaries to split by tab into the fixed columns,
 * and what age a line starts with. The column table gives each column's header and its share of
 * the list's width, and the list reads it through resultColumns.
 */
#include "presenters/ResultLineStyle.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace azodiva {

namespace {

constexpr std::array<std::string_view, 11> kWarningTexts{
    "Red flags",        "you must select a",  "withdrawal was not made",      "penalty was imposed",
    "Penalties Paid =", "A penalty was paid", "Minimum age for withdrawal",   "were depleted",
    "not transferred",  "insufficient funds", "Your net worth went negative",
};

constexpr std::array<ResultColumn, kResultColumns> kColumns{{
    {"Age", 30},
    {"Investment", 72},
    {"Tax-Free", 72},
    {"Retirement", 72},
    {"Asset", 70},
    {"Equity", 70},
    {"Liabilities", 72},
    {"Net Worth", 72},
}};

bool contains(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

/// Case-insensitive: the run's depletion lines begin "Withdrawal account", capitalised.
bool containsIgnoringCase(std::string_view line, std::string_view text) {
    const auto sameLetter = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(line.begin(), line.end(), text.begin(), text.end(), sameLetter) !=
           line.end();
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

const std::array<ResultColumn, kResultColumns>& resultColumns() {
    return kColumns;
}

bool isWarningLine(std::string_view line) {
    // The fixed texts match with case, and a line holding any one of them is a warning whatever
    // else it holds.
    for (std::string_view text : kWarningTexts)
        if (contains(line, text))
            return true;
    if (containsIgnoringCase(line, "withdrawal account") && containsIgnoringCase(line, "depleted"))
        return true;
    // An empty line is neither indented nor a rule, but it holds no "$-" either, so it is no
    // warning.
    const bool indentedOrRule = !line.empty() && (line.front() == ' ' || line.front() == '-');
    return !indentedOrRule && contains(line, "$-");
}

bool isYearLine(std::string_view line) {
    return !line.empty() && line.front() >= '1' && line.front() <= '9';
}

std::vector<std::string> splitYearLine(std::string_view line) {
    std::vector<std::string> fields;
    // At most seven splits are made, so the eighth field keeps any further tabs; "70\t1\t2" gives
    // three fields.
    while (static_cast<int>(fields.size()) < kResultColumns - 1) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            break;
        fields.emplace_back(line.substr(0, tab));
        line.remove_prefix(tab + 1);
    }
    fields.emplace_back(line);
    return fields;
}

int leadingAge(std::string_view line) {
    // The second-character test lets a line such as " 65" count; "-5" passes it too, but its
    // negative value then gives -1.
    if (line.empty() || !(isDigit(line[0]) || (line.size() > 1 && isDigit(line[1]))))
        return -1;
    // Only the first 16 characters are parsed, so text after them cannot change the number.
    const std::string text(line.substr(0, 16));
    const double age = std::strtod(text.c_str(), nullptr);
    // A number too large for an age is no age (and would not fit an int).
    return age >= 0 && age < 1000 ? static_cast<int>(age) : -1;
}

} // namespace azodiva
