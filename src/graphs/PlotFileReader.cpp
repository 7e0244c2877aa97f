/*
 * Turns the text of a plot file into PlotFileContents, or into a PlotFileError that gives the
 * reason. The bytes are first split into line views and wrapped in PlotLines, so a fault can name
 * its line as an editor numbers it. readPlotFile checks the overall shape before it reads any
 * account or year: the six header lines, then the group trailer ending in "Done", then a year
 * section that divides evenly into per-year blocks. Only after that does it read names, years,
 * group names and groups in file order. loadPlotFile adds the size limit and puts the path in
 * front of any error.
 */
#include "graphs/PlotFileReader.h"

#include "model/FileIo.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace azodiva {

namespace {

/// Numbers on a year line: seven at the start of the year, thirteen at its end.
constexpr std::size_t kYearLineNumbers = 20;
/// Lines of the trailer before the account groups: the group names.
constexpr std::size_t kGroupNameLines = kMaxGroups;
/// Graph kind, the three information lines, the year count and the account count.
constexpr std::size_t kHeaderLines = 6;

// Strips only spaces and tabs from both ends; text made only of them becomes empty.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The views point into `bytes`, so that buffer must outlive them; readPlotFile keeps only copies
// made by cutName or numbers. A final '\n' adds no empty line, because the loop stops once `bytes`
// is empty.
std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // Accepts "\r\n" line endings as well as "\n".
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        // The last line may have no newline after it.
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    // Blank lines after "Done" are no part of the file.
    while (!lines.empty() && trimmed(lines.back()).empty())
        lines.pop_back();
    return lines;
}

/// The whole text as one finite number, or nothing.
std::optional<float> numberOf(std::string_view text) {
    text = trimmed(text);
    // from_chars refuses a leading '+', so it is dropped here; "+1.5" reads as 1.5.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text ("12abc") is refused, and so are "inf" and "nan", which from_chars accepts but
    // isfinite rejects.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// The whole text as a whole number, or nothing.
std::optional<int> wholeNumberOf(std::string_view text) {
    // Unlike numberOf, "+3" and "3.0" are refused.
    text = trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// Up to `limit` bytes of a name, never cutting a UTF-8 character in two.
std::string cutName(std::string_view name, std::size_t limit) {
    if (name.size() <= limit)
        return std::string(name);
    std::size_t length = limit;
    // If the byte at `limit` is a UTF-8 continuation byte, steps back onto the lead byte and cuts
    // before it. For example, with limit 5 and a two-byte character at bytes 4 and 5, the result
    // keeps bytes 0 to 3.
    while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
        --length;
    return std::string(name.substr(0, length));
}

/// Walks the lines of one file, numbering them as the user's editor would.
class PlotLines {
public:
    explicit PlotLines(std::vector<std::string_view> lines) : m_lines(std::move(lines)) {}

    std::size_t size() const { return m_lines.size(); }
    std::string_view at(std::size_t index) const { return m_lines[index]; }

    // The user sees the line number counted from 1 and at most 40 bytes of the offending line.
    PlotFileError fault(std::size_t index, std::string_view expected) const {
        return {"Line " + std::to_string(index + 1) + " should hold " + std::string(expected) +
                ", but holds \"" + cutName(m_lines[index], 40) + "\"."};
    }

private:
    std::vector<std::string_view> m_lines;
};

// Every refusal from readPlotFile starts with the same sentence, followed by the specific reason.
PlotFileError damaged(const PlotFileError& reason) {
    return {"This is not a readable plot file. " + reason.message};
}

/// The 20 numbers of a year line into `year`; false when the line holds anything else.
bool readYearLine(std::string_view line, YearSummary& year) {
    std::array<float, kYearLineNumbers> numbers{};
    std::size_t count = 0;
    std::size_t at = 0;
    while (true) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        const auto value = numberOf(line.substr(start, end - start));
        // A 21st token is refused at once, and so is any token that is not a number.
        if (!value || count == numbers.size())
            return false;
        numbers[count++] = *value;
        at = end;
    }
    if (count != numbers.size())
        return false;
    // The first seven numbers fill the YearStart part of the summary; the other thirteen fill its
    // YearFlows part.
    static_cast<YearStart&>(year) = {numbers[0], numbers[1], numbers[2], numbers[3],
                                     numbers[4], numbers[5], numbers[6]};
    static_cast<YearFlows&>(year) = {
        numbers[7],  numbers[8],  numbers[9],  numbers[10], numbers[11], numbers[12], numbers[13],
        numbers[14], numbers[15], numbers[16], numbers[17], numbers[18], numbers[19]};
    return true;
}

} // namespace

PlotFileReading readPlotFile(std::string_view bytes) {
    const PlotLines lines(splitLines(bytes));
    // The six header lines are read by fixed index, so a shorter file is refused before any of
    // them is read.
    if (lines.size() < kHeaderLines)
        return damaged({"It ends before its header is complete."});
    PlotFileContents contents;
    const auto kind = wholeNumberOf(lines.at(0));
    if (!kind)
        return damaged(lines.fault(0, "the graph kind"));
    contents.graphKind = *kind;
    // The three information lines are never refused; each one is only cut to 255 bytes.
    for (std::size_t i = 0; i < contents.information.size(); ++i)
        contents.information[i] = cutName(lines.at(1 + i), 255);
    // Any finite number is accepted here. The years actually read are counted from the lines, not
    // from this value.
    const auto years = numberOf(lines.at(4));
    if (!years)
        return damaged(lines.fault(4, "the number of years"));
    contents.plottedYears = *years;
    const auto accounts = wholeNumberOf(lines.at(5));
    if (!accounts || *accounts < 0 || *accounts > kMaxAccounts)
        return damaged(lines.fault(5, "the number of accounts, from 0 to 50"));
    const auto accountCount = static_cast<std::size_t>(*accounts);

    // After the names: the years, then the group names, each account's group and "Done".
    const std::size_t trailer = kGroupNameLines + accountCount + 1;
    const std::size_t firstYearLine = kHeaderLines + accountCount;
    // Expected layout: header, account names, year blocks, group names, one group line per
    // account, then "Done". The size check also keeps the subtraction below from wrapping. "Done"
    // only has to begin the last non-blank line.
    if (lines.size() < firstYearLine + trailer || !lines.at(lines.size() - 1).starts_with("Done"))
        return damaged({"It does not end with its groups and \"Done\": it may have been cut "
                        "short."});
    const std::size_t yearLines = lines.size() - trailer - firstYearLine;
    const std::size_t blockLines = accountCount + 1;
    // Each block is one balance per account plus the year line. For example, with 2 accounts the
    // first year line is 8 and each block is 3 lines, so 12 year lines hold 4 years; with 0
    // accounts each block is just the year line.
    if (yearLines % blockLines != 0)
        return damaged({"Its years do not hold one line for each of its " +
                        std::to_string(accountCount) + " accounts and a line of totals."});
    if (yearLines / blockLines > static_cast<std::size_t>(kMaxYearRecords))
        return damaged({"It holds more than " + std::to_string(kMaxYearRecords) + " years."});

    for (std::size_t i = 0; i < accountCount; ++i)
        contents.accountNames.push_back(cutName(lines.at(kHeaderLines + i), 29));
    // `line` moves forward inside the balance loop and again after the year line, so each outer
    // pass consumes exactly one block.
    for (std::size_t line = firstYearLine; line < firstYearLine + yearLines;) {
        PlottedYear& year = contents.years.emplace_back();
        for (std::size_t a = 0; a < accountCount; ++a, ++line) {
            const auto value = numberOf(lines.at(line));
            if (!value)
                return damaged(lines.fault(line, "an account's balance"));
            year.accountValues.push_back(*value);
        }
        if (!readYearLine(lines.at(line), year.summary))
            return damaged(lines.fault(line, "the age and 19 totals of a year"));
        ++line;
    }
    const std::size_t groupsLine = firstYearLine + yearLines;
    // Group names are cut to 20 bytes and never refused.
    for (std::size_t g = 0; g < kGroupNameLines; ++g)
        contents.groupNames[g] = cutName(lines.at(groupsLine + g), 20);
    for (std::size_t a = 0; a < accountCount; ++a) {
        const std::size_t line = groupsLine + kGroupNameLines + a;
        const auto group = wholeNumberOf(lines.at(line));
        if (!group)
            return damaged(lines.fault(line, "an account's group"));
        // A group outside 0 to kMaxGroups-1 is stored as -1 (no group) instead of failing the
        // whole file.
        contents.accountGroups.push_back(*group >= 0 && *group < kMaxGroups ? *group : -1);
    }
    return contents;
}

PlotFileReading loadPlotFile(const std::filesystem::path& path) {
    std::error_code reason;
    // Asks for one byte more than the limit, so an oversized file is noticed without reading all
    // of it.
    const std::optional<std::string> bytes = readFilePrefix(path, kMaxPlotFileBytes + 1, &reason);
    if (!bytes)
        return PlotFileError{"Cannot open the plot file " + fileFailure(path, reason) + "."};
    if (bytes->size() > kMaxPlotFileBytes)
        return PlotFileError{"The plot file " + path.string() +
                             " is far larger than any plot file: it is not one."};
    PlotFileReading reading = readPlotFile(*bytes);
    // The path and a line break go in front of readPlotFile's message.
    if (auto* error = std::get_if<PlotFileError>(&reading))
        error->message = path.string() + ":\n" + error->message;
    return reading;
}

} // namespace azodiva
