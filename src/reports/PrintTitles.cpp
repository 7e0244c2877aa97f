/*
 * Builds the three title lines of a printout. Each report title marked in use is taken as it
 * stands; otherwise the line falls back to the file name, the print's date or its time. One set is
 * made for the title page and one for page headers.
 */
#include "reports/PrintTitles.h"

#include "model/FixedText.h"
#include "text/FormatText.h"

#include <algorithm>

namespace azodiva {

namespace {

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

std::string dateText(const LocalDateTime& now) {
    // The month is clamped so that any value still indexes the table. The year keeps only its last
    // two digits, so 26 and 2026 both print as 2026.
    const int month = std::clamp(now.month, 1, 12);
    return formatText("%s %d, %d", kMonths[static_cast<std::size_t>(month - 1)], now.day,
                      2000 + now.year % 100);
}

std::string timeText(const LocalDateTime& now) {
    // Hour 0 prints as 12 AM and hour 13 as 1 PM; the text ends with a blank.
    const int hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    return formatText("%d:%02d:%02d %s ", hour, now.minute, now.second,
                      now.hour < 12 ? "AM" : "PM");
}

} // namespace

PrintTitles printTitles(const ReportTitles& titles, std::string_view fileName,
                        const LocalDateTime& now) {
    const auto inUse = [&](int i) { return titles.useTitle[i] == 1; };
    const auto title = [&](int i) { return std::string(fieldText(titles.title[i])); };
    const std::string file(fileName);
    PrintTitles lines;
    lines.titlePage = {inUse(0) ? title(0) : "File: " + file, inUse(1) ? title(1) : dateText(now),
                       inUse(2) ? title(2) : timeText(now)};
    // Each header line gets a leading blank, except the standard time line, whose text already
    // ends with a blank and is used as it stands.
    lines.pageHeader = {
        inUse(0) ? " " + title(0) : " File: " + file,
        inUse(1) ? formatText(" %20s", title(1).c_str()) : " " + dateText(now),
        inUse(2) ? " " + title(2) : timeText(now),
    };
    return lines;
}

} // namespace azodiva
