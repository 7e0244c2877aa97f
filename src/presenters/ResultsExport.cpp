/*
 * Opens and heads the export files of a run, and saves a copy of the plot information file as a
 * graphs file. Both paths ask before replacing an existing file and report failures through the
 * prompter. Saving the graphs copies the plot information file by its own counts: five header
 * lines that supply the year count, a line giving the account count, one line per account, then
 * one block of account-count-plus-one lines per year. Ten lines plus one per account follow, and a
 * closing "Done" line is written in every case once output has begun.
 */
#include "presenters/ResultsExport.h"

#include "model/FileIo.h"
#include "model/FixedText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace azodiva {

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

/// Asks before an existing file is replaced; creates a new one. False when nothing may be
/// written (the refusal or the failure is reported).
bool prepareGraphsFile(const std::filesystem::path& target, Prompter& prompter) {
    std::error_code ec;
    if (!std::filesystem::exists(target, ec)) {
        // A missing file needs no overwrite question; creating it empty shows early whether it can
        // be written.
        if (createEmptyFile(target))
            return true;
        prompter.error("Cannot open file!", "FILE ERROR");
        return false;
    }
    // The plot information file is rewritten by every run: it is no place to keep a copy.
    if (startsWithIgnoringCase(target.filename().string(), "plotinf")) {
        prompter.warning("Cannot overwrite the system file plotinf. \nChoose another file name.",
                         "FILE WARNING");
        return false;
    }
    const Answer answer = prompter.ask({target.string() + " exists - Overwrite anyway?",
                                        "FILE WARNING", MessageIcon::Error, MessageButtons::YesNo});
    if (answer != Answer::Yes)
        return false;
    if (!canOpenForWriting(target)) {
        prompter.error("Cannot open " + target.string() + "!", "FILE ERROR");
        return false;
    }
    return true;
}

/// Copies lines from `in` to `out`; false when `in` ran out or reached the "Done" line first.
bool copyLines(std::istream& in, std::ostream& out, long count) {
    std::string line;
    for (long i = 0; i < count; ++i) {
        // A line starting "Done" ends the copy early and is not written, since saveGraphs writes
        // its own closing line.
        if (!std::getline(in, line) || line.starts_with("Done"))
            return false;
        out << line << '\n';
    }
    return true;
}

long leadingNumber(const std::string& line) {
    const double value = std::strtod(line.c_str(), nullptr);
    // Text with no number reads as 0; a value below -1 or of a million or more gives -1, and
    // others are truncated, so "12.7" gives 12.
    return value >= -1 && value < 1e6 ? static_cast<long>(value) : -1;
}

} // namespace

std::unique_ptr<std::ofstream> openExportFile(const std::filesystem::path& path,
                                              Prompter& prompter) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        const Answer answer =
            prompter.ask({path.string() + " exits - Overwrite anyway?", "FILE WARNING",
                          MessageIcon::Error, MessageButtons::YesNo});
        if (answer != Answer::Yes)
            return nullptr;
    }
    // Truncation replaces the whole file once the user has agreed or when it did not exist.
    auto file = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!file->is_open()) {
        prompter.error("Cannot open export file", "FILE ERROR");
        return nullptr;
    }
    return file;
}

std::string exportHeading(const Scenario& scenario, char separator) {
    std::string heading = std::string("Age") + separator;
    for (int i = 0; i < scenario.accountCount(); ++i)
        heading += std::string(fieldText(scenario.accountTable.accounts[i].name)) + separator;
    heading += std::string("Equity") + separator + "Total";
    // With accounts "IRA" and "Cash" and a tab separator, the heading is
    // "Age\tIRA\tCash\tEquity\tTotal\n".
    if (separator == ',')
        heading += ',';
    return heading + "\n";
}

int saveGraphs(const std::filesystem::path& target, const std::filesystem::path& plotInfo,
               Prompter& prompter) {
    if (!prepareGraphsFile(target, prompter))
        return 0;
    std::ofstream out(target, std::ios::trunc);
    if (!out.is_open()) {
        prompter.error("Cannot open " + target.string() + " for writing!", "FILE ERROR");
        return 0;
    }
    std::ifstream in(plotInfo);
    if (!in.is_open()) {
        prompter.error("Cannot open plotinf for reading!", "FILE ERROR");
        return 0;
    }
    std::string line;
    long years = -1;
    // years ends up taken from the last line read, which is the fifth when the file has five.
    for (int i = 0; i < 5 && std::getline(in, line); ++i) {
        out << line << '\n';
        years = leadingNumber(line);
    }
    // Header lines have already been written, so the result is 1 even though the copy stops here.
    if (years < 0 || years >= 100) {
        prompter.error("Problem saving graphs.\nPlease try again.", "FILE ERROR");
        return 1;
    }
    // A file ending after its header still gets its closing "Done".
    if (!std::getline(in, line)) {
        out << "Done";
        return 1;
    }
    out << line << '\n';
    // The account count is held to 0..50.
    const long accounts = std::clamp(leadingNumber(line), 0L, 50L);
    bool complete = copyLines(in, out, accounts);
    // With 3 years and 2 accounts this copies 2 lines, then 3 blocks of 3, then 12 lines, stopping
    // early at a short file or a "Done" line.
    for (long year = 0; complete && year < years; ++year)
        complete = copyLines(in, out, accounts + 1);
    if (complete)
        copyLines(in, out, 10 + accounts);
    out << "Done";
    return 1;
}

} // namespace azodiva
