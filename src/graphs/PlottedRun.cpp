/*
 * Turns parsed plot-file contents into what the graph code draws from. It builds a new scenario
 * that holds only the file's account names, account groups and group names, plus result tables
 * holding its years and balances. The saved run can then be drawn the same way as a run just
 * computed. Every count is capped at the size of its fixed table before anything is indexed.
 */
#include "graphs/PlottedRun.h"

#include <algorithm>
#include <cstring>

namespace azodiva {

namespace {

// Copies at most N-1 bytes and always writes the terminator; longer names are cut at N-1 bytes.
template <std::size_t N> void copyName(char (&field)[N], const std::string& name) {
    const std::size_t length = std::min(name.size(), N - 1);
    std::memcpy(field, name.data(), length);
    field[length] = '\0';
}

} // namespace

PlottedRun::PlottedRun(PlotFileContents contents)
    : m_contents(std::move(contents)), m_tables(std::make_unique<ResultTables>()),
      m_scenario(std::make_unique<Scenario>()) {
    // Starts from newScenario's plan and then overwrites only accounts and groups, so nothing from
    // another open plan remains.
    newScenario(*m_scenario);
    // The cap keeps every index inside the fixed account arrays, however many names the contents
    // carry.
    const int accounts = std::min(static_cast<int>(m_contents.accountNames.size()), kMaxAccounts);
    m_scenario->accountTable.accountCount = static_cast<std::int16_t>(accounts);
    m_tables->accountCount = accounts;
    for (int i = 0; i < accounts; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Account& account = m_scenario->accountTable.accounts[i];
        copyName(account.name, m_contents.accountNames[at]);
        // An account with no entry in accountGroups gets -1.
        account.groupIndex = static_cast<std::int16_t>(
            at < m_contents.accountGroups.size() ? m_contents.accountGroups[at] : -1);
        m_tables->setAccountName(i, m_contents.accountNames[at]);
    }
    for (int g = 0; g < kMaxGroups; ++g)
        copyName(m_scenario->groups.groupName[g],
                 m_contents.groupNames[static_cast<std::size_t>(g)]);

    const int years = std::min(static_cast<int>(m_contents.years.size()), kMaxYearRecords);
    m_tables->yearCount = years;
    for (int y = 0; y < years; ++y) {
        const PlottedYear& year = m_contents.years[static_cast<std::size_t>(y)];
        m_tables->years[static_cast<std::size_t>(y)] = year.summary;
        auto& values = m_tables->accountValues[static_cast<std::size_t>(y)];
        // Copies only as many balances as both the year and the account count allow.
        std::copy_n(year.accountValues.begin(),
                    std::min(year.accountValues.size(), static_cast<std::size_t>(accounts)),
                    values.begin());
    }
}

GraphKind PlottedRun::graphKind() const {
    const int kind = m_contents.graphKind;
    // A pie, or a number that is no graph kind, falls back to the net worth graph.
    return isGraphKind(kind) && kind != static_cast<int>(GraphKind::Pie) ? GraphKind(kind)
                                                                         : GraphKind::NetWorth;
}

std::string PlottedRun::planName() const {
    constexpr std::string_view prefix = "File: ";
    std::string_view name = m_contents.information[0];
    if (!name.starts_with(prefix))
        return std::string(name);
    name.remove_prefix(prefix.size());
    // The file's name without its folders, written with either kind of separator.
    const std::size_t folder = name.find_last_of("/\\");
    return std::string(folder == std::string_view::npos ? name : name.substr(folder + 1));
}

} // namespace azodiva
