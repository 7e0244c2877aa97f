/*
 * Builds the events reports from the totals file. eventColumnNames collects the distinct event
 * names of one direction, and buildEventsReport then hands them to buildEventsReportColumns,
 * either all at once for the screen or in groups of seven for print. Each group reads the totals
 * file again and writes one row per age, holding that age's amount for each named event.
 */
#include "reports/EventsReport.h"

#include "reports/EventTotalsFile.h"
#include "reports/LineFile.h"
#include "reports/PageFields.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <algorithm>

namespace azodiva {

namespace {

std::string eventsPageFailure(int, const std::string&) {
    return "Cannot open spage";
}

void reportMissingLineFile(Prompter& prompter) {
    // The events files share one message, whichever of them is missing.
    prompter.error("Cannot open bigfile.tmp", "FILE OPEN ERROR");
}

struct EventName {
    std::string name;
    EventDirection direction;
};

} // namespace

std::optional<std::vector<std::string>> eventColumnNames(const ReportSources& sources,
                                                         EventDirection direction) {
    LineFile in(sources.workDir.file(kEventTotalsFile));
    if (!in.isOpen()) {
        reportMissingLineFile(sources.prompter);
        return std::nullopt;
    }
    std::vector<EventName> names;
    std::string line;
    // Collecting stops at kMaxEventNames names, counting both directions together.
    while (in.nextBeforeEnd(line) && names.size() < kMaxEventNames) {
        const auto fields = splitFields(line);
        if (fields.size() < 4 || fieldNumber(fields[3]) <= 0)
            continue;
        const std::string& code = fields[2];
        // A code counts as incoming when it contains a 2 anywhere, and as outgoing when it
        // contains a 6 and no 2.
        const bool incoming = code.find('2') != std::string::npos;
        if (!incoming && code.find('6') == std::string::npos)
            continue;
        // A name is kept only at its first qualifying line, along with the direction found there.
        const bool known = std::any_of(names.begin(), names.end(),
                                       [&](const EventName& e) { return e.name == fields[1]; });
        if (!known)
            names.push_back(
                {fields[1], incoming ? EventDirection::Incoming : EventDirection::Outgoing});
    }
    std::vector<std::string> columns;
    for (const EventName& e : names)
        if (e.direction == direction)
            columns.push_back(e.name);
    return columns;
}

int buildEventsReport(const ReportSources& sources, EventDirection direction, PageVariant variant) {
    if (!buildEventTotalsFile(sources.workDir, sources.prompter))
        return 0;
    const auto names = eventColumnNames(sources, direction);
    if (!names)
        return 0;
    const int count = static_cast<int>(names->size());
    int currentPage = 1;
    // The screen variant puts every name in one group and returns 1 on success.
    if (variant == PageVariant::Screen)
        return buildEventsReportColumns(sources, 0, count, *names, variant, currentPage) == 0 ? 0
                                                                                              : 1;
    // For 16 names the groups are 0 to 7, 7 to 14 and 14 to 16, and each group starts on the next
    // page number.
    for (int first = 0; first < count; first += kEventColumns) {
        const int end = std::min(first + kEventColumns, count);
        if (buildEventsReportColumns(sources, first, end, *names, variant, currentPage) == 0)
            return 0;
        ++currentPage;
    }
    // With no names the loop does not run and 0 comes back, the same value as a failure.
    return currentPage - 1;
}

int buildEventsReportColumns(const ReportSources& sources, int first, int end,
                             const std::vector<std::string>& names, PageVariant variant,
                             int& currentPage) {
    first = std::max(first, 0);
    end = std::min(end, static_cast<int>(names.size()));
    LineFile in(sources.workDir.file(kEventTotalsFile));
    if (!in.isOpen()) {
        reportMissingLineFile(sources.prompter);
        return 0;
    }
    std::string heading = "Age\t";
    for (int i = first; i < end; ++i)
        heading += formatText("%15s\t", names[static_cast<std::size_t>(i)].c_str());
    heading += "\n";
    PageWriter pages(sources.workDir, variant, currentPage, sources.prompter);
    pages.setHeading(std::move(heading), 4, 7);
    pages.setEndMarker("Dooooone\n");
    pages.setFailureText(eventsPageFailure);
    if (!pages.startPage())
        return 0;

    // Rows start at the scenario's start age; if the file's first age differs, a row of zeros for
    // the start age is written first.
    auto currentAge = static_cast<float>(wholeAge(sources.scenario.initial.startAge));
    const std::vector<std::string> noAmounts(static_cast<std::size_t>(std::max(end - first, 0)),
                                             "0.00");
    std::vector<std::string> cells = noAmounts;
    std::string line;
    // The end marker of "tmpfile.tmp" is no "Dooone" line: it reads as a line of age 0 and so
    // ends the last age's row.
    while (in.nextBeforeEnd(line)) {
        if (!pages.breakIfFull())
            return 0;
        const auto fields = splitFields(line);
        const float age = fields.empty() ? 0.0f : fieldNumber(fields[0]);
        // A row is written only when the age changes, so the row for one age goes out when the
        // first line of the next age arrives.
        if (age != currentAge) {
            std::string row = formatText("%5.1f\t", printable(currentAge));
            for (const std::string& cell : cells)
                row += cell + "\t";
            pages.writeRow(row + "\n");
            currentAge = age;
            cells = noAmounts;
        }
        // The length check comes after the age check, so short lines still close the row before
        // them.
        if (fields.size() < 4)
            continue;
        // Names and fields both carry the trailing blank from splitFields, so they compare equal.
        for (int i = first; i < end; ++i)
            if (names[static_cast<std::size_t>(i)] == fields[1])
                cells[static_cast<std::size_t>(i - first)] = fields[3];
    }
    pages.finish("\nDooooone\n");
    return currentPage;
}

} // namespace azodiva
