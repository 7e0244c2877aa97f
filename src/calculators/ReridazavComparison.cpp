/*
 * Follows an existing mortgage and its refinancing side by side, month by month, and finds when
 * the refinanced choice catches up. compareReridazav builds one Choice per mortgage and charges
 * both the larger of the two payments each month, so the one that pays less banks the difference
 * in savings. Each Choice keeps its own month counter into its amortization and its own running
 * equity. Each year startYear resets the yearly totals, payMonth fills them, closeYear taxes them
 * and row turns them into a detail row, so these calls must come in that order. The sampled points
 * feed reridazavGraphText, and principalRepaidBefore is a separate helper over the same inputs.
 */
#include "calculators/ReridazavComparison.h"

#include "calculators/FieldValidation.h"
#include "engine/LoanMath.h"
#include "text/FormatText.h"
#include "text/NumberText.h"

#include <algorithm>

namespace azodiva {

namespace {

/// One mortgage as the comparison follows it: its own payment, term and month counter, and the
/// savings and equity of the choice that keeps it.
struct Choice {
    float principal = 0;
    float monthlyRate = 0;
    // The term in months, passed to the amortization as its length.
    int months = 0;
    float payment = 0;
    // Whole age at which this mortgage is paid off; from this age on payMonth charges no payment
    // and closeYear grants no tax saving.
    int endAge = 0;
    // Months of this mortgage amortized so far; the caller advances it after each
    // principalOfMonth.
    int month = 0;
    // Cash set aside for this choice; it may start above zero, with the costs when keeping and
    // with the counted cash out when refinancing.
    float savings = 0;
    float equity = 0;
    // Yearly totals, zeroed by startYear and reported by row.
    float yearPrincipal = 0;
    float yearInterest = 0;
    float yearPaid = 0;
    float yearSavingsInterest = 0;
    float yearTaxSaving = 0;
    float yearTaxOnInterest = 0;

    // The principal of the single month at the counter, from a one-month amortization window; the
    // counter itself is not advanced.
    float principalOfMonth() {
        return amortizeWindow(principal, monthlyRate, months, month, month, 0, 0).principal;
    }

    /// One month at or after the refinancing: the larger payment goes to savings, this
    /// mortgage's payment comes out while it runs, and the savings earn interest.
    void payMonth(int age, float largerPayment, float savingsRate, float principalPaid) {
        // Both choices bank the same larger payment, so once its own payment is subtracted, the
        // choice with the smaller payment saves the difference. After the mortgage has ended, the
        // whole larger payment is saved.
        savings += largerPayment;
        if (age < endAge) {
            // Interest is the payment less its principal, clamped at zero so that no month adds
            // negative interest.
            yearInterest += std::max(payment - principalPaid, 0.0f);
            equity += principalPaid;
            yearPrincipal += principalPaid;
            yearPaid += payment;
            savings -= payment;
        }
        // Interest is earned monthly on the balance left after this month's payments, at the
        // monthly savings rate.
        const float earned = savings * savingsRate;
        savings += earned;
        yearSavingsInterest += earned;
    }

    /// The year's taxes: on the savings interest, and the saving on mortgage interest while the
    /// mortgage runs.
    void closeYear(int age, float taxRate) {
        // Tax on the year's savings interest comes out of savings; mortgage interest saves tax
        // only in years the mortgage still runs.
        yearTaxOnInterest = taxRate * yearSavingsInterest;
        savings -= yearTaxOnInterest;
        yearTaxSaving = age < endAge ? taxRate * yearInterest : 0.0f;
        savings += yearTaxSaving;
    }

    void startYear() {
        yearPrincipal = yearInterest = yearPaid = 0;
        yearSavingsInterest = yearTaxSaving = yearTaxOnInterest = 0;
    }

    // netWorth subtracts offset so that cash out counted as savings does not inflate the
    // refinanced side.
    ReridazavDetailRow row(int age, char choice, float offset, float largerPayment) const {
        // What the smaller payment left over in the year: a larger payment of 1200 against 12000
        // paid gives 14400 - 12000 = 2400. A gap under 1, as for the choice that pays the larger
        // payment, shows as 0.
        const float difference = 12 * largerPayment - yearPaid;
        return {age,
                choice,
                savings + equity - offset,
                savings,
                equity,
                difference < 1 ? 0.0f : difference,
                yearPrincipal,
                yearInterest,
                yearTaxSaving,
                yearSavingsInterest,
                yearTaxOnInterest};
    }
};

} // namespace

// Whole years only: a start age of 30 and a refinancing age of 35 sum the principal of months 0 to
// 59. A refinancing age before the start age sums nothing and gives 0.
float principalRepaidBefore(const ReridazavInputs& in) {
    const float monthlyRate = monthlyRateOf(in.existingRate);
    const int months =
        std::max(0, wholePart(in.reridazavAge) - wholePart(in.mortgageStartAge)) * 12;
    float repaid = 0;
    for (int month = 0; month < months; ++month)
        repaid += amortizeWindow(in.existingAmount, monthlyRate, in.existingYears * 12, month,
                                 month, 0, 0)
                      .principal;
    return repaid;
}

std::vector<std::string> ReridazavDetailRow::cells() const {
    // The age and the choice share the first cell, as " 35 R". The nine amounts follow in
    // declaration order, each 16 wide with two decimals.
    std::vector<std::string> cells{formatText("%3d %c", age, choice)};
    for (float value : {netWorth, savings, equity, paymentDifference, principal, interest,
                        taxSaving, savingsInterest, taxOnInterest})
        cells.push_back(formatText("%16.2f", printable(value)));
    return cells;
}

ReridazavComparison compareReridazav(const ReridazavInputs& in) {
    ReridazavComparison c;
    // Closing costs are added before points, so the points are charged on them too: 100000 with
    // 2000 of costs and 1 point gives 102000, then 103020.
    float amount = in.reridazavdAmount;
    if (in.includeClosingCosts)
        amount += in.refiClosingCosts;
    if (in.includePoints)
        amount = static_cast<float>(amount + in.mortgagePoints * 0.01 * amount);
    c.amount = amount;
    const float savingsRate = monthlyRateOf(in.savingsRate);
    const auto taxRate = static_cast<float>(in.effectiveTaxRate * 0.01);

    const int startAge = wholePart(in.mortgageStartAge);
    const int reridazavAge = wholePart(in.reridazavAge);
    Choice existing{in.existingAmount, monthlyRateOf(in.existingRate), in.existingYears * 12};
    existing.payment = levelPayment(existing.principal, existing.monthlyRate, existing.months);
    existing.endAge = startAge + in.existingYears;
    Choice reridazavd{amount, monthlyRateOf(in.newRate), in.newYears * 12};
    reridazavd.payment = levelPayment(amount, reridazavd.monthlyRate, reridazavd.months);
    reridazavd.endAge = reridazavAge + in.newYears;
    c.existingPayment = existing.payment;
    c.newPayment = reridazavd.payment;
    // Points are taken on the final amount, plus the closing costs, whether or not either was
    // rolled into the principal.
    c.costs = static_cast<float>(in.mortgagePoints * 0.01 * amount + in.refiClosingCosts);
    const float larger = std::max(existing.payment, reridazavd.payment);
    // The graph runs for the new term when the new mortgage outlasts the old one; otherwise it
    // runs from the refinancing age until the old one ends.
    c.monthsShown = reridazavd.endAge > existing.endAge ? in.newYears * 12
                                                        : (existing.endAge - reridazavAge) * 12;

    // Keeping the mortgage avoids the refinancing costs, so that choice starts with them as
    // savings.
    existing.savings = c.costs;
    // Cash out counted as savings is borrowed money: the comparison takes it back out.
    const float offset = in.cashOutAsSavings ? in.cashOut : 0.0f;
    reridazavd.savings = offset;
    // These rows are at the refinancing age. With largerPayment 0 nothing is paid, and the payment
    // difference column is then set to each choice's starting savings.
    c.rows.push_back(existing.row(reridazavAge, 'O', 0, 0));
    c.rows.push_back(reridazavd.row(reridazavAge, 'R', offset, 0));
    for (auto* start : {&c.rows[0], &c.rows[1]})
        start->paymentDifference = start->savings;
    c.points.push_back(
        {0, existing.savings + existing.equity, reridazavd.savings + reridazavd.equity - offset});

    // The years run from the existing mortgage's start until whichever mortgage ends last.
    const int lastAge = std::max(existing.endAge, reridazavd.endAge);
    int sinceReridazav = 0;
    for (int age = startAge; age < lastAge; ++age) {
        existing.startYear();
        reridazavd.startYear();
        for (int m = 0; m < 12; ++m) {
            // The existing mortgage's counter advances every month from its start, even before
            // refinancing, so its amortization is in step when the comparison begins.
            const float existingPrincipal = existing.principalOfMonth();
            ++existing.month;
            // Before the refinancing age neither choice pays or saves anything, and the refinanced
            // mortgage's counter stays at 0.
            if (age < reridazavAge)
                continue;
            existing.payMonth(age, larger, savingsRate, existingPrincipal);
            reridazavd.payMonth(age, larger, savingsRate, reridazavd.principalOfMonth());
            ++reridazavd.month;
            const float keep = existing.savings + existing.equity;
            const float change = reridazavd.savings + reridazavd.equity - offset;
            // Break even is the first month in which the refinanced side is not behind, counted
            // from 0. The negated test also takes a NaN comparison as break even.
            if (c.breakEvenMonth < 0 && !(keep > change))
                c.breakEvenMonth = sinceReridazav;
            ++sinceReridazav;
            // After the point at month 0, a point is sampled every fourth month.
            if (sinceReridazav % 4 == 0)
                c.points.push_back({sinceReridazav, keep, change});
        }
        if (age < reridazavAge)
            continue;
        // Taxes are settled only after all twelve months, and only for years from the refinancing
        // on.
        existing.closeYear(age, taxRate);
        reridazavd.closeYear(age, taxRate);
        // Year-end rows carry the age reached, age + 1.
        c.rows.push_back(existing.row(age + 1, 'O', 0, larger));
        c.rows.push_back(reridazavd.row(age + 1, 'R', offset, larger));
    }
    c.monthsCounted = sinceReridazav;
    return c;
}

std::string reridazavGraphText(const ReridazavComparison& c) {
    // The layout is a header, the length in months and the two series names. Then each point gives
    // two 0.0 lines and a line with its month and both values, and two Done lines close the text.
    std::string text = "1\nDummy\nDummy\nDummy\n";
    text += formatText("%f\n", static_cast<double>(c.monthsShown));
    text += "2\nExisting Mortgage\nReridazavd Mortgage\n";
    for (const ReridazavPoint& point : c.points)
        text += formatText("0.0\n0.0\n%f %f %f\n", static_cast<double>(point.month),
                           printable(point.existing), printable(point.reridazavd));
    text += "Done\nDone\n";
    return text;
}

} // namespace azodiva
