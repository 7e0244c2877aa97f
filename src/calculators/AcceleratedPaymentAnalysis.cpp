/*
 * Compares a level-payment mortgage with the same mortgage plus an additional monthly payment once
 * yearsLeft years remain, and values investing that additional payment instead. calculate checks
 * the fields in two groups, remembering the mortgage inputs in m_inputs and keeping the
 * comparison's rates in locals. runSchedules then walks both balances month by month to give the
 * payment, both interest totals and the payoff month. investedWorth compounds the additional
 * payment over the whole years of that payoff month, and every result is turned into text for the
 * dialog.
 */
#include "calculators/AcceleratedPaymentAnalysis.h"

#include "engine/LoanMath.h"
#include "text/FormatText.h"
#include "text/MoneyText.h"
#include "text/NumberText.h"

namespace azodiva {

namespace {

struct Schedules {
    float payment = 0;
    float existingInterest = 0;
    float acceleratedInterest = 0;
    int payoffMonth = 0; ///< the last month in which the accelerated balance was paid down
};

/// Both schedules month by month: the existing one, and the accelerated one that adds the
/// additional payment from the month when `yearsLeft` remain.
Schedules runSchedules(float amount, int years, int yearsLeft, float monthlyRate,
                       float additional) {
    // Both balances start at the full amount and share one level payment; g and h are this month's
    // interest on each balance before it is paid.
    Schedules s;
    const int months = years * 12;
    s.payment = levelPayment(amount, monthlyRate, months);
    float existing = amount;
    float accelerated = amount;
    float paid = 0;
    for (int i = 1; i <= months; ++i) {
        const float g = monthlyRate * existing;
        const float h = monthlyRate * accelerated;
        if (existing != 0) {
            const float existingPrincipal = s.payment - g;
            // The additional payment starts after the first years minus yearsLeft years: with 30
            // years and 10 left, from month 241. Before that, the accelerated balance is paid
            // exactly like the existing one.
            if (i > (years - yearsLeft) * 12) {
                // paid is the principal part: the payment plus the additional payment, less this
                // month's interest.
                paid = s.payment + additional - h;
                if (paid > accelerated) {
                    // The month whose payment clears the balance is a month paid down as well.
                    if (accelerated > 0)
                        s.payoffMonth = i;
                    paid = accelerated;
                    accelerated = 0;
                }
            } else {
                paid = s.payment - h;
            }
            if (existing > 0)
                existing -= existingPrincipal;
        }
        // While the accelerated balance remains, the principal is taken off and payoffMonth
        // follows the latest month paid down. A balance cleared in the branch above skips this
        // block, which is why that branch records the month itself.
        if (accelerated != 0) {
            if (accelerated >= 0) {
                accelerated -= paid;
                s.payoffMonth = i;
            }
            if (existing < 0)
                existing = 0;
            // An overshoot leaves paid equal to what was owed and the balance at zero.
            if (accelerated < 0) {
                paid += accelerated;
                accelerated = 0;
            }
        } else {
            paid = 0;
        }
        // Interest is summed over every month of the term; once a balance is zero, its term adds
        // nothing.
        s.existingInterest += g;
        s.acceleratedInterest += h;
    }
    return s;
}

/// The additional payment invested instead, year by year, after tax and inflation.
float investedWorth(float additional, int years, float investmentRate, float taxRate,
                    float inflationRate) {
    // Starts from one year of payments. Each year the yield is taxed, the rest shrinks by
    // inflation, and the yield and another year's payments are added. With 100 a month, a 5 %
    // yield and no tax or inflation, one year gives 1200 + 60 + 1200 = 2460, and zero years
    // returns 1200.
    float value = 12 * additional;
    for (int year = 0; year < years; ++year) {
        const auto yield = static_cast<float>(investmentRate * 0.01 * value);
        value = static_cast<float>(value - yield * taxRate * 0.01);
        value = static_cast<float>(value - value * inflationRate * 0.01);
        value = yield + value + 12 * additional;
    }
    return value;
}

std::string amountText(float value) {
    return formatText("%-13.2f", printable(value));
}

} // namespace

// The texts follow the member order of AcceleratedFields, so the investment rate's 5 sits between
// the additional payment and the scenario's tax rate.
AcceleratedFields AcceleratedPaymentAnalysis::shownFields(float scenarioTaxRate,
                                                          float scenarioInflationRate) const {
    return {amountText(m_inputs.amount),           formatText("%3d", m_inputs.years),
            formatText("%3d", m_inputs.yearsLeft), formatText("%-6.2f", printable(m_inputs.rate)),
            amountText(m_inputs.additional),       amountText(5),
            amountText(scenarioTaxRate),           amountText(scenarioInflationRate)};
}

std::string AcceleratedPaymentAnalysis::shownAdditional() const {
    return money(m_inputs.additional);
}

// The years are checked and stored first because they bound yearsLeft in the second group.
// checkFields stops at the first error, so inputs checked before it stay remembered even when the
// calculation is refused.
CalculatorResult AcceleratedPaymentAnalysis::calculate(const AcceleratedFields& fields) {
    AcceleratedInputs& in = m_inputs;
    constexpr std::string_view kRateCaption = "Rate Error!";
    if (auto error = checkFields(
            {{warningField(Amount, kAmountBuffer, 0, 10000000,
                           "The mortgage amount must be greater than $0.00 and less than "
                           "$10,000,000.00.",
                           "Amount Error!", true),
              fields.amount, &in.amount},
             {warningField(Years, kFieldBuffer, 1, 50,
                           "The number of years must be greater than 0 and less than 50.",
                           "Number of Years Error!"),
              fields.years, &in.years}}))
        return CalculatorResult::rejected(*error);
    // The comparison's rates are used for this calculation only.
    float investmentRate = 0;
    float taxRate = 0;
    float inflationRate = 0;
    if (auto error = checkFields(
            {{warningField(YearsLeft, kFieldBuffer, 1, static_cast<float>(in.years),
                           "The number of years left must be greater than 0 and less than the "
                           "life of the mortgage.",
                           "Number of Years Left Error!"),
              fields.yearsLeft, &in.yearsLeft},
             {warningField(Rate, kFieldBuffer, 0, 50,
                           "The mortgage rate must be greater than 0.0% and less than 50.0%",
                           kRateCaption, true),
              fields.rate, &in.rate},
             {warningField(Additional, kAmountBuffer, 0, 100000,
                           "The addition monthly payment must be greater than $0.00 and less "
                           "than $100,000.00",
                           "Additional Amount Error!"),
              fields.additional, &in.additional},
             {warningField(InvestmentRate, kFieldBuffer, 0, 50,
                           "The investment rate must be greater than 0.0% and less than 50.0%",
                           kRateCaption),
              fields.investmentRate, &investmentRate},
             {warningField(TaxRate, kFieldBuffer, 0, 50,
                           "The tax rate must be greater than 0.0% and less than 50.0%",
                           kRateCaption),
              fields.taxRate, &taxRate},
             {warningField(InflationRate, kFieldBuffer, 0, 50,
                           "The inflation rate must be greater than 0.0% and less than 50.0%",
                           kRateCaption),
              fields.inflationRate, &inflationRate}}))
        return CalculatorResult::rejected(*error);
    const float amount = in.amount;
    const int years = in.years;
    const int yearsLeft = in.yearsLeft;
    const float rate = in.rate;
    const float additional = in.additional;

    // A yearly percent becomes a monthly fraction, so 6 % gives 0.005; it is stored with the
    // inputs.
    in.monthlyRate = static_cast<float>(rate / 12 * 0.01);
    const Schedules s = runSchedules(amount, years, yearsLeft, in.monthlyRate, additional);
    const float existingTotal = s.existingInterest + amount;
    const float acceleratedTotal = s.acceleratedInterest + amount;
    // Whole years only: a payoff in month 125 gives 10 years here, and 10.42 as Accelerated
    // Payment Years.
    const int investedYears = s.payoffMonth / 12;
    const float worth =
        investedWorth(additional, investedYears, investmentRate, taxRate, inflationRate);
    // Both totals include the same amount, so Savings is the difference in interest.
    return {std::nullopt,
            {{ExistingPayment, "Existing Monthly Payment", money(s.payment)},
             {ExistingTotalPayments, "Existing Total Payments", money(existingTotal)},
             {ExistingTotalInterest, "Existing Total Interest", money(s.existingInterest)},
             {PaymentYears, "Accelerated Payment Years",
              formatText("%-6.2f", static_cast<double>(s.payoffMonth) / 12)},
             {AcceleratedPayment, "Accelerated Monthly Payment", money(s.payment + additional)},
             {AcceleratedTotalPayments, "Accelerated Total Payments", money(acceleratedTotal)},
             {AcceleratedTotalInterest, "Accelerated Total Interest", money(s.acceleratedInterest)},
             {Savings, "Savings", money(existingTotal - acceleratedTotal)},
             {AdditionalShown, "Additional Monthly Payment", money(additional)},
             {InvestmentWorth, "Investment Worth", money(worth)},
             {InvestmentYears, "Investment Years", formatText("%3d", investedYears)}}};
}

} // namespace azodiva
