/*
 * Turns an account report in tab or CSV form into working lines of the form "name\tamount",
 * recording each rejected line with its 1-based number, its text and the reason. convertImportText
 * applies its checks in a fixed order: a byte order mark is stripped, then line length, heading
 * words, a "Balance" heading, the presence of the delimiter, the name and finally the amount.
 * convertImportFile reads the source within a size limit, converts it, and writes the working
 * lines to the format's working file through replaceFile. The two convert wrappers keep only the
 * written flag.
 */
#include "model/ImportConversion.h"

#include "model/FileIo.h"

#include <array>
#include <cctype>

namespace azodiva {

namespace {

constexpr std::size_t kShortestLine = 7;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Matched case-sensitively anywhere in a line, so "Totals" is caught but "total" is not.
constexpr std::array<std::string_view, 5> kHeadingWords = {"LIABILI", "Liabili", "Net Wor", "Total",
                                                           "TOTAL"};

bool isLetterOrDigit(char c) {
    // The cast keeps a negative char out of isalnum, which accepts only unsigned char values or
    // EOF.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// "Balance" heads a balance column or sheet; "Balanced" names a fund.
bool holdsBalanceHeading(std::string_view line) {
    constexpr std::string_view word = "Balance";
    // Every occurrence is checked. In "Balanced Fund Balance", the first match is followed by 'd'
    // and passes, but the second ends the line, so the result is true.
    for (std::size_t at = line.find(word); at != std::string_view::npos;
         at = line.find(word, at + 1)) {
        const std::size_t next = at + word.size();
        if (next >= line.size() || line[next] != 'd')
            return true;
    }
    return false;
}

std::string_view withoutQuotes(std::string_view field) {
    // Quotes are stripped only when both ends carry one, so a lone '"' stays as it is.
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        return field.substr(1, field.size() - 2);
    return field;
}

/// A CSV name that starts with a double quote runs to its closing quote ("" stands for one
/// quote), so that "Smith, John" keeps its comma; any other name ends at the first comma.
std::string csvName(std::string_view line) {
    if (line.empty() || line.front() != '"')
        return std::string(line.substr(0, line.find(',')));
    std::string name;
    // Without a closing quote, the name runs to the end of the line.
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            // Input "A ""B"", C",100 gives the name A "B", C.
            if (i + 1 < line.size() && line[i + 1] == '"') {
                name += '"';
                ++i;
                continue;
            }
            break;
        }
        // A tab inside the name would split the working line in the wrong place.
        name += line[i] == '\t' ? ' ' : line[i];
    }
    return name;
}

/// The CSV amount: the text after the second-last double quote when the line ends in a quoted
/// field (a quote met scanning back before any "." or ","), else the field after the last comma.
std::string_view csvAmount(std::string_view line) {
    // Scanning back from the end stops at the first '.' or ','. For Fund,"1,234.56" a quote comes
    // first, so the result is 1,234.56" with the closing quote left for cleanAmountText to drop.
    // For Fund,12.50 the scan meets '.' first and falls through to the last comma, giving "12.50".
    for (std::size_t i = line.size(); i-- > 0;) {
        if (line[i] == '.' || line[i] == ',')
            break;
        if (line[i] == '"') {
            const std::size_t opening = i == 0 ? std::string_view::npos : line.rfind('"', i - 1);
            if (opening != std::string_view::npos)
                return line.substr(opening + 1);
            break;
        }
    }
    // Callers check for a comma first, so rfind does not return npos here.
    return line.substr(line.rfind(',') + 1);
}

/// The next line of `text` from `at`, without its line end; `at` moves past it.
std::string_view nextLine(std::string_view text, std::size_t& at) {
    const std::size_t end = text.find('\n', at);
    std::string_view line =
        text.substr(at, end == std::string_view::npos ? text.size() - at : end - at);
    at = end == std::string_view::npos ? text.size() : end + 1;
    // Trailing '\r' characters are dropped, so CRLF files give the same lines as LF files.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    return line;
}

} // namespace

std::string_view importWorkingFile(ImportFormat format) {
    return format == ImportFormat::Tab ? kTabWorkingFile : kCsvWorkingFile;
}

// An empty reason means the line passes these checks.
std::string lineFilterReason(std::string_view line) {
    if (line.size() < kShortestLine)
        return "shorter than 7 characters";
    for (std::string_view word : kHeadingWords)
        if (line.find(word) != std::string_view::npos)
            return "a heading or total line (\"" + std::string(word) + "\")";
    if (holdsBalanceHeading(line))
        return "a heading or total line (\"Balance\")";
    return {};
}

// Trace for "(1,234.50) ": commas are dropped and both parentheses are noted, giving "1234.50 ". A
// '-' is then prefixed, the trailing blank is popped, and the result is "-1234.50". A single
// parenthesis does not negate. Any other leftover character, such as '$', makes the result empty.
std::string cleanAmountText(std::string_view text) {
    std::string amount;
    bool opening = false;
    bool closing = false;
    for (char c : text) {
        if (c == ',')
            continue;
        if (c == '(' || c == ')') {
            (c == '(' ? opening : closing) = true;
            continue;
        }
        amount += c;
    }
    if (opening && closing)
        amount.insert(0, "-");
    amount.erase(0, amount.find_first_not_of(' '));
    // At least one character is always kept, so "x" stays and is then refused by the character
    // check below.
    while (amount.size() > 1 && !isDigit(amount.back()) && amount.back() != '-')
        amount.pop_back();
    for (char c : amount)
        if (!isDigit(c) && c != '-' && c != ',' && c != '.')
            return {};
    return amount;
}

std::string cleanNameText(std::string_view text) {
    std::string name(text);
    // Quotes at either end become blanks. Trailing characters that are not letters or digits are
    // then removed, and leading blanks trimmed.
    if (!name.empty() && name.front() == '"')
        name.front() = ' ';
    if (!name.empty() && name.back() == '"')
        name.back() = ' ';
    while (!name.empty() && !isLetterOrDigit(name.back()))
        name.pop_back();
    name.erase(0, name.find_first_not_of(' '));
    return name;
}

ImportConversion convertImportText(std::string_view source, ImportFormat format) {
    ImportConversion result;
    if (source.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        source.remove_prefix(kByteOrderMark.size());
    const char delimiter = format == ImportFormat::Tab ? '\t' : ',';
    int lineNumber = 0;
    for (std::size_t at = 0; at < source.size();) {
        const std::string_view line = nextLine(source, at);
        ++lineNumber;
        // lineNumber counts every line, blank or filtered ones included, so it matches the line's
        // position in the source.
        auto skip = [&](std::string reason) {
            result.skipped.push_back({lineNumber, std::string(line), std::move(reason)});
        };
        if (std::string reason = lineFilterReason(line); !reason.empty()) {
            skip(std::move(reason));
            continue;
        }
        // Checked before parsing, so the find and rfind calls below always find the delimiter.
        if (line.find(delimiter) == std::string_view::npos) {
            skip(format == ImportFormat::Tab ? "no tab" : "no comma");
            continue;
        }
        std::string name = format == ImportFormat::Tab
                               ? std::string(line.substr(0, line.find('\t')))
                               : csvName(line);
        // The length is checked before the name is cut to kConvertedNameChars.
        if (name.size() < 2) {
            skip("name shorter than 2 characters");
            continue;
        }
        name.resize(std::min(name.size(), kConvertedNameChars));
        const std::string_view amountText = format == ImportFormat::Tab
                                                ? withoutQuotes(line.substr(line.rfind('\t') + 1))
                                                : csvAmount(line);
        const std::string amount = cleanAmountText(amountText);
        // An empty result means the text was not a plain number. Any other result under 2
        // characters, such as "7", is refused as too short.
        if (amount.size() < 2) {
            skip(amount.empty() ? "amount \"" + std::string(amountText) + "\" is not a plain number"
                                : "amount shorter than 2 characters");
            continue;
        }
        result.workingLines.push_back(name + '\t' + amount);
    }
    return result;
}

ImportConversion convertImportFile(const std::filesystem::path& source, ImportFormat format,
                                   const WorkingDirectory& dir) {
    // One byte past the limit is read, so an oversized file shows up as size > limit instead of
    // being silently cut.
    const auto bytes = readFilePrefix(source, kMaxImportSourceBytes + 1);
    if (!bytes) {
        ImportConversion failed;
        failed.failure = "Cannot open " + source.string() + ".";
        return failed;
    }
    if (bytes->size() > kMaxImportSourceBytes) {
        ImportConversion failed;
        failed.failure = "The file " + source.string() + " is too large to be an account report.";
        return failed;
    }
    ImportConversion result = convertImportText(*bytes, format);
    std::string working;
    for (const std::string& line : result.workingLines)
        working += line + '\n';
    const std::string_view workingName = importWorkingFile(format);
    // A failed write still returns the converted lines and the skipped list, with written left
    // false.
    if (!replaceFile(dir.file(workingName), working, LinkTarget::Replace)) {
        result.failure = "Cannot open " + std::string(workingName);
        return result;
    }
    result.written = true;
    return result;
}

// Only the written flag is returned; the skipped lines and the failure text are dropped.
bool convertTabFile(const std::filesystem::path& source, const WorkingDirectory& dir) {
    return convertImportFile(source, ImportFormat::Tab, dir).written;
}

bool convertCsvFile(const std::filesystem::path& source, const WorkingDirectory& dir) {
    return convertImportFile(source, ImportFormat::Csv, dir).written;
}

} // namespace azodiva
