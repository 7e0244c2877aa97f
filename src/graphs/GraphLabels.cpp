/*
 * Formats money and age labels for the graphs and builds the overview's text summary. Money text
 * comes from formatMoney or money, with the last three characters dropped when they are a decimal
 * point and two digits. The summary picks one of three figure tables by the quadrant pointed at
 * and reads each figure from the chosen year through a member pointer.
 */
#include "graphs/GraphLabels.h"

#include "text/FormatText.h"
#include "text/MoneyText.h"
#include "text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace azodiva {

namespace {

std::string withoutCents(std::string text) {
    // Only a '.' third from the end counts as cents: "$1,234.56" becomes "$1,234", and text
    // without such a point is returned unchanged.
    if (text.size() >= 3 && text[text.size() - 3] == '.')
        text.resize(text.size() - 3);
    return text;
}

// A summary label and the YearSummary field read for it; the last entry of each table is the
// total.
struct Figure {
    const char* label;
    float YearSummary::*field;
};

constexpr Figure kIncoming[] = {
    {"Deposits", &YearSummary::deposits},
    {"Taxable Income", &YearSummary::taxableInterest},
    {"Non-Taxable Income", &YearSummary::nonTaxableInterest},
    {"Loans", &YearSummary::loansIncoming},
    {"Income From Assets", &YearSummary::assetSalesIncoming},
    {"Income From Equity", &YearSummary::equityIncoming},
    {"Total Incoming", &YearSummary::totalIncoming},
};
constexpr Figure kOutgoing[] = {
    {"Withdrawals", &YearSummary::withdrawals},    {"Interest Paid", &YearSummary::interestPaid},
    {"Other", &YearSummary::loanMortgagePayments}, {"Taxes", &YearSummary::taxes},
    {"Penalties", &YearSummary::penalties},        {"Total Outgoing", &YearSummary::totalOutgoing},
};
constexpr Figure kNetWorth[] = {
    {"Investment Savings", &YearSummary::investmentTotal},
    {"Tax Free Savings", &YearSummary::taxFreeTotal},
    {"Retirement Savings", &YearSummary::retirementTotal},
    {"Assets", &YearSummary::assetTotal},
    {"Equity", &YearSummary::equityTotal},
    {"Net Worth", &YearSummary::netWorth},
};

} // namespace

std::string axisLabelText(double value) {
    const std::string magnitude = withoutCents(formatMoney(formatText("%13.2f", std::fabs(value))));
    return value < 0 && magnitude != "$0" ? "-" + magnitude : magnitude;
}

std::string wholeMoneyText(float amount) {
    return withoutCents(money(amount));
}

std::string ageLabelText(float age) {
    // wholeAge decides the rounding, and the number is written in full, without padding.
    return std::to_string(wholeAge(age));
}

OverviewSummary overviewSummary(const ResultTables& tables, GraphKind pointed, int tableYear) {
    OverviewSummary summary;
    const int recorded = std::clamp(tables.yearCount, 0, kMaxYearRecords);
    // With no years recorded there is nothing to read, so the summary stays empty: no age line,
    // heading or figures.
    if (recorded == 0)
        return summary;
    // A tableYear out of range is clamped to the first or last recorded year rather than rejected.
    const YearSummary& year =
        tables.years[static_cast<std::size_t>(std::clamp(tableYear, 0, recorded - 1))];
    // The end net worth always comes from the last recorded year, whatever year is chosen.
    const YearSummary& last = tables.years[static_cast<std::size_t>(recorded - 1)];
    summary.ageLine = "Age " + ageLabelText(year.age);
    auto take = [&](const char* heading, const auto& figures) {
        summary.heading = heading;
        for (const Figure& figure : figures)
            summary.figures.push_back({figure.label, year.*figure.field});
    };
    // Any kind other than Incoming or Outgoing, the pie and the account graph included, shows the
    // net worth figures.
    if (pointed == GraphKind::Incoming)
        take("Incoming", kIncoming);
    else if (pointed == GraphKind::Outgoing)
        take("Outgoing", kOutgoing);
    else
        take("Net Worth", kNetWorth);
    summary.endNetWorth = {"Age " + ageLabelText(last.age) + " Net Worth", last.netWorth};
    return summary;
}

} // namespace azodiva
