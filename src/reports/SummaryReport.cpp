/*
 * Builds the three year-summary reports. The heading is picked by kind, and writeYearPages is
 * given a row callback that formats one year's summary through summaryRow. Each row is
 * tab-separated, with the age as "%5.1f" and amounts as "%13.2f", in the column order of its
 * heading.
 */
#include "reports/SummaryReport.h"

#include "reports/YearPages.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

namespace azodiva {

namespace {

// Indexed by SummaryKind minus one: Net Worth, Incoming, Outgoing. Each heading's columns match
// the fields summaryRow prints for that kind.
constexpr const char* kHeadings[] = {
    " Age\tNet Worth\tInvestment Accounts\tTax-Free Accounts\tRetirement Accounts\tAsset "
    "Accounts\tEquity Accounts\tLiabilities\n",
    " Age\tTotal Incoming\tDeposits\tInterest From Taxable\tInterest From Non "
    "Taxable\tLoans\tAssets\tEquity\n",
    " Age\t Total Outgoing\tWithdrawals\tInterest\tLoan/Mortgage\tTaxes\tPenalties\n",
};

// Liabilities are kept per whole age, not per year, so age 65.7 reads entry 65. A negative age or
// one above kMaxAge, including one pinned by wholeAge, gives 0 rather than reading outside the
// table.
float liabilitiesAt(const AgeColumns& ages, float age) {
    const int whole = wholeAge(age);
    if (whole < 0 || whole > kMaxAge)
        return 0;
    return ages.liabilities[static_cast<std::size_t>(whole)];
}

std::string summaryRow(const ReportSources& sources, SummaryKind kind, const YearSummary& y) {
    switch (kind) {
    case SummaryKind::NetWorth:
        return formatText("%5.1f\t%13.2f\t%13.2f\t%13.2f\t%13.2f\t%13.2f\t%13.2f\t%13.2f\n",
                          printable(y.age), printable(y.netWorth), printable(y.investmentTotal),
                          printable(y.taxFreeTotal), printable(y.retirementTotal),
                          printable(y.assetTotal), printable(y.equityTotal),
                          printable(liabilitiesAt(sources.tables.ages, y.age)));
    case SummaryKind::Incoming:
        return formatText("%5.1f\t%13.2f\t%13.2f\t%13.2f\t%13.2f\t%13.2f\t%13.2f\t%13.2f\n",
                          printable(y.age), printable(y.totalIncoming), printable(y.deposits),
                          printable(y.taxableInterest), printable(y.nonTaxableInterest),
                          printable(y.loansIncoming), printable(y.assetSalesIncoming),
                          printable(y.equityIncoming));
    // Outgoing, and any value outside the enum, falls through to the seven-column row below.
    case SummaryKind::Outgoing:
        break;
    }
    return formatText("%5.1f\t%13.2f\t%13.2f\t%13.2f\t%13.2f\t%13.2f\t%13.2f\n", printable(y.age),
                      printable(y.totalOutgoing), printable(y.withdrawals),
                      printable(y.interestPaid), printable(y.loanMortgagePayments),
                      printable(y.taxes), printable(y.penalties));
}

} // namespace

int buildSummaryReport(const ReportSources& sources, SummaryKind kind, PageVariant variant) {
    int currentPage = 1;
    // The heading counter starts at 8 for Net Worth and at 7 for the other two kinds.
    const int top = kind == SummaryKind::NetWorth ? 8 : 7;
    // The kind must be 1 to 3, since it selects the heading with no bounds check.
    const int pages = writeYearPages(
        sources, variant, currentPage, kHeadings[static_cast<int>(kind) - 1], top, [&](int year) {
            return summaryRow(sources, kind, sources.tables.years[static_cast<std::size_t>(year)]);
        });
    // A run without years leaves the heading alone on its page, and nothing to print.
    return sources.yearCount() == 0 ? 0 : pages;
}

} // namespace azodiva
