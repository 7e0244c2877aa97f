/*
 * Exposes a run's year summaries, account values and group sums as numbered series for each graph
 * kind. The constructor clamps the state's window of years to the recorded years, and each
 * accessor checks its series and year and returns 0 or an empty name outside them. Summary kinds
 * read a YearSummary field through a member pointer from a fixed table. Accounts read the current
 * folder's slice of the account values. Groups go through groupValue for the groups that
 * shownGroups picked at construction.
 */
#include "graphs/GraphData.h"

#include "engine/GroupSums.h"
#include "graphs/AccountFolders.h"
#include "model/FixedText.h"

#include <algorithm>
#include <array>
#include <span>

namespace azodiva {

namespace {

// A legend name and the YearSummary field that holds its value, read as year.*field.
struct Series {
    const char* name;
    float YearSummary::*field;
};

constexpr std::array<Series, 6> kNetWorthSeries{{
    {"Net Worth", &YearSummary::netWorth},
    {"Investment Accounts", &YearSummary::investmentTotal},
    {"Tax-free Accounts", &YearSummary::taxFreeTotal},
    {"Retirement Accounts", &YearSummary::retirementTotal},
    {"Asset Accounts", &YearSummary::assetTotal},
    {"Equity", &YearSummary::equityTotal},
}};
constexpr std::array<Series, 2> kIncomingOutgoingSeries{{
    {"Incoming", &YearSummary::totalIncoming},
    {"Outgoing", &YearSummary::totalOutgoing},
}};
constexpr std::array<Series, 7> kIncomingSeries{{
    {"Total Incoming", &YearSummary::totalIncoming},
    {"Deposits", &YearSummary::deposits},
    {"Taxable Income", &YearSummary::taxableInterest},
    {"Non Taxable Income", &YearSummary::nonTaxableInterest},
    {"Loans", &YearSummary::loansIncoming},
    {"Assets", &YearSummary::assetSalesIncoming},
    {"Equity", &YearSummary::equityIncoming},
}};
constexpr std::array<Series, 6> kOutgoingSeries{{
    {"Total Outgoing", &YearSummary::totalOutgoing},
    {"Withdrawals", &YearSummary::withdrawals},
    {"Interest Paid", &YearSummary::interestPaid},
    {"Other/Loan/Mortgage", &YearSummary::loanMortgagePayments},
    {"Taxes Paid", &YearSummary::taxes},
    {"Penalties Paid", &YearSummary::penalties},
}};

/// The series of the kinds drawn from the year summaries; empty for the others.
std::span<const Series> summarySeries(GraphKind kind) {
    // Pie falls to the empty span, so seriesCount gives it no series; Accounts and Groups are
    // handled by the callers before this is reached.
    switch (kind) {
    case GraphKind::NetWorth:
        return kNetWorthSeries;
    case GraphKind::IncomingOutgoing:
        return kIncomingOutgoingSeries;
    case GraphKind::Incoming:
        return kIncomingSeries;
    case GraphKind::Outgoing:
        return kOutgoingSeries;
    default:
        return {};
    }
}

} // namespace

// The tables, Scenario and state are held by reference and must outlive this object; m_groups is
// worked out only here, when the object is made.
GraphData::GraphData(const ResultTables& tables, const Scenario& scenario, const GraphState& state)
    : m_tables(tables), m_scenario(scenario), m_state(state), m_groups(shownGroups(scenario)) {
    // Example: with 30 recorded years, firstYear 25 and yearCount 10 give m_first 25 and m_count
    // 5, while firstYear 40 gives m_first 30 and m_count 0.
    const int recorded = std::clamp(tables.yearCount, 0, kMaxYearRecords);
    m_first = std::clamp(state.firstYear, 0, recorded);
    m_count = std::clamp(state.yearCount, 0, recorded - m_first);
}

float GraphData::ageOf(int year) const {
    if (year < 0 || year >= m_count)
        return 0;
    return m_tables.years[static_cast<std::size_t>(m_first + year)].age;
}

int GraphData::firstAccount() const {
    // Folder 2 starts at account position 20; a folder past the last allowed one is clamped to the
    // last.
    return std::clamp(m_state.accountFolder, 0, kMaxAccountFolders - 1) * kAccountsPerFolder;
}

int GraphData::folderAccountCount() const {
    const int accounts = std::clamp(m_tables.accountCount, 0, kMaxAccounts);
    // With 23 accounts, folder 2 shows 3 accounts and folder 3 shows 0 (23 - 30 clamps to 0).
    return std::clamp(accounts - firstAccount(), 0, kAccountsPerFolder);
}

int GraphData::seriesCount(GraphKind kind) const {
    if (kind == GraphKind::Accounts)
        return folderAccountCount();
    if (kind == GraphKind::Groups)
        return static_cast<int>(m_groups.size());
    return static_cast<int>(summarySeries(kind).size());
}

std::string GraphData::seriesName(GraphKind kind, int series) const {
    // Checking against seriesCount rejects positions past the folder's accounts or past the shown
    // groups.
    if (series < 0 || series >= seriesCount(kind))
        return {};
    if (kind == GraphKind::Accounts)
        return std::string(m_tables.accountName(firstAccount() + series));
    if (kind == GraphKind::Groups)
        return std::string(
            fieldText(m_scenario.groups.groupName[m_groups[static_cast<std::size_t>(series)]]));
    return summarySeries(kind)[static_cast<std::size_t>(series)].name;
}

float GraphData::seriesValue(GraphKind kind, int series, int year) const {
    if (year < 0 || year >= m_count)
        return 0;
    // Converts the window year to a table year; valueInTableYear checks it again against the
    // recorded years.
    return valueInTableYear(kind, series, m_first + year);
}

float GraphData::groupYearValue(int year, int groupColumn) const {
    return seriesValue(GraphKind::Groups, groupColumn, year);
}

float GraphData::valueInTableYear(GraphKind kind, int series, int tableYear) const {
    // The year is checked against all recorded years, not the window, so the pie can read any
    // selected year.
    if (series < 0 || series >= seriesCount(kind) || tableYear < 0 ||
        tableYear >= std::clamp(m_tables.yearCount, 0, kMaxYearRecords))
        return 0;
    const auto year = static_cast<std::size_t>(tableYear);
    if (kind == GraphKind::Accounts)
        return m_tables.accountValues[year][static_cast<std::size_t>(firstAccount() + series)];
    if (kind == GraphKind::Groups)
        return groupValue(m_tables, m_scenario, tableYear,
                          m_groups[static_cast<std::size_t>(series)]);
    // Applies the member pointer of the kind's series to that year's summary.
    return m_tables.years[year].*summarySeries(kind)[static_cast<std::size_t>(series)].field;
}

} // namespace azodiva
