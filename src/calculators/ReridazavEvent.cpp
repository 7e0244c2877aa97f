/*
 * Turns a checked refinancing into a new Mortgage event appended to the Scenario. readRefinancing
 * reads the new mortgage's fields in a fixed order and returns the first error.
 * createReridazavEvent changes the Scenario only after the index, the event limit and every field
 * have passed. The new event copies the existing one, rolls its value and taxes forward year by
 * year to the refinancing age, and takes the owner's equity then as its down payment, less cash
 * out and rolled-in costs. Its payment is then recomputed on what remains borrowed.
 */
#include "calculators/ReridazavEvent.h"

#include "calculators/ReridazavChecks.h"
#include "engine/LoanMath.h"
#include "model/FixedText.h"
#include "text/NumberText.h"

#include <string>

namespace azodiva {

namespace {

/// What the new mortgage is given from the fields, all checked.
struct Refinancing {
    float age = 0;
    float rate = 0;
    int years = 0;
    float cashOut = 0;
    float closingCosts = 0;
    float points = 0;
};

std::optional<FieldError> readRefinancing(const Event& existing, const ReridazavFields& f,
                                          Refinancing& r) {
    // The existing mortgage's start age bounds the years replayed below.
    if (!(1 <= existing.startAge && existing.startAge <= 120))
        return FieldError{std::string(rangeMessage(kAgeRangeMessage)), "AGE ERROR",
                          MessageIcon::Error, MortgageStartAgeField};
    // The refinancing age is read with the whole start age as its bound.
    if (auto error = readReridazavAge(f.reridazavAge, wholePart(existing.startAge), r.age))
        return error;
    if (auto error = readMortgageRate(f.newRate, NewRateField, r.rate))
        return error;
    if (auto error = readReridazavYears(f.newYears, NewYearsField, r.years))
        return error;
    if (auto error = readCashOut(f.cashOut, r.cashOut))
        return error;
    // Closing costs and points are read last; each is refused with a warning when below zero.
    return checkFields({{warningField(ClosingCostsField, kAmountBuffer, 0, kNoLimit,
                                      "The closing costs must be greater or equal to zero.",
                                      "Closing Costs Error!"),
                         f.refiClosingCosts, &r.closingCosts},
                        {warningField(PointsField, kAmountBuffer, 0, kNoLimit,
                                      "The mortgage points must be greater or equal to zero.",
                                      "Mortgage points Error!"),
                         f.mortgagePoints, &r.points}});
}

} // namespace

ReridazavEventResult createReridazavEvent(Scenario& scenario, int mortgageIndex,
                                          const ReridazavFields& fields) {
    ReridazavEventResult result;
    // The index must name an event in use, fit in the event array and be a Mortgage.
    if (mortgageIndex < 0 || mortgageIndex >= scenario.eventsInUse ||
        mortgageIndex >= kEventSlots || scenario.events[mortgageIndex].type != Mortgage) {
        result.error = FieldError{"There is no mortgage to refinance.", "MORTGAGE ERROR"};
        return result;
    }
    // The new event goes into the slot at eventsInUse, so the Scenario's event limit is checked
    // before any field is read or anything is written.
    if ((result.error = eventLimitError(scenario)))
        return result;
    Event& existing = scenario.events[mortgageIndex];
    Refinancing r;
    if ((result.error = readRefinancing(existing, fields, r)))
        return result;

    Event next = existing;
    setFieldText(next.description, "RF-" + std::string(fieldText(existing.description)));
    next.startAge = r.age;
    // An end age that is not after the refinancing age is replaced by 120.
    next.endAge = existing.endAge > r.age ? existing.endAge : 120.0f;
    next.sellAge = 120;
    next.loanRate = r.rate;
    next.years = static_cast<std::int16_t>(r.years);
    next.equityDownPayment = 0;

    // Replay the years before the refinancing: the property appreciates, its taxes inflate when
    // the mortgage says so, and every principal repaid adds to the owner's equity.
    const float borrowed = existing.amount - existing.downPayment;
    const float monthlyRate = monthlyRateOf(existing.loanRate);
    int month = 0;
    // Runs once per whole year from the start age while that year is before the refinancing age. A
    // start of 30 and a refinancing at 32.0 replay ages 30 and 31, months 0 to 23.
    for (int age = wholePart(existing.startAge); static_cast<float>(age) < r.age; ++age) {
        if (existing.inflateTaxes == 1)
            next.propertyTaxes = static_cast<float>(
                next.propertyTaxes + next.propertyTaxes * scenario.initial.inflationRate * 0.01);
        next.amount =
            static_cast<float>(next.amount + next.amount * existing.appreciationRate * 0.01);
        // downPayment starts as the existing down payment and gains each year's principal over
        // months month to month + 11.
        next.downPayment +=
            amortizeWindow(borrowed, monthlyRate, existing.years * 12, month, month + 11, 0, 0)
                .principal;
        month += 12;
    }
    next.monthIndex = 0;
    // Turns that sum into equity: existing.amount less the sum is the balance still owed. A value
    // of 200000, a down payment of 40000, 10000 repaid and a value grown to 212180 give 212180 -
    // 150000 = 62180, with 150000 left borrowed.
    next.downPayment = next.amount - (existing.amount - next.downPayment);
    // Cash out is borrowed on top of the balance, so it lowers the equity put down.
    if (r.cashOut > 0)
        next.downPayment -= r.cashOut;
    next.closingCosts = 0;
    if (fields.includeClosingCosts)
        next.downPayment -= r.closingCosts;
    else
        next.closingCosts = r.closingCosts;
    // Points are figured on the loan after cash out and any rolled-in closing costs; they are
    // either rolled in as well or added to the closing costs.
    const auto points = static_cast<float>(r.points * (next.amount - next.downPayment) * 0.01);
    if (fields.includePoints)
        next.downPayment -= points;
    else
        next.closingCosts += points;
    next.monthlyPayment =
        levelPayment(next.amount - next.downPayment, monthlyRateOf(next.loanRate), next.years * 12);

    // The existing mortgage ends with a sale at the refinancing age and no selling expense.
    existing.sellAge = r.age;
    existing.sellingExpenseRate = 0;
    result.newEventIndex = scenario.eventsInUse;
    scenario.events[result.newEventIndex] = next;
    ++scenario.eventsInUse;
    scenario.changed = true;
    scenario.resultsStale = true;
    return result;
}

} // namespace azodiva
