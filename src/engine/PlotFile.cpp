/*
 * Writes the plot file in the order a run calls it: the header with the graph kind and the file,
 * date and time lines, then the year count and the account names. Each year follows with every
 * account's balance and a half line from writeYearValues that writeYearTotals completes. The
 * trailer of group names, account groups and "Done" comes last. The header, name and trailer
 * writers return early on a closed file; the per-year writers print without that check, and
 * ResultsStream tests isOpen before it calls writeYearTotals.
 */
#include "engine/PlotFile.h"

#include "model/FixedText.h"
#include "text/FormatText.h"

#include <string>

namespace azodiva {

namespace {

// The precision argument bounds the output to the view's length, since a string_view need not end
// in a null character.
void printName(TextFile& file, std::string_view name) {
    file.print("%.*s\n", static_cast<int>(name.size()), name.data());
}

} // namespace

std::string plotDateText(const LocalDateTime& now) {
    static constexpr const char* kMonths[12] = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};
    // A month outside 1 to 12 prints as nothing, giving text such as " 5, 2024".
    const char* month = now.month >= 1 && now.month <= 12 ? kMonths[now.month - 1] : "";
    // Only the last two digits of the year are kept: a year of 24 and a year of 2024 both print as
    // 2024.
    return formatText("%s %d, %d", month, now.day, 2000 + now.year % 100);
}

std::string plotTimeText(const LocalDateTime& now) {
    // Maps the 24-hour clock to 12 hours: hour 0 prints as 12 AM, hour 12 as 12 PM and hour 15 as
    // 3 PM.
    const int hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    return formatText("%d:%02d:%02d %s ", hour, now.minute, now.second,
                      now.hour < 12 ? "AM" : "PM");
}

void PlotFile::writeHeader(int graphKind, const Scenario& scenario,
                           std::string_view scenarioFileName, const LocalDateTime& now) {
    if (!isOpen())
        return;
    const ReportTitles& titles = scenario.titles;
    // A title whose use flag is 1 replaces the whole line, label included; any other flag value
    // prints the label followed by the generated text.
    auto line = [&](int title, std::string_view label, const std::string& text) {
        if (titles.useTitle[title] == 1)
            printName(m_file, fieldText(titles.title[title]));
        else
            printName(m_file, std::string(label) + text);
    };
    m_file.print("%d\n", graphKind);
    line(0, "File: ", std::string(scenarioFileName));
    line(1, "Date: ", plotDateText(now));
    line(2, "Time: ", plotTimeText(now));
}

void PlotFile::writeYearCount(float years) {
    m_file.print("%.2f\n", years);
}

void PlotFile::writeAccountNames(const Scenario& scenario) {
    if (!isOpen())
        return;
    m_file.print("%d\n", scenario.accountCount());
    for (int i = 0; i < scenario.accountCount(); ++i)
        printName(m_file, fieldText(scenario.accountTable.accounts[i].name));
}

void PlotFile::writeAccountValue(float amount) {
    m_file.print("%.2f\n", amount);
}

void PlotFile::writeYearValues(float age, float investment, float taxFree, float retirement,
                               float assets, float equity, float netWorth) {
    m_file.print("%.1f %.2f %.2f %.2f %.2f %.2f %.2f ", age, investment, taxFree, retirement,
                 assets, equity, netWorth);
}

void PlotFile::writeYearTotals(const YearFlows& t) {
    m_file.print("%.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n",
                 t.totalIncoming, t.deposits, t.taxableInterest, t.nonTaxableInterest,
                 t.totalOutgoing, t.withdrawals, t.taxes, t.interestPaid, t.penalties,
                 t.loansIncoming, t.equityIncoming, t.assetSalesIncoming, t.loanMortgagePayments);
}

void PlotFile::writeTrailer(const Scenario& scenario) {
    if (!isOpen())
        return;
    for (const auto& name : scenario.groups.groupName)
        printName(m_file, fieldText(name));
    // One group index per line, in the same account order as writeAccountNames, so the plotting
    // side can pair each index with its name.
    for (int i = 0; i < scenario.accountCount(); ++i)
        m_file.print("%d\n", scenario.accountTable.accounts[i].groupIndex);
    m_file.write("Done\n");
}

} // namespace azodiva
