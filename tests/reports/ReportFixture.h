#pragma once

#include "engine/ResultTables.h"
#include "model/FixedText.h"
#include "model/Scenario.h"
#include "platform/ScriptedPrompter.h"
#include "reports/PageFields.h"
#include "reports/ReportSources.h"
#include "support/TempDir.h"

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace azodiva::test {

/// Hand-made results of a run: the tables a run would leave, a Scenario with the same accounts,
/// a working folder for line and page files, and a prompter that records the messages.
class ReportFixture {
public:
    ReportFixture()
        : m_scenario(std::make_unique<Scenario>()), m_tables(std::make_unique<ResultTables>()) {
        newScenario(*m_scenario);
    }

    ReportSources sources() {
        return {*m_tables, *m_scenario, WorkingDirectory(dir.path()), prompter};
    }
    Scenario& scenario() { return *m_scenario; }
    ResultTables& tables() { return *m_tables; }

    /// `count` years from `firstAge`; every amount of year i is a multiple of i + 1.
    void addYears(int firstAge, int count) {
        ResultTables& t = *m_tables;
        for (int i = 0; i < count; ++i) {
            YearSummary& y = t.years[static_cast<std::size_t>(i)];
            const auto n = static_cast<float>(i + 1);
            y = YearSummary{};
            y.age = static_cast<float>(firstAge + i);
            y.netWorth = 1000 * n;
            y.investmentTotal = 100 * n;
            y.totalIncoming = 50 * n;
            y.totalOutgoing = 20 * n;
            y.taxes = 5 * n;
            t.ages.liabilities[static_cast<std::size_t>(firstAge + i)] = 7 * n;
            for (int a = 0; a < t.accountCount; ++a)
                t.accountValues[static_cast<std::size_t>(i)][static_cast<std::size_t>(a)] =
                    n * static_cast<float>(a + 1);
        }
        t.yearCount = count;
    }

    /// An account of the Scenario and of the tables' names, with the value `a + 1` times the
    /// year's factor (set by addYears, so add accounts first).
    void addAccount(std::string_view name, AccountType type = InvestmentSavings, int group = 0) {
        Scenario& s = *m_scenario;
        const int position = s.accountCount();
        Account& account = s.accountTable.accounts[position];
        setFieldText(account.name, name);
        account.accountType = type;
        account.groupIndex = static_cast<std::int16_t>(group);
        assignAccountId(s, position);
        m_tables->setAccountName(position, name);
        m_tables->accountCount = position + 1;
    }

    void nameGroup(int group, std::string_view name) {
        setFieldText(m_scenario->groups.groupName[group], name);
    }

    std::vector<std::string> lines(std::string_view file) const {
        std::vector<std::string> result;
        std::istringstream in(dir.read(file));
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }

    /// Lines of a page file that are rows: those that begin with an age.
    int rowCount(std::string_view file) const {
        int rows = 0;
        for (const std::string& line : lines(file))
            rows += isDataLine(line) ? 1 : 0;
        return rows;
    }

    TempDir dir;
    ScriptedPrompter prompter;

private:
    std::unique_ptr<Scenario> m_scenario;
    std::unique_ptr<ResultTables> m_tables;
};

} // namespace azodiva::test
