#pragma once

#include "engine/TextFile.h"
#include "model/WorkingDirectory.h"
#include "platform/Prompter.h"

#include <string>
#include <string_view>

namespace azodiva {

/// The screen variant ("spage%d", one file, shown by the viewer) or the print variant ("rpage%d",
/// one file per printed sheet, each repeating the heading under which a rule is drawn).
enum class PageVariant { Screen, Print };

/// The rule and empty line under the heading of a printed results report.
inline constexpr std::string_view kReportRule = "---------------------------\n\n";
/// The rule under the heading of the budget projection and the mortgage schedule.
inline constexpr std::string_view kScheduleRule = "-----------------------\n";

/// Lines a printed page holds, counted as the builders count them.
inline constexpr int kPrintPageLimit = 56;
/// The budget projection and the mortgage schedule break at 60.
inline constexpr int kSchedulePageLimit = 60;
/// No screen page reaches it: a screen page is one file.
inline constexpr int kScreenPageLimit = 3000;

/// The text shown when page `page` (file `fileName`) cannot be opened; empty: nothing is shown.
using PageFailureText = std::string (*)(int page, const std::string& fileName);

/// The name of a page file: "spage3" or "rpage3".
std::string pageFileName(PageVariant variant, int page);

/// The page files of one report and the page-size rule. The running page number is the
/// caller's, shared by the builders of one report; every page starts with the same heading and
/// a line counter that the rule checks before each row.
class PageWriter {
public:
    PageWriter(const WorkingDirectory& dir, PageVariant variant, int& currentPage,
               Prompter& prompter);
    // It writes through its caller's page counter and prompter.
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    /// The heading of every page and, in the print variant, the rule under it. The counter
    /// starts at `firstCount` on the page that startPage opens and at `laterCount` on the pages
    /// a break opens; a page is full when the counter reaches a multiple of `printLimit` (print
    /// variant) or kScreenPageLimit.
    void setHeading(std::string heading, int firstCount, int laterCount,
                    std::string_view printRule = kReportRule, int printLimit = kPrintPageLimit);
    /// The layout of the budget projection and the mortgage schedule: the short rule, a
    /// counter from 4 that breaks at 60, "Dooone", and their own failure texts.
    void setScheduleHeading(std::string heading);
    /// The end marker written before a page is closed.
    void setEndMarker(std::string_view marker) { m_marker = marker; }
    /// What is shown when a page file cannot be opened. Default: the file name, except for the
    /// report's first page, which fails silently.
    void setFailureText(PageFailureText text) { m_failureText = text; }

    PageVariant variant() const { return m_variant; }
    bool forPrint() const { return m_variant == PageVariant::Print; }
    std::string fileName(int page) const { return pageFileName(m_variant, page); }

    /// Opens the page with the running page number and writes the heading. False (reported)
    /// when it cannot be opened.
    bool startPage();
    /// The page-size rule: a full page is ended with its marker and the next page, one number
    /// up, is opened with the heading. False (reported) when that page cannot be opened.
    bool breakIfFull();
    /// Writes text that counts `lines` lines of the page.
    void writeRow(std::string_view text, int lines = 1);
    /// Writes text that the counter does not see.
    void write(std::string_view text) { m_file.write(text); }
    /// Ends the page with `marker` and closes it.
    void finish(std::string_view marker);
    void finish() { finish(m_marker); }

private:
    bool open(int countAtTop);

    WorkingDirectory m_dir;
    PageVariant m_variant;
    int& m_currentPage;
    Prompter& m_prompter;
    std::string m_top;
    int m_firstCount = 0;
    int m_laterCount = 0;
    int m_limit = kScreenPageLimit;
    int m_counter = 0;
    std::string m_marker = "Dooooone";
    PageFailureText m_failureText = nullptr;
    TextFile m_file;
};

} // namespace azodiva
