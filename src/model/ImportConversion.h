#pragma once

#include "model/WorkingDirectory.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

/// The two kinds of account report that other programs write and the planner reads.
enum class ImportFormat { Tab, Csv };

inline constexpr std::string_view kTabWorkingFile = "tabout.tmp";
inline constexpr std::string_view kCsvWorkingFile = "csvout.tmp";

/// The working file a conversion of that format writes: "tabout.tmp" or "csvout.tmp".
std::string_view importWorkingFile(ImportFormat format);

/// Longest source file read (an account report is a few kilobytes).
inline constexpr std::size_t kMaxImportSourceBytes = 32 * 1024 * 1024;

/// A name is cut to this many characters when it is converted.
inline constexpr std::size_t kConvertedNameChars = 28;

/// Why a line is not an account line ("shorter than 7 characters", "holds \"Total\""), or
/// empty when it passes: lines that are too short to hold a name and an amount, and the
/// headings and totals of a balance sheet. A "Balance" followed by "d" (a Balanced Fund) passes.
std::string lineFilterReason(std::string_view line);

/// An amount text made plain: commas dropped, a bracketed number made negative, leading blanks
/// and trailing non-digits (other than "-") removed. Empty when anything but digits, "-" and
/// "." remains (a currency sign, letters), which rejects the line.
std::string cleanAmountText(std::string_view text);

/// A name made plain: a leading and a trailing double quote become blanks, trailing characters
/// that are neither letters nor digits and leading blanks are removed.
std::string cleanNameText(std::string_view text);

/// A source line that the conversion left out, and why.
struct SkippedSourceLine {
    int lineNumber = 0; ///< 1 for the first line
    std::string text;
    std::string reason;
};

/// What a conversion made of a source: the working lines (name and amount text) and the lines
/// it skipped. `failure` says why nothing was written when `written` is false.
struct ImportConversion {
    bool written = false;
    std::string failure;
    std::vector<std::string> workingLines; ///< "name\tamount", without the line end
    std::vector<SkippedSourceLine> skipped;
};

/// Converts the text of a source: line ends (LF, CRLF) and a leading UTF-8 byte-order mark are
/// removed, each line passes the filter, then the name (before the first delimiter; a quoted
/// CSV name is read whole, commas and all) and the amount (the last field; a quoted last field
/// without its quotes) are taken apart, the name cut to 28 characters, the amount cleaned.
/// Nothing is written.
ImportConversion convertImportText(std::string_view source, ImportFormat format);

/// Reads the source file and writes the working file of its format into `dir`. Fails, with the
/// message "Cannot open <path>." or "Cannot open tabout.tmp" ("csvout.tmp"), when the source
/// cannot be read or the working file cannot be written.
ImportConversion convertImportFile(const std::filesystem::path& source, ImportFormat format,
                                   const WorkingDirectory& dir);

/// The tab-delimited conversion into "tabout.tmp"; true when it was written.
bool convertTabFile(const std::filesystem::path& source, const WorkingDirectory& dir);
/// The comma-delimited conversion into "csvout.tmp"; true when it was written.
bool convertCsvFile(const std::filesystem::path& source, const WorkingDirectory& dir);

} // namespace azodiva
