#include "reports/SavedGraphs.h"

#include "engine/PlotFile.h"
#include "engine/TextFile.h"
#include "model/FileIo.h"
#include "model/ScenarioBlocks.h"
#include "platform/FileFilters.h"
#include "platform/OverwriteQuestion.h"
#include "reports/LineFile.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace azodiva {

namespace {

bool namedLikePlotInfo(const std::filesystem::path& target) {
    constexpr std::string_view prefix = PlotFile::kFileName.substr(0, 7);
    const std::string name = target.filename().string();
    return name.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), name.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

/// Makes sure the target may be written: an existing file is replaced only when the user
/// agrees. False (reported) when nothing may be written.
bool mayWrite(const std::filesystem::path& target, Prompter& prompter) {
    std::error_code ec;
    if (!std::filesystem::exists(target, ec))
        return true;
    // Every run rewrites the plot information file: a copy kept under its name would be lost.
    if (namedLikePlotInfo(target)) {
        prompter.error("Cannot overwrite the system file plotinf. \nChoose another file name.",
                       "FILE WARNING");
        return false;
    }
    return mayOverwrite(target, {"exists", MessageIcon::Error}, prompter);
}

class PlotCopy {
public:
    PlotCopy(LineFile& in, TextFile& out) : m_in(in), m_out(out) {}

    /// Copies up to `count` lines; false when the input ended or reached its "Done" line.
    bool copy(long count) {
        for (long i = 0; i < count; ++i) {
            if (!m_in.next(m_last) || m_last.starts_with("Done"))
                return false;
            m_out.write(m_last);
            m_out.write("\n");
        }
        return true;
    }
    const std::string& last() const { return m_last; }

private:
    LineFile& m_in;
    TextFile& m_out;
    std::string m_last;
};

/// The whole part of a count line; -1 for none that fits a count.
long countOf(const std::string& line) {
    const float value = readRealText(line);
    return std::isfinite(value) && value > -1 && value < 1e6f ? static_cast<long>(value) : -1;
}

} // namespace

int saveGraphs(const std::filesystem::path& target, const WorkingDirectory& dir,
               Prompter& prompter) {
    if (!mayWrite(target, prompter))
        return 0;
    // The plot information file is opened first, so that an existing target is not emptied
    // when there is nothing to copy.
    LineFile in(dir.file(PlotFile::kFileName));
    if (!in.isOpen()) {
        prompter.error("Cannot open plotinf for reading!", "FILE ERROR");
        return 0;
    }
    // Written beside the target and renamed over it once complete: a failed write leaves an
    // older file as it was.
    TextFile out;
    if (!out.open(target, TextFile::Replace::Beside)) {
        prompter.error("Cannot open " + target.string() + " for writing! (" +
                           out.error().message() + ")",
                       "FILE ERROR");
        return 0;
    }
    auto finish = [&] { return closeReporting(out, prompter) ? 1 : 0; };
    PlotCopy copy(in, out);
    if (!copy.copy(5)) {
        out.write("Done");
        return finish();
    }
    const long years = countOf(copy.last());
    if (years < 0 || years >= 100) {
        prompter.error("Problem saving graphs.\nPlease try again.", "FILE ERROR");
        return finish();
    }
    if (!copy.copy(1)) {
        out.write("Done");
        return finish();
    }
    const long accounts = countOf(copy.last());
    if (accounts < 0 || accounts > kMaxAccounts) {
        prompter.error("Problem saving graphs.\nPlease try again.", "FILE ERROR");
        return finish();
    }
    bool complete = copy.copy(accounts);
    for (long year = 0; complete && year < years; ++year)
        complete = copy.copy(accounts + 1);
    if (complete)
        copy.copy(10 + accounts);
    out.write("Done");
    return finish();
}

int saveGraphsAs(FileChooser& chooser, const WorkingDirectory& dir, Prompter& prompter) {
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = "Save Graphs To a File";
    request.filters = fileFilters(FileList::Plot);
    request.defaultExtension = "qvp";
    // saveGraphs asks before an existing file is replaced.
    request.confirmOverwrite = false;
    const std::optional<std::filesystem::path> target = chooser.choose(request);
    return target ? saveGraphs(*target, dir, prompter) : 0;
}

} // namespace azodiva
