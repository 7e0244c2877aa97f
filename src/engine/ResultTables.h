#pragma once

#include "model/ScenarioBlocks.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace azodiva {

/// The most years a run records in its tables.
inline constexpr int kMaxYearRecords = 100;
/// Ages run from 0 to 120.
inline constexpr int kMaxAge = 120;
/// Rows of the results list that keep a tag.
inline constexpr int kMaxTaggedRows = 6000;

/// The start of a year: the totals before its events.
struct YearStart {
    float age;
    float investmentTotal;
    float taxFreeTotal;
    float retirementTotal;
    float assetTotal; ///< the Asset accounts' balances alone
    float equityTotal;
    float netWorth;
};

/// The flows of a year, written at its end.
struct YearFlows {
    float totalIncoming;
    float deposits;
    float taxableInterest;
    float nonTaxableInterest;
    float totalOutgoing;
    float withdrawals;
    float taxes;
    float interestPaid;
    float penalties;
    float loansIncoming;
    float equityIncoming;
    float assetSalesIncoming;
    float loanMortgagePayments;
};

/// One year of a run, 20 floats: its start, then its flows.
struct YearSummary : YearStart, YearFlows {};
static_assert(sizeof(YearSummary) == 20 * sizeof(float));

/// The columns of a year summary line, by whole age.
struct AgeColumns {
    std::array<float, kMaxAge + 1> investment{};
    std::array<float, kMaxAge + 1> taxFree{};
    std::array<float, kMaxAge + 1> retirement{};
    std::array<float, kMaxAge + 1> assets{};
    std::array<float, kMaxAge + 1> equity{};
    std::array<float, kMaxAge + 1> liabilities{};
};

/// The in-memory results of the last run, read by the reports and graphs. Every run resets them;
/// the row tags and first lines of age are reset with the results list at a screen run.
struct ResultTables {
    std::array<YearSummary, kMaxYearRecords> years{};
    /// Records in use; a run longer than kMaxYearRecords years keeps its first ones.
    int yearCount = 0;
    /// Each account's balance at the start of each year, by position in the run's order.
    std::array<std::array<float, kMaxAccounts + 1>, kMaxYearRecords> accountValues{};
    AgeColumns ages;
    /// The account names in the run's order.
    std::array<std::array<char, 30>, kMaxAccounts> accountNames{};
    int accountCount = 0;

    void setAccountName(int position, std::string_view name) {
        auto& field = accountNames[static_cast<std::size_t>(position)];
        const std::size_t length = std::min(name.size(), field.size() - 1);
        std::copy_n(name.data(), length, field.data());
        field[length] = '\0';
    }
    std::string_view accountName(int position) const {
        return accountNames[static_cast<std::size_t>(position)].data();
    }

    /// Row of the results list where each whole age begins; -1 for none.
    std::array<int, kMaxAge + 1> firstLineOfAge{};
    /// The tag of each row of the results list.
    std::array<int, kMaxTaggedRows> lineTags{};
    int rowCount = 0;
};

} // namespace azodiva
