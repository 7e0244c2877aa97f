/*
 * Drives the Reridazav analysis through each of its entry points. analyse runs the full
 * comparison, and leaveField checks and recomputes as one field is left. details builds the yearly
 * table, and graph writes the plot file and starts the plotter. shownFields gives the values put
 * back on screen, and keepFields stores fields unchecked. Most tests start from one accepted set
 * of fields and change a few of them, so each expected figure can be traced back to that case.
 */
#include "calculators/ReridazavAnalysis.h"

#include "Golden.h"
#include "Rejection.h"
#include "platform/RecordingLauncher.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace azodiva {
namespace {

/// 200,000 at 8 % for 30 years from 40, refinanced at 45 at 6 % for 30 years with 3,000 of
/// closing costs and one point.
ReridazavFields lowerRate() {
    ReridazavFields f;
    f.mortgageStartAge = "40";
    f.existingAmount = "200000";
    f.existingRate = "8";
    f.existingYears = "30";
    f.reridazavAge = "45";
    // An amount of 0 asks the analysis to work out the new principal itself, as the first test
    // shows.
    f.reridazavdAmount = "0";
    f.cashOut = "0";
    f.newRate = "6";
    f.newYears = "30";
    f.refiClosingCosts = "3000";
    f.mortgagePoints = "1";
    f.effectiveTaxRate = "25";
    f.savingsRate = "3";
    return f;
}

TEST(ReridazavAnalysis, RefinancingToALowerPaymentBreaksEven) {
    ReridazavAnalysis analysis;
    const CalculatorResult r = analysis.analyse(lowerRate());
    ASSERT_TRUE(r.accepted());
    // The new principal is what is left of the old one after five years.
    EXPECT_EQ(r.text(ReridazavdAmountField), "190139.70   ");
    // 200,000 at 8 % over 360 months gives 1,467.53; the 190,139.70 still owed at 6 % over 360
    // months gives 1,139.98.
    EXPECT_EQ(r.text(ExistingPaymentField), "$1,467.53");
    EXPECT_EQ(r.text(NewPaymentField), "$1,139.98");
    EXPECT_EQ(r.text(ReridazavdAmountShown), "$190,139.70");
    // 1 % of 190,139.70 is 1,901.40 of points, which with the 3,000 of closing costs gives
    // 4,901.40.
    EXPECT_EQ(r.text(TotalCostsShown), "$4,901.40"); // 1 % of the principal and 3,000
    // Break-even is a count of months, padded to three characters.
    EXPECT_EQ(r.text(BreakEvenShown), "18 ");
    // The computed principal is also kept in the analysis inputs, not only shown.
    EXPECT_EQ(analysis.inputs().reridazavdAmount, 190139.70f);
    EXPECT_NEAR(analysis.inputs().existingPayment, 1467.53f, 0.005f);
}

TEST(ReridazavAnalysis, CostsAndPointsIncludedInTheMortgage) {
    ReridazavFields f = lowerRate();
    f.reridazavdAmount = "100000";
    f.includeClosingCosts = true;
    f.includePoints = true;
    f.mortgagePoints = "2";
    const CalculatorResult r = ReridazavAnalysis().analyse(f);
    ASSERT_TRUE(r.accepted());
    EXPECT_TRUE(r.text(ReridazavdAmountField).empty()) << "an amount entered is not recomputed";
    // (100,000 + 3,000) x 1.02; the costs: 2 % of that and 3,000.
    EXPECT_EQ(r.text(ReridazavdAmountShown), "$105,060.00");
    EXPECT_EQ(r.text(TotalCostsShown), "$5,101.20");
}

TEST(ReridazavAnalysis, EqualMortgagesWithoutCostsBreakEvenAtOnce) {
    ReridazavFields f = lowerRate();
    // Refinancing at the mortgage's own start age at the same 8 %, with no costs, makes both
    // mortgages the same, so there is nothing to win back.
    f.reridazavAge = "40";
    f.newRate = "8";
    f.refiClosingCosts = "0";
    f.mortgagePoints = "0";
    const CalculatorResult r = ReridazavAnalysis().analyse(f);
    ASSERT_TRUE(r.accepted());
    EXPECT_EQ(r.text(ReridazavdAmountField), "200000.00   ");
    EXPECT_EQ(r.text(NewPaymentField), r.text(ExistingPaymentField));
    EXPECT_EQ(r.text(BreakEvenShown), "0  ");
}

TEST(ReridazavAnalysis, WithoutBreakEvenEveryMonthCountedIsShown) {
    ReridazavFields f = lowerRate();
    // Swapping the rates makes the new payment the larger one, so the costs are never recovered
    // and the count runs to the end.
    f.existingRate = "6";
    f.newRate = "8";
    const CalculatorResult r = ReridazavAnalysis().analyse(f);
    ASSERT_TRUE(r.accepted());
    // From 45 to the new mortgage's end at 75.
    EXPECT_EQ(r.text(BreakEvenShown), "360");
}

TEST(ReridazavAnalysis, LeavingAFieldShowsTheNewPrincipal) {
    // Each case leaves one field and gives the new principal, if any, that both the entry field
    // and the shown amount should get.
    struct Case {
        const char* what;
        int field;
        const char* age;
        const char* cashOut;
        const char* amount; ///< nullptr: nothing happens
    };
    // At 40 nothing has been repaid, so 200,000 plus 10,000 of cash out gives 210,000; at 45 the
    // 5,000 of cash out adds to the 190,139.70 still owed.
    const Case cases[] = {
        {"refinancing age", ReridazavAgeField, "45", "0", "190139.70   "},
        {"refinancing at the start", ReridazavAgeField, "40", "10000", "210000.00   "},
        {"cash out", CashOutField, "45", "5000", "195139.70   "},
        {"refinancing age 0", ReridazavAgeField, "0", "0", nullptr},
        {"negative cash out", CashOutField, "45", "-5", nullptr},
        {"another field", NewRateField, "45", "0", nullptr},
    };
    for (const Case& c : cases) {
        ReridazavFields f = lowerRate();
        f.reridazavAge = c.age;
        f.cashOut = c.cashOut;
        ReridazavAnalysis analysis;
        const CalculatorResult r = analysis.leaveField(c.field, f);
        ASSERT_TRUE(r.accepted()) << c.what;
        // Cases with no amount expect an accepted result with no outputs at all: an age of 0, a
        // negative cash out, or a field that does not feed the principal.
        if (!c.amount) {
            EXPECT_TRUE(r.outputs.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(r.text(ReridazavdAmountField), c.amount) << c.what;
        EXPECT_EQ(r.text(ReridazavdAmountShown), c.amount) << c.what;
    }
    // Without a mortgage start age nothing is recomputed either.
    ReridazavFields empty = lowerRate();
    empty.mortgageStartAge = "";
    EXPECT_TRUE(ReridazavAnalysis().leaveField(ReridazavAgeField, empty).outputs.empty());
}

TEST(ReridazavAnalysis, LeavingAFieldChecksIt) {
    ReridazavFields f = lowerRate();
    // Leaving a field also range-checks it: 121 is past the age limit of 120, and 100,000,001,000
    // is past the amount limit.
    f.reridazavAge = "121";
    EXPECT_TRUE(test::isRejection(ReridazavAnalysis().leaveField(ReridazavAgeField, f),
                                  ReridazavAgeField, "AGE ERROR",
                                  "This age must be between 1.0 and 120.0.", MessageIcon::Error));
    f = lowerRate();
    f.cashOut = "100000001000";
    EXPECT_TRUE(test::isRejection(
        ReridazavAnalysis().leaveField(CashOutField, f), CashOutField, "AMOUNT ERROR",
        "This amount must be greater than 0.00 and less than 99999999.00.", MessageIcon::Error));
}

TEST(ReridazavAnalysis, ChecksTheFieldsInOrder) {
    const char* age = "This age must be between 1.0 and 120.0.";
    const char* amount = "This amount must be greater than 0.00 and less than 99999999.00.";
    const char* rate = "Loan/Mortgage rates must be greater than 0.0 and less than 1000.0.";
    const char* fewYears = "The number of years be greater than 0.";
    const char* manyYears = "The number of years be less than 50.";
    const char* yearsCaption = "Number of Years Error!";
    struct Case {
        void (*spoil)(ReridazavFields&);
        int field;
        const char* caption;
        const char* text;
        MessageIcon icon;
    };
    // Range refusals use the error icon; the years, age-order, tax and savings checks use the
    // warning icon.
    const auto error = MessageIcon::Error;
    const auto warning = MessageIcon::Warning;
    // The cases follow the order in which analyse checks the fields. The refinancing age may not
    // be below the mortgage start age of 40, so 39.9 gets the age-order warning.
    const Case cases[] = {
        {[](ReridazavFields& f) { f.mortgageStartAge = "0"; }, MortgageStartAgeField, "AGE ERROR",
         age, error},
        {[](ReridazavFields& f) { f.existingAmount = "0.5"; }, ExistingAmountField, "AMOUNT ERROR",
         amount, error},
        {[](ReridazavFields& f) { f.existingRate = "0.9"; }, ExistingRateField, "RATE ERROR", rate,
         error},
        {[](ReridazavFields& f) { f.existingYears = "0"; }, ExistingYearsField, yearsCaption,
         fewYears, warning},
        {[](ReridazavFields& f) { f.existingYears = "51"; }, ExistingYearsField, yearsCaption,
         manyYears, warning},
        {[](ReridazavFields& f) { f.reridazavAge = "121"; }, ReridazavAgeField, "AGE ERROR", age,
         error},
        {[](ReridazavFields& f) { f.reridazavAge = "39.9"; }, ReridazavAgeField, "Age Error!",
         "The age at refinancing must be greater the the age of the orginal mortgage.", warning},
        {[](ReridazavFields& f) { f.cashOut = "-1"; }, CashOutField, "AMOUNT ERROR", amount, error},
        {[](ReridazavFields& f) { f.newRate = "1001"; }, NewRateField, "RATE ERROR", rate, error},
        {[](ReridazavFields& f) { f.newYears = "-2"; }, NewYearsField, yearsCaption, fewYears,
         warning},
        {[](ReridazavFields& f) { f.effectiveTaxRate = "0"; }, TaxRateField, "RATE ERROR",
         "The Tax Rate must be between 1.00   % and 100.00 %.", warning},
        {[](ReridazavFields& f) { f.savingsRate = "-201"; }, SavingsRateField, "RATE ERROR",
         "The Savings Rate must be between -200.00% and 200.00 %.", warning},
    };
    for (const Case& c : cases) {
        ReridazavFields f = lowerRate();
        c.spoil(f);
        // A later field that is also wrong is not reached.
        f.savingsRate = f.savingsRate == "-201" ? f.savingsRate : "500";
        // isRejection also demands that the refused result holds no outputs.
        EXPECT_TRUE(
            test::isRejection(ReridazavAnalysis().analyse(f), c.field, c.caption, c.text, c.icon));
    }
}

TEST(ReridazavAnalysis, DetailsHaveTwoRowsAYear) {
    // 10,000 at 8 % over only 2 years from 40, refinanced at 41 for 5 years with 100 of costs and
    // no points, keeps the table short.
    ReridazavFields f = lowerRate();
    f.existingAmount = "10000";
    f.existingYears = "2";
    f.reridazavAge = "41";
    f.newYears = "5";
    f.refiClosingCosts = "100";
    f.mortgagePoints = "0";
    const ReridazavDetails details = ReridazavAnalysis().details(f);
    ASSERT_TRUE(details.result.accepted());
    ASSERT_EQ(details.rows.size(), 12u); // 41 and the five years to 46
    // The starting pair: the existing choice starts with the costs it does not pay.
    const auto start = details.rows[0].cells();
    // Row labels carry the age and O for the existing mortgage or R for the refinanced one; cells
    // are right-aligned text.
    EXPECT_EQ(start[0], " 41 O");
    EXPECT_EQ(start[1], "          100.00");
    EXPECT_EQ(start[4], "          100.00");
    EXPECT_EQ(start[5], "            0.00");
    EXPECT_EQ(details.rows[1].cells()[0], " 41 R");
    // The existing mortgage ends at 42: after it, nothing is paid on it and the whole larger
    // payment is saved.
    const ReridazavDetailRow& ended = details.rows[4];
    EXPECT_EQ(ended.age, 43);
    EXPECT_EQ(ended.choice, 'O');
    EXPECT_EQ(ended.principal, 0.0f);
    EXPECT_EQ(ended.interest, 0.0f);
    EXPECT_EQ(ended.taxSaving, 0.0f);
    // 452.27 is the monthly payment on 10,000 at 8 % over 24 months.
    EXPECT_NEAR(ended.paymentDifference, 12 * 452.27f, 0.05f);
    // 5,199.23 is what remains of the 10,000 after its first 12 payments.
    EXPECT_NEAR(details.rows[2].principal, 5199.23f, 0.01f) << "the rest of the old principal";
    const ReridazavDetailRow& last = details.rows.back();
    EXPECT_EQ(last.age, 46);
    EXPECT_NEAR(last.equity, 5199.23f, 0.02f);
    EXPECT_FLOAT_EQ(last.netWorth, last.savings + last.equity);
}

TEST(ReridazavAnalysis, CashOutCountedAsSavingsIsTakenBackInTheComparison) {
    // Cash out counted as savings appears as 10,000 of savings in the refinanced starting row. Net
    // worth there is still 0, and the cash out is still added to the new principal: 190,139.70 +
    // 10,000.
    ReridazavFields f = lowerRate();
    f.cashOut = "10000";
    f.cashOutAsSavings = true;
    const ReridazavDetails details = ReridazavAnalysis().details(f);
    ASSERT_TRUE(details.result.accepted());
    const ReridazavDetailRow& start = details.rows[1];
    EXPECT_EQ(start.savings, 10000.0f);
    EXPECT_EQ(start.netWorth, 0.0f);
    EXPECT_EQ(details.result.text(ReridazavdAmountField), "200139.70   ");
}

TEST(ReridazavAnalysis, GraphWritesTheFileAndStartsThePlotter) {
    // A temporary directory and a recording launcher let the test inspect the written file and
    // capture the plotter request.
    test::TempDir dir;
    RecordingLauncher launcher;
    ReridazavFields f = lowerRate();
    f.existingAmount = "10000";
    f.existingYears = "2";
    f.reridazavAge = "41";
    // A one-year new mortgage on the same short loan breaks even at 12 months.
    f.newYears = "1";
    f.refiClosingCosts = "100";
    f.mortgagePoints = "0";
    const CalculatorResult r = ReridazavAnalysis().graph(f, WorkingDirectory(dir.path()), launcher);
    ASSERT_TRUE(r.accepted());
    EXPECT_EQ(r.text(BreakEvenShown), "12 ");
    // The written file must equal the stored golden copy.
    EXPECT_EQ(dir.read("ref.tmp"), test::goldenFile("ref.tmp"));
    ASSERT_EQ(launcher.requests().size(), 1u);
    EXPECT_EQ(launcher.requests()[0].program, "qvref.exe");
    // The plotter gets the full path of the written file as its argument.
    EXPECT_EQ(launcher.requests()[0].argument, dir.file("ref.tmp").string());
}

TEST(ReridazavAnalysis, GraphReportsWhatCouldNotBeDone) {
    test::TempDir dir;
    RecordingLauncher launcher(LaunchResult::NotInstalled);
    ReridazavAnalysis analysis;
    const CalculatorResult missing =
        analysis.graph(lowerRate(), WorkingDirectory(dir.path()), launcher);
    // A plotter that is not installed still leaves the computed outputs in the result next to the
    // error.
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->text, "The reridazav plotting program qvref.exe is not installed.");
    EXPECT_FALSE(missing.outputs.empty());

    const CalculatorResult unwritable =
        analysis.graph(lowerRate(), WorkingDirectory(dir.path() / "no"), launcher);
    ASSERT_TRUE(unwritable.error);
    EXPECT_EQ(unwritable.error->text, "Cannot open ref.tmp for writing!");
    EXPECT_EQ(unwritable.error->caption, "FILE ERROR");
    EXPECT_EQ(launcher.requests().size(), 1u);

    // Fields that fail checking stop graph before the launcher is reached.
    ReridazavFields wrong = lowerRate();
    wrong.newYears = "0";
    EXPECT_FALSE(analysis.graph(wrong, WorkingDirectory(dir.path()), launcher).accepted());
    EXPECT_EQ(launcher.requests().size(), 1u);
}

TEST(ReridazavAnalysis, OpensOnTheMortgageBeingEdited) {
    // A 250,000 mortgage with 50,000 down: its borrowed 200,000 matches the analysed case, while
    // its 7.5 % rate and payment differ.
    Event m{};
    clearEvent(m);
    m.type = Mortgage;
    m.startAge = 40;
    m.amount = 250000;
    m.downPayment = 50000;
    m.loanRate = 7.5f;
    m.years = 30;
    m.monthlyPayment = 1398.43f;
    ReridazavAnalysis analysis;
    // Analysing first fills the remembered inputs that supply the refinancing side.
    ASSERT_TRUE(analysis.analyse(lowerRate()).accepted());
    // With a mortgage, its start age, borrowed amount (price less down payment), rate, years and
    // payment replace the existing side. The refinancing age, principal, new payment and rates
    // come from the last analysis.
    const ReridazavShown fromMortgage = analysis.shownFields(&m);
    EXPECT_TRUE(fromMortgage.fromMortgage);
    EXPECT_EQ(fromMortgage.fields.mortgageStartAge, "40.00 ");
    EXPECT_EQ(fromMortgage.fields.existingAmount, "200000.00   ");
    EXPECT_EQ(fromMortgage.fields.existingRate, "7.50  ");
    EXPECT_EQ(fromMortgage.fields.existingYears, "30");
    EXPECT_EQ(fromMortgage.existingPayment, "$1,398.43");
    EXPECT_EQ(fromMortgage.fields.reridazavAge, "45.00 ");
    EXPECT_EQ(fromMortgage.fields.reridazavdAmount, "190139.70   ");
    EXPECT_EQ(fromMortgage.fields.newYears, "30");
    EXPECT_EQ(fromMortgage.newPayment, "$1,139.98");
    EXPECT_EQ(fromMortgage.fields.effectiveTaxRate, "25.00  ");
    EXPECT_EQ(fromMortgage.fields.savingsRate, "3.00   ");

    // Without a mortgage everything comes from the last analysis, here the 8 % case.
    const ReridazavShown fromMenu = analysis.shownFields(nullptr);
    EXPECT_FALSE(fromMenu.fromMortgage);
    EXPECT_EQ(fromMenu.fields.existingAmount, "200000.00   ");
    EXPECT_EQ(fromMenu.fields.existingRate, "8.00  ");
    EXPECT_EQ(fromMenu.existingPayment, "$1,467.53");
}

TEST(ReridazavAnalysis, OkKeepsTheFieldsUnchecked) {
    ReridazavFields f = lowerRate();
    f.newYears = "99";
    f.effectiveTaxRate = "-5";
    f.includePoints = true;
    ReridazavAnalysis analysis;
    // keepFields stores the fields as numbers without range checks, so 99 years and a -5 % tax
    // rate are kept.
    analysis.keepFields(f);
    EXPECT_EQ(analysis.inputs().newYears, 99);
    EXPECT_EQ(analysis.inputs().effectiveTaxRate, -5.0f);
    EXPECT_EQ(analysis.inputs().existingAmount, 200000.0f);
    EXPECT_TRUE(analysis.inputs().includePoints);
}

} // namespace
} // namespace azodiva
