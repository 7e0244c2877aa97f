/*
 * Builds the accounts flow report pages from the two temporary results files. readNames takes the
 * account names from the head of the incoming file, and readFlows files each (age, name, amount)
 * line of either file under its name and whole age. Both files widen one shared AgeSpan, so every
 * page lists the same ages. FlowPages writes an incoming row and then an outgoing row per age. The
 * print variant uses column groups of kAccountColumns accounts, each group on its own PageWriter
 * that carries the page number on; the screen variant uses one group.
 */
#include "reports/AccountFlowReport.h"

#include "engine/ResultsStream.h"
#include "reports/AccountReport.h"
#include "reports/LineFile.h"
#include "reports/PageFields.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace azodiva {

namespace {

using AgeAmounts = std::array<std::vector<float>, kMaxAge + 1>;

/// The kept lines of one file, by account name and whole age, in file order. Lines of other
/// names widen the span of ages but fill no column.
struct Flows {
    // Every wanted name gets an empty entry up front, and readFlows stores only lines whose name
    // is already here; a name listed twice shares one entry.
    explicit Flows(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            byName[name];
    }

    // Amounts are kept one by one per whole age 0..kMaxAge, so several lines for the same account
    // and age all count.
    std::map<std::string, AgeAmounts> byName;

    // Null for an unknown name; age must already lie in 0..kMaxAge, since it is not checked here.
    const std::vector<float>* amounts(const std::string& name, int age) const {
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : &found->second[static_cast<std::size_t>(age)];
    }
    float sum(const std::string& name, int age) const {
        float total = 0;
        if (const auto* list = amounts(name, age))
            for (const float amount : *list)
                total += amount;
        return total;
    }
};

// Starts with first above last, so without any kept line the age loop writes no rows.
struct AgeSpan {
    int first = kMaxAge + 1;
    int last = -1;
};

std::string fileNameText(int, const std::string& fileName) {
    return fileName;
}

void readFlows(LineFile& in, Flows& flows, AgeSpan& ages) {
    std::string line;
    while (in.nextBeforeEnd(line)) {
        const auto fields = splitFields(line);
        if (fields.size() < 3)
            continue;
        const float age = fieldNumber(fields[0]);
        const int whole = wholeAge(age);
        // The negated test also rejects NaN; ages at or below zero and those beyond kMaxAge are
        // dropped.
        if (!(age > 0) || whole > kMaxAge)
            continue;
        const auto account = flows.byName.find(trimField(fields[1]));
        if (account != flows.byName.end())
            account->second[static_cast<std::size_t>(whole)].push_back(fieldNumber(fields[2]));
        // The span widens even when the name matched no account, so such an age still gets rows of
        // zeros.
        ages.first = std::min(ages.first, whole);
        ages.last = std::max(ages.last, whole);
    }
}

/// The account names at the top of "infile.tmp"; nothing when its count is out of range.
std::vector<std::string> readNames(LineFile& in) {
    std::string line;
    if (!in.next(line))
        return {};
    const int count = readIntegerText(line);
    std::vector<std::string> names;
    // A count outside 1..kMaxAccounts yields no names, and the caller then skips reading both
    // files.
    if (count < 1 || count > kMaxAccounts)
        return names;
    // The file may end before the count is reached, which gives fewer names.
    while (static_cast<int>(names.size()) < count && in.nextBeforeEnd(line))
        names.push_back(trimField(line));
    return names;
}

class FlowPages {
public:
    FlowPages(const ReportSources& sources, PageVariant variant,
              const std::vector<std::string>& names)
        : incoming(names), outgoing(names), m_sources(sources), m_variant(variant), m_names(names) {
    }

    Flows incoming;
    Flows outgoing;
    AgeSpan ages;

    int build() {
        const int count = static_cast<int>(m_names.size());
        // At least 1 per group so that first advances even with no names.
        const int perGroup = m_variant == PageVariant::Print ? kAccountColumns : std::max(count, 1);
        int currentPage = 1;
        // The first == 0 test runs one group even when there are no names, giving buildGroup(0,
        // 0), a page with the Age and Total heading alone.
        for (int first = 0; first == 0 || first < count; first += perGroup) {
            if (!buildGroup(first, std::min(first + perGroup, count), currentPage))
                return 0;
            ++currentPage;
        }
        return currentPage - 1;
    }

private:
    bool buildGroup(int first, int end, int& currentPage) {
        // Only the group that reaches the last name gets the Total column.
        const bool last = end == static_cast<int>(m_names.size());
        std::string heading = "Age\t";
        for (int i = first; i < end; ++i)
            heading += m_names[static_cast<std::size_t>(i)] + "\t";
        heading += last ? "Total\n" : "\n";
        PageWriter pages(m_sources.workDir, m_variant, currentPage, m_sources.prompter);
        pages.setHeading(std::move(heading), 4, 4);
        pages.setEndMarker("Dooone\n");
        pages.setFailureText(fileNameText);
        if (!pages.startPage())
            return false;
        const int rowLines = pages.forPrint() ? 1 : 0;
        for (int age = ages.first; age <= ages.last; ++age) {
            // The break is checked once per age, before its pair of rows, never between the -I and
            // -O rows.
            if (!pages.breakIfFull())
                return false;
            pages.writeRow(row(age, "-I", incoming, first, end, last), rowLines);
            pages.writeRow(row(age, "-O", outgoing, first, end, last), rowLines);
        }
        pages.finish();
        return true;
    }

    std::string row(int age, const char* suffix, const Flows& flows, int first, int end,
                    bool last) const {
        // For example, age 65 with "-I" gives " 65.0-I" and a tab.
        std::string text = formatText("%5.1f%s\t", static_cast<double>(age), suffix);
        for (int i = first; i < end; ++i)
            text += formatText("%13.2f\t",
                               printable(flows.sum(m_names[static_cast<std::size_t>(i)], age)));
        if (!last)
            return text + "\n";
        // The total adds every amount of every account of every group, one by one.
        float total = 0;
        // Runs over every name, not just this group's, so the last group's Total covers all
        // accounts; a name listed twice is added twice.
        for (const std::string& name : m_names)
            if (const auto* list = flows.amounts(name, age))
                for (const float amount : *list)
                    total += amount;
        return text + formatText("%13.2f\n", printable(total));
    }

    const ReportSources& m_sources;
    PageVariant m_variant;
    // Refers to the caller's vector, which must outlive this object.
    const std::vector<std::string>& m_names;
};

} // namespace

int buildAccountFlowReport(const ReportSources& sources, PageVariant variant) {
    // Both files are opened before anything is read or written, so a missing one writes no page.
    LineFile in(sources.workDir.file(ResultsStream::kInFile));
    if (!in.isOpen()) {
        sources.prompter.error(std::string(ResultsStream::kInFile), "FILE OPEN ERROR");
        return 0;
    }
    LineFile out(sources.workDir.file(ResultsStream::kOutFile));
    if (!out.isOpen()) {
        sources.prompter.error(std::string(ResultsStream::kOutFile), "FILE OPEN ERROR");
        return 0;
    }
    const std::vector<std::string> names = readNames(in);
    FlowPages pages(sources, variant, names);
    // A file without names gives a page with the heading alone rather than no page at all, so
    // that the viewer never shows an older report's page in its place.
    if (!names.empty()) {
        readFlows(in, pages.incoming, pages.ages);
        readFlows(out, pages.outgoing, pages.ages);
    }
    return pages.build();
}

} // namespace azodiva
