/*
 * Tests createReridazavEvent, which refinances a mortgage event in a Scenario. The old event is
 * sold at the refinancing age, and a new mortgage event is appended for what is still owed. Cash
 * out, closing costs and points are folded in as asked. Refused fields and a missing or invalid
 * mortgage leave the scenario untouched, and the new loan matches the analysis arithmetic.
 */
#include "calculators/ReridazavEvent.h"

#include "calculators/ReridazavComparison.h"
#include "engine/LoanMath.h"
#include "model/FixedText.h"

#include <gtest/gtest.h>
#include <memory>

namespace azodiva {
namespace {

/// A Scenario whose one event is a 250,000 house bought at 40 with 50,000 down, 8 % for 30
/// years, paid off at 70.
std::unique_ptr<Scenario> withMortgage() {
    auto s = std::make_unique<Scenario>();
    newScenario(*s);
    s->initial.inflationRate = 4;
    Event& m = s->events[0];
    clearEvent(m);
    m.type = Mortgage;
    setFieldText(m.description, "House");
    m.startAge = 40;
    m.endAge = 70;
    m.amount = 250000;
    m.downPayment = 50000;
    m.loanRate = 8;
    m.years = 30;
    // Setting the payment from levelPayment keeps the event consistent with 200,000 borrowed at 8
    // % for 360 months.
    m.monthlyPayment = levelPayment(200000, monthlyRateOf(8), 360);
    m.propertyTaxes = 1000;
    m.sellingExpenseRate = 6;
    m.paymentAccountId = 3;
    m.paymentAccountSet = kAccountSetMarker;
    m.equityDownPayment = 1;
    // Only the first event is in use, so index 1 is free for the new one.
    s->eventsInUse = 1;
    return s;
}

ReridazavFields refinanceAt45() {
    ReridazavFields f;
    f.reridazavAge = "45";
    f.newRate = "6";
    f.newYears = "30";
    // No cash out, costs or points, so the new loan is exactly the balance left at 45.
    f.cashOut = "0";
    f.refiClosingCosts = "0";
    f.mortgagePoints = "0";
    return f;
}

TEST(ReridazavEvent, ReplacesTheMortgageAtTheRefinancingAge) {
    auto s = withMortgage();
    const ReridazavEventResult result = createReridazavEvent(*s, 0, refinanceAt45());
    ASSERT_FALSE(result.error);
    ASSERT_EQ(result.newEventIndex, 1);
    EXPECT_EQ(s->eventsInUse, 2);
    // Creating the event marks the scenario changed and its results stale.
    EXPECT_TRUE(s->changed);
    EXPECT_TRUE(s->resultsStale);

    const Event& old = s->events[0];
    // The old mortgage is sold at 45 with no selling expense, so the refinancing is not charged as
    // a sale.
    EXPECT_EQ(old.sellAge, 45.0f);
    EXPECT_EQ(old.sellingExpenseRate, 0.0f);

    const Event& next = s->events[1];
    EXPECT_EQ(next.type, Mortgage);
    // The new event's description is the old one prefixed with RF-. It takes over the payoff age
    // of 70 and the payment account.
    EXPECT_EQ(fieldText(next.description), "RF-House");
    EXPECT_EQ(next.startAge, 45.0f);
    EXPECT_EQ(next.endAge, 70.0f);
    EXPECT_EQ(next.sellAge, 120.0f);
    EXPECT_EQ(next.loanRate, 6.0f);
    EXPECT_EQ(next.years, 30);
    EXPECT_EQ(next.equityDownPayment, 0);
    EXPECT_EQ(next.closingCosts, 0.0f);
    EXPECT_EQ(next.paymentAccountId, 3);
    EXPECT_EQ(next.propertyTaxes, 1000.0f) << "taxes inflate only when the mortgage says so";
    // Without appreciation the price stays, and the new loan is what is left of the old one.
    EXPECT_EQ(next.amount, 250000.0f);
    // The down payment is set so that price less down payment is the borrowed sum.
    EXPECT_NEAR(next.amount - next.downPayment, 190139.70f, 0.05f);
    EXPECT_NEAR(next.monthlyPayment, 1139.98f, 0.01f);
}

TEST(ReridazavEvent, TheNewLoanMatchesTheAnalysis) {
    auto s = withMortgage();
    ASSERT_FALSE(createReridazavEvent(*s, 0, refinanceAt45()).error);
    ReridazavInputs in;
    in.mortgageStartAge = 40;
    in.existingAmount = 200000;
    in.existingRate = 8;
    in.existingYears = 30;
    in.reridazavAge = 45;
    // The same inputs through principalRepaidBefore give the balance the new event was built from.
    EXPECT_NEAR(s->events[1].amount - s->events[1].downPayment,
                in.existingAmount - principalRepaidBefore(in), 0.05f);
}

TEST(ReridazavEvent, AppreciationTaxesCashOutCostsAndPoints) {
    auto s = withMortgage();
    Event& m = s->events[0];
    // The price grows by 1.1^5 at 10 % appreciation. With inflateTaxes set, taxes grow at the
    // scenario's 4 % inflation: 1,000 × 1.04^5 ≈ 1,216.65.
    m.appreciationRate = 10;
    m.inflateTaxes = 1;
    // A payoff age of 45, not after the refinancing, makes the new event end at 120.
    m.endAge = 45;
    ReridazavFields f = refinanceAt45();
    f.cashOut = "10000";
    f.refiClosingCosts = "3000";
    f.includeClosingCosts = true;
    f.mortgagePoints = "2";
    ASSERT_FALSE(createReridazavEvent(*s, 0, f).error);
    const Event& next = s->events[1];
    EXPECT_NEAR(next.amount, 250000 * 1.61051f, 1.0f); // five years at 10 %
    EXPECT_NEAR(next.propertyTaxes, 1216.65f, 0.01f);  // five years at 4 %
    EXPECT_EQ(next.endAge, 120.0f) << "a payoff age not after the refinancing";
    // Borrowed: the old balance, the cash out and the closing costs; the points are 2 % of that
    // and go to the closing costs.
    const float borrowed = next.amount - next.downPayment;
    EXPECT_NEAR(borrowed, 190139.70f + 10000 + 3000, 0.05f);
    // With points not included in the loan, their 2 % of the borrowed sum goes into the new
    // closing costs instead.
    EXPECT_NEAR(next.closingCosts, borrowed * 0.02f, 0.01f);

    // The price appreciates and the equity grows whether or not the taxes inflate.
    auto other = withMortgage();
    other->events[0].appreciationRate = 10;
    // Now the points are borrowed and the closing costs are not: the loan is (190,139.70 + 10,000)
    // × 1.02, and the 3,000 stays as closing costs.
    f.includeClosingCosts = false;
    f.includePoints = true;
    ASSERT_FALSE(createReridazavEvent(*other, 0, f).error);
    const Event& second = other->events[1];
    EXPECT_NEAR(second.amount, 250000 * 1.61051f, 1.0f);
    EXPECT_EQ(second.propertyTaxes, 1000.0f);
    EXPECT_NEAR(second.closingCosts, 3000.0f, 0.001f);
    EXPECT_NEAR(second.amount - second.downPayment, (190139.70f + 10000) * 1.02f, 0.05f);
}

TEST(ReridazavEvent, RefusedFieldsChangeNothing) {
    struct Case {
        void (*spoil)(ReridazavFields&);
        int field;
        const char* caption;
    };
    const Case cases[] = {
        {[](ReridazavFields& f) { f.reridazavAge = "121"; }, ReridazavAgeField, "AGE ERROR"},
        {[](ReridazavFields& f) { f.reridazavAge = "39"; }, ReridazavAgeField, "Age Error!"},
        {[](ReridazavFields& f) { f.newRate = "0.5"; }, NewRateField, "RATE ERROR"},
        {[](ReridazavFields& f) { f.newYears = "51"; }, NewYearsField, "Number of Years Error!"},
        {[](ReridazavFields& f) { f.cashOut = "-1"; }, CashOutField, "AMOUNT ERROR"},
        {[](ReridazavFields& f) { f.refiClosingCosts = "-1"; }, ClosingCostsField,
         "Closing Costs Error!"},
        {[](ReridazavFields& f) { f.mortgagePoints = "-0.5"; }, PointsField,
         "Mortgage points Error!"},
    };
    for (const Case& c : cases) {
        auto s = withMortgage();
        // A full copy of the old event is kept so memcmp can show that none of its bytes changed.
        const Event before = s->events[0];
        ReridazavFields f = refinanceAt45();
        c.spoil(f);
        const ReridazavEventResult result = createReridazavEvent(*s, 0, f);
        ASSERT_TRUE(result.error) << c.caption;
        EXPECT_EQ(result.error->field, c.field);
        EXPECT_EQ(result.error->caption, c.caption);
        EXPECT_EQ(result.newEventIndex, -1);
        EXPECT_EQ(s->eventsInUse, 1);
        EXPECT_FALSE(s->changed);
        EXPECT_EQ(std::memcmp(&before, &s->events[0], sizeof before), 0) << c.caption;
    }
}

TEST(ReridazavEvent, NeedsAMortgageInUseAndRoomForAnEvent) {
    auto s = withMortgage();
    // -1, the first unused index 1, and indices past the array are all refused.
    for (int index : {-1, 1, 150, 1000})
        EXPECT_TRUE(createReridazavEvent(*s, index, refinanceAt45()).error) << index;
    s->events[0].type = Loan;
    EXPECT_TRUE(createReridazavEvent(*s, 0, refinanceAt45()).error);
    s->events[0].type = Mortgage;
    // A mortgage start age of -1e30 is refused as well.
    s->events[0].startAge = -1e30f;
    EXPECT_TRUE(createReridazavEvent(*s, 0, refinanceAt45()).error);

    auto full = withMortgage();
    // With every event slot in use nothing is created and the old mortgage is not sold, so its
    // sell age stays 0.
    full->eventsInUse = kMaxEvents;
    const ReridazavEventResult result = createReridazavEvent(*full, 0, refinanceAt45());
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->text, "The plan already holds 120 events: no more can be added.");
    EXPECT_EQ(full->eventsInUse, kMaxEvents);
    EXPECT_EQ(full->events[0].sellAge, 0.0f);
}

} // namespace
} // namespace azodiva
