#include "reports/ResultsSchedulePages.h"

#include "engine/ResultsStream.h"
#include "engine/TextFile.h"
#include "reports/LineFile.h"

#include <string_view>

namespace azodiva {

namespace {

constexpr int kPageLines = 60;
constexpr std::string_view kIndent = "          ";

std::string accountTableHeading() {
    // Of the heading's six lines, the two starting with '?' are not counted, which leaves the four
    // of kHeadingLines.
    const std::string rule = std::string(kIndent) + std::string(184, '-') + "\n";
    return "?BO\n" + rule +
           "          \t      Investment\t       Tax-Free\t      Retirement\t           "
           "Asset\t          Equity\n"
           "          Age\t       Accounts\t       Accounts\t       Accounts\t       "
           "Accounts\t       Accounts\t    Liabilities\t       Net Worth\n" +
           rule + "?Bo\n";
}
constexpr int kHeadingLines = 4;

/// The pages being written and their line counter.
class SchedulePages {
public:
    SchedulePages(const WorkingDirectory& dir, Prompter& prompter)
        : m_dir(dir), m_prompter(prompter) {}

    bool open() {
        // The number moves up before the name is made, so the first open writes "page1" and m_page
        // ends as the page count.
        ++m_page;
        const std::string name = schedulePageName(m_page);
        if (m_file.open(m_dir.file(name)))
            return true;
        m_prompter.error(name, "FILE OPEN ERROR");
        return false;
    }
    /// Ends the page and opens the next, headed by the account table outside the description.
    bool next() {
        m_file.write("Dooooone");
        m_file.close();
        if (!open())
            return false;
        // A new page starts its count at 2. With the heading it reaches 6, so 54 copied lines fill
        // it.
        m_counter = 2;
        if (!m_inDescription)
            writeHeading();
        return true;
    }
    // A page is full at any multiple of 60 or past 60.
    bool isFull() const { return m_counter % kPageLines == 0 || m_counter >= kPageLines; }
    bool headingFits() const { return m_counter + kHeadingLines < kPageLines; }
    void writeHeading() {
        m_file.write(accountTableHeading());
        m_counter += kHeadingLines;
    }
    void copy(std::string_view line) {
        m_file.write(kIndent);
        m_file.write(line);
        m_file.write("\n");
        // Lines starting with '?' are written but not counted.
        if (!line.starts_with('?'))
            ++m_counter;
    }
    void start() {
        m_file.write("          Financial Scenario:\n");
        // The title line counts as the first line of page 1.
        m_counter = 1;
    }
    int finish() {
        m_file.write("Dooooone");
        m_file.close();
        return m_page;
    }

    bool inDescription() const { return m_inDescription; }
    void endDescription() { m_inDescription = false; }

private:
    bool m_inDescription = true;
    WorkingDirectory m_dir;
    Prompter& m_prompter;
    TextFile m_file;
    int m_page = 0;
    int m_counter = 0;
};

} // namespace

std::string schedulePageName(int page) {
    return "page" + std::to_string(page);
}

int buildSchedulePages(const WorkingDirectory& dir, Prompter& prompter) {
    // This path text is used only in the error message.
    const std::string source = ".\\" + std::string(ResultsStream::kPrintCopy);
    LineFile in(dir.file(ResultsStream::kPrintCopy));
    if (!in.isOpen()) {
        prompter.error(source, "FILE OPEN ERROR");
        return 0;
    }
    SchedulePages pages(dir, prompter);
    if (!pages.open())
        return 0;
    pages.start();
    for (std::string line; in.next(line);) {
        if (pages.isFull() && !pages.next())
            return 0;
        // The first dashed line ends the description, so the description keeps its pages to
        // itself. The dashed line itself is dropped.
        if (line.find("-----") != std::string::npos) {
            if (pages.inDescription()) {
                pages.endDescription();
                if (!pages.next())
                    return 0;
                continue;
            }
            // A later dashed line that leaves no room for the heading starts a new page, whose
            // heading takes its place. When the heading fits, the line is copied.
            if (!pages.headingFits()) {
                if (!pages.next())
                    return 0;
                continue;
            }
        }
        if (!line.starts_with("??"))
            pages.copy(line);
        else if (!pages.inDescription() && pages.headingFits())
            pages.writeHeading();
    }
    // The last page is closed with the same end text as the others, and the page count is
    // returned.
    return pages.finish();
}

} // namespace azodiva
