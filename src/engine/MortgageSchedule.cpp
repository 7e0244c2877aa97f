/*
 * Builds a mortgage event's yearly schedule and writes it as a tab-separated text file. Valid
 * terms give a first row at the whole start age. Each following year the property value grows by
 * its appreciation rate, the next twelve months of the loan are amortized, and the event's running
 * month index and principal and interest sums advance. Each row is derived from those sums, and
 * the row after the sell or end age closes the table. The event receives the new sums only once
 * the file has been written.
 */
#include "engine/MortgageSchedule.h"

#include "engine/LoanMath.h"
#include "model/FileIo.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <algorithm>

namespace azodiva {

namespace {

bool makesASchedule(const Event& m) {
    // Any NaN among these fails its comparison and rejects the event; a 0 end or sell age means
    // none is set.
    const float start = m.startAge;
    // A rate of 0 is left out too: the level payment of an interest-free loan is undefined.
    return 1 <= start && start <= 120 && (m.endAge == 0 || m.endAge >= start) &&
           (m.sellAge == 0 || m.sellAge >= start) && m.amount - m.downPayment > 0 &&
           0 < m.loanRate && m.loanRate <= 100 && 1 <= m.years && m.years <= 100;
}

bool endsAt(const Event& m, int age) {
    // A 0 age never ends the schedule; e.g. a sell age of 45.5 ends it at age 46.
    return (m.sellAge != 0 && static_cast<float>(age) >= m.sellAge) ||
           (m.endAge != 0 && static_cast<float>(age) >= m.endAge);
}

MortgageScheduleRow makeRow(const Event& m, int age, AmortizationWindow year, float value) {
    MortgageScheduleRow row;
    row.age = age;
    row.principal = year.principal;
    row.interest = year.interest;
    row.totalPrincipal = m.principalPaid;
    row.totalInterest = m.interestPaid;
    row.totalPayment = m.principalPaid + m.interestPaid;
    // E.g. amount 200000, down payment 40000, 10000 principal paid: equity 50000, liability
    // 150000, and a value of 210000 gives inflated equity 60000.
    row.equity = m.downPayment + m.principalPaid;
    row.inflatedEquity = row.equity + value - m.amount;
    row.propertyValue = value;
    row.propertyLiability = std::max(m.amount - row.equity, 0.0f);
    return row;
}

} // namespace

std::array<std::string, 10> MortgageScheduleRow::cells() const {
    auto wide = [](float value) { return formatText("%16.2f", printable(value)); };
    return {formatText("%3d", age),
            formatText("%14.2f", printable(principal)),
            formatText("%14.2f", printable(interest)),
            wide(totalPrincipal),
            wide(totalInterest),
            wide(totalPayment),
            wide(equity),
            wide(inflatedEquity),
            wide(propertyValue),
            wide(propertyLiability)};
}

std::vector<MortgageScheduleRow> mortgageScheduleRows(Event& m, float scenarioStartAge) {
    std::vector<MortgageScheduleRow> rows;
    if (!makesASchedule(m))
        return rows;
    // The sums restart at month 0 because every row's totals accumulate from the loan's first
    // month.
    m.monthIndex = 0;
    m.principalPaid = 0;
    m.interestPaid = 0;
    float value = m.amount;
    const int firstAge = wholePart(m.startAge);
    // The opening row has no yearly amounts and the purchase price as its value.
    rows.push_back(makeRow(m, firstAge, {}, value));

    const int scenarioStart = wholePart(scenarioStartAge);
    const float borrowed = m.amount - m.downPayment;
    const float monthlyRate = monthlyRateOf(m.loanRate);
    // Compares against the fractional end of the term, e.g. start 30.5 over 2 years gives rows for
    // ages 30, 31 and 32.
    for (int age = firstAge; static_cast<float>(age) < m.startAge + m.years; ++age) {
        // The value compounds once a year, in double, before that year's row is made.
        value = static_cast<float>(value + value * m.appreciationRate * 0.01);
        float extra = 0;
        int extraFrom = 0;
        // Mode 1 adds the extra from month 0; mode 2 adds it only from the scenario's start age,
        // from the month count since the loan began (start 30, scenario 35: month 60); any other
        // mode adds none.
        if (m.extraPrincipalMode == 1) {
            extra = m.extraPrincipal;
        } else if (m.extraPrincipalMode == 2 && age >= scenarioStart) {
            extra = m.extraPrincipal;
            extraFrom = std::max(0, (scenarioStart - firstAge) * 12);
        }
        const AmortizationWindow year = amortizeWindow(
            borrowed, monthlyRate, m.years * 12, m.monthIndex, m.monthIndex + 11, extra, extraFrom);
        // The next year resumes twelve months on.
        m.monthIndex = static_cast<std::int16_t>(m.monthIndex + 12);
        m.principalPaid += year.principal;
        m.interestPaid += year.interest;
        rows.push_back(makeRow(m, age + 1, year, value));
        if (endsAt(m, age + 1))
            break;
    }
    return rows;
}

std::string mortgageScheduleText(const std::vector<MortgageScheduleRow>& rows) {
    std::string text;
    for (std::string_view title : kMortgageScheduleTitles) {
        text += title;
        text += '\t';
    }
    text += '\n';
    for (const MortgageScheduleRow& row : rows) {
        for (const std::string& cell : row.cells()) {
            text += cell;
            text += '\t';
        }
        text += '\n';
    }
    // A fixed closing line follows the last row.
    text += "Dooone\n";
    return text;
}

MortgageSchedule buildMortgageSchedule(Event& mortgage, float scenarioStartAge,
                                       const WorkingDirectory& workDir) {
    // A copy takes the running changes, so a failed write leaves the event's month index and sums
    // as they were.
    Event working = mortgage;
    MortgageSchedule schedule;
    std::vector<MortgageScheduleRow> rows = mortgageScheduleRows(working, scenarioStartAge);
    // On failure the schedule carries only the error and no rows.
    if (!replaceFile(workDir.file(kMortgageScheduleFile), mortgageScheduleText(rows),
                     LinkTarget::Replace)) {
        schedule.error =
            FieldError{"Cannot open temporary print file - psched.tmp", "FILE OPEN ERROR"};
        return schedule;
    }
    mortgage.monthIndex = working.monthIndex;
    mortgage.principalPaid = working.principalPaid;
    mortgage.interestPaid = working.interestPaid;
    schedule.rows = std::move(rows);
    return schedule;
}

} // namespace azodiva
