/*
 * Writes a report as numbered page files in the working directory, each opened with the same
 * heading and tracked by a line counter. setHeading or setScheduleHeading fixes the heading, the
 * starting counts and the limit. startPage opens the first file, and callers then alternate
 * writeRow with breakIfFull, which ends a full page and opens the next. finish closes the last
 * page. The page number lives in the caller's int, so builders that share it continue one
 * numbering.
 */
#include "reports/PageWriter.h"

#include "text/FormatText.h"

namespace azodiva {

namespace {

// The default failure text: page 1 yields an empty string, so open shows nothing for it.
std::string nameUnlessFirst(int page, const std::string& fileName) {
    return page == 1 ? std::string() : fileName;
}

// The budget projection and the mortgage schedule report their pages so.
std::string schedulePageFailure(int page, const std::string& fileName) {
    if (page == 1)
        return "Cannot temporary print file - rpage";
    return "Cannot open file " + fileName + ".";
}

} // namespace

std::string pageFileName(PageVariant variant, int page) {
    return formatText(variant == PageVariant::Print ? "rpage%d" : "spage%d", page);
}

PageWriter::PageWriter(const WorkingDirectory& dir, PageVariant variant, int& currentPage,
                       Prompter& prompter)
    : m_dir(dir), m_variant(variant), m_currentPage(currentPage), m_prompter(prompter),
      m_failureText(nameUnlessFirst) {}

void PageWriter::setScheduleHeading(std::string heading) {
    setHeading(std::move(heading), 4, 4, kScheduleRule, kSchedulePageLimit);
    setEndMarker("Dooone\n");
    setFailureText(schedulePageFailure);
}

void PageWriter::setHeading(std::string heading, int firstCount, int laterCount,
                            std::string_view printRule, int printLimit) {
    m_top = std::move(heading);
    if (forPrint())
        m_top += printRule;
    m_firstCount = firstCount;
    m_laterCount = laterCount;
    // The screen variant ignores printLimit, so its single file does not break in practice.
    m_limit = forPrint() ? printLimit : kScreenPageLimit;
}

bool PageWriter::startPage() {
    return open(m_firstCount);
}

bool PageWriter::breakIfFull() {
    // The page is kept unless the counter has reached a multiple of the limit or gone past it.
    // With the schedule layout (start 4, limit 60), the break comes after 56 one-line rows.
    if (m_counter % m_limit != 0 && m_counter < m_limit)
        return true;
    finish(m_marker);
    // The shared number moves up before open, so the next file name is one higher, for example
    // rpage2 after rpage1.
    ++m_currentPage;
    return open(m_laterCount);
}

void PageWriter::writeRow(std::string_view text, int lines) {
    m_file.write(text);
    m_counter += lines;
}

void PageWriter::finish(std::string_view marker) {
    m_file.write(marker);
    closeReporting(m_file, m_prompter);
}

bool PageWriter::open(int countAtTop) {
    const std::string name = fileName(m_currentPage);
    if (!m_file.open(m_dir.file(name))) {
        // The text is chosen per page; an empty text reports nothing, but open still returns
        // false.
        const std::string text = m_failureText(m_currentPage, name);
        if (!text.empty())
            m_prompter.error(text, "FILE OPEN ERROR");
        return false;
    }
    m_file.write(m_top);
    // The counter starts at the given count, which stands for the heading's lines.
    m_counter = countAtTop;
    return true;
}

} // namespace azodiva
