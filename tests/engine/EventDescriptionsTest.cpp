/*
 * Checks the lines describeEvents writes for a scenario's events, compared with the expected texts
 * row by row. ListSink collects the lines and answers each one with its row number; the row of an
 * event's first line is what the event's listLine is expected to hold. A small fixed plan gives
 * every case the same accounts and rates. The kCases table pairs an event, filled in by a
 * captureless lambda, with its expected lines. eventLines drops the leading "Initial Rates" row so
 * the cases compare only the event text. The remaining tests cover ordering, rate changes compared
 * with the previous rates, listLine numbering, repair of an out-of-range RMD method, an
 * unterminated description, and random records.
 */
#include "engine/EventDescriptions.h"

#include "model/FixedText.h"
#include "support/ScenarioImages.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace azodiva {
namespace {

/// The value of a field of a packed record. gtest binds references to what it compares, and
/// such a field may lie at a misaligned address.
template <typename T> T valueOf(T field) {
    // Taking the field by value copies it before any comparison, so nothing binds to the packed
    // address.
    return field;
}

using Lines = std::vector<std::string>;

/// The event list as the Scenario folder keeps it: rows numbered from 0.
class ListSink : public DescriptionSink {
public:
    // Rows are numbered from 0, and the Initial Rates line takes row 0, so the first event line
    // gets row 1.
    int addDescriptionLine(std::string_view text) override {
        lines.emplace_back(text);
        return static_cast<int>(lines.size()) - 1;
    }
    Lines lines;
};

// The identifiers differ from the table positions (IRA is at position 0 with identifier 1), so a
// lookup by position would name the wrong account.
enum AccountIds : std::int16_t { kSavings = 0, kIra = 1, kCar = 2, kHouseFund = 7 };

/// A plan from 45 to 95 with a savings account, an IRA and a car (an asset).
std::unique_ptr<Scenario> plan() {
    auto s = std::make_unique<Scenario>();
    newScenario(*s);
    s->initial.startAge = 45;
    s->initial.endAge = 95;
    s->initial.taxRate = 15;
    s->initial.inflationRate = 4;
    const struct {
        const char* name;
        AccountType type;
        std::int16_t id;
    } accounts[] = {{"IRA", RetirementSavings, kIra},
                    {"Savings", InvestmentSavings, kSavings},
                    {"Car", Asset, kCar},
                    {"House Fund", TaxFreeSavings, kHouseFund}};
    for (const auto& a : accounts) {
        // The count and the identifiers are set by hand here, not through assignAccountId.
        Account& account = s->accountTable.accounts[s->accountTable.accountCount++];
        setFieldText(account.name, a.name);
        account.accountType = a.type;
        account.accountId = a.id;
    }
    // These three settings produce the "to the Savings account" and "in proportional amounts"
    // lines of the RMD and asset-allocation cases.
    s->extras.rmdTransferAccountId = kSavings;
    s->accountTable.rmdWithdrawalMethod = 1;
    s->accountTable.aaMethod = 1;
    return s;
}

/// A new record as the dialogs start it: cleared, with no account chosen.
Event& addEvent(Scenario& s, EventType type, float startAge, const char* description) {
    Event& event = s.events[s.eventsInUse++];
    clearEvent(event);
    event.type = type;
    event.startAge = startAge;
    if (type != Mortgage) // where a mortgage keeps equityDownPayment
        event.accountId = -1;
    // -1 leaves the payment account unset, so no payments line appears unless a case sets it.
    event.paymentAccountId = -1;
    setFieldText(event.description, description);
    return event;
}

Lines describe(Scenario& s) {
    ListSink sink;
    describeEvents(s, sink);
    return sink.lines;
}

/// The lines of the events, without the leading "Initial Rates" line.
Lines eventLines(Scenario& s) {
    Lines lines = describe(s);
    // A case that gets no lines at all then fails here, where otherwise erasing the first line
    // would fail.
    EXPECT_FALSE(lines.empty());
    if (!lines.empty())
        lines.erase(lines.begin());
    return lines;
}

struct DescriptionCase {
    const char* name;
    EventType type;
    float startAge;
    const char* description;
    // A captureless lambda in the table converts to this plain function pointer.
    void (*fill)(Event&);
    Lines expected;
};

const DescriptionCase kCases[] = {
    {"living withdrawal with inflation",
     Withdrawal,
     65,
     "Living",
     [](Event& e) {
         e.endAge = 90;
         e.amount = 40000;
         e.applyInflation = 1;
     },
     {" 65.0 Living - Withdraw $40,000.00/yr. until age 90.00.",
      "        This withdrawal will be adjusted each year by the current inflation rate."}},
    {"one-time deposit",
     Deposit,
     50,
     "Bonus",
     [](Event& e) {
         e.amount = 5000;
         e.oneTime = 1;
         // Identifier 0 is resolved to the name "Savings", although Savings sits at position 1.
         e.accountId = kSavings;
     },
     {" 50.0 Bonus - Deposit $5,000.00 after taxes to Savings."}},
    {"mortgage without a sale",
     Mortgage,
     40,
     "House",
     [](Event& e) {
         e.endAge = 70;
         e.amount = 200000;
         e.downPayment = 20000;
         e.loanRate = 7.5;
         e.years = 30;
         // The expected line shows the payment stored here, 1,258.59.
         e.monthlyPayment = 1258.59f;
         e.appreciationRate = 3;
     },
     {" 40.0 House - $200,000.00 $20,000.00 down at 7.50% for 30 yrs. $1,258.59/Month.",
      "        Appreciation rate = 3.00%."}},
    {"recurring deposit before taxes, growing",
     Deposit,
     45,
     "Salary",
     [](Event& e) {
         e.endAge = 65;
         e.amount = 80000;
         e.applyRate = 2.5f;
         e.applyInflation = 1;
         // taxDeposit turns "after taxes" into "before taxes". The rate and the inflation flag
         // each add a line of their own.
         e.taxDeposit = 1;
         e.accountId = kSavings;
     },
     {" 45.0 Salary - Deposit $80,000.00/yr. before taxes to Savings until age 65.00.",
      "        This deposit will be adjusted each year by 2.50%",
      "        This deposit will be adjusted each year by the current inflation rate."}},
    {"one-time withdrawal ignores its rates",
     Withdrawal,
     70,
     "Trip",
     [](Event& e) {
         // Because the withdrawal is one-time, neither rate line appears and no end age is
         // printed. The smart flag and the account marker still add text.
         e.endAge = 0;
         e.amount = 10000;
         e.oneTime = 1;
         e.applyRate = 2;
         e.applyInflation = 1;
         e.smartWithdrawal = 1;
         e.accountId = kSavings;
         e.accountSet = kAccountSetMarker;
     },
     {" 70.0 Trip - Withdraw $10,000.00(Smart value in effect).",
      "        The funds will be withdrawn from the Savings account."}},
    {"withdrawal account without its marker",
     Withdrawal,
     66,
     "Gifts",
     [](Event& e) {
         e.endAge = 80.5f;
         e.amount = 1200;
         e.applyRate = -1;
         e.accountId = kSavings;
         // Without kAccountSetMarker the account chosen is not named, so no "funds will be
         // withdrawn" line appears.
         e.accountSet = 0;
     },
     {" 66.0 Gifts - Withdraw $1,200.00/yr. until age 80.50.",
      "        This withdrawal will be adjusted each year by -1.00%"}},
    {"budget withdrawal",
     Withdrawal,
     66,
     "Household",
     [](Event& e) {
         e.endAge = 90;
         e.amount = 36000;
         e.workingAmount = 36000;
         e.budgetNumber = 1;
         e.budgetWithdrawal = 1;
         e.accountId = kSavings;
         e.accountSet = kAccountSetMarker;
     },
     {" 66.0 Budget - Household - Withdraw $36,000.00/yr. until age 90.00.",
      "        The funds will be withdrawn from the Savings account."}},
    {"budget summary",
     BudgetSummary,
     60,
     "Travel",
     [](Event& e) {
         e.endAge = 75;
         e.amount = 8000;
     },
     {" 60.0 Budget - Travel - $8,000.00 will be withdrawn until age 75.00.",
      "        This withdrawal will be adjusted each year by the individual budget item's "
      "inflation rate."}},
    {"recurring transfer keeps the blank of a short end age",
     Transfer,
     5,
     "College",
     [](Event& e) {
         // The start age 5 prints as "  5.0" and the end age as " 8.50", each padded to a fixed
         // width.
         e.endAge = 8.5f;
         e.amount = 2000;
         e.applyRate = 1;
         e.applyInflation = 1;
         e.fromAccountId = kSavings;
         e.accountId = kHouseFund;
     },
     {"  5.0 College - Transfer $2,000.00/yr. from Savings to House Fund until age  8.50.",
      "        This transfer will be adjusted each year by 1.00%",
      "        This transfer will be adjusted each year by the current inflation rate."}},
    {"one-time transfer",
     Transfer,
     60,
     "Rollover",
     [](Event& e) {
         e.amount = 1000;
         e.oneTime = 1;
         // The rate on a one-time transfer is not described.
         e.applyRate = 3;
         e.fromAccountId = kIra;
         e.accountId = kSavings;
     },
     {" 60.0 Rollover - Transfer $1,000.00 from IRA to Savings."}},
    {"transfer of all funds",
     Transfer,
     66,
     "Close",
     [](Event& e) {
         e.transferAll = 1;
         // With transferAll set, the amount is not printed.
         e.amount = 500;
         e.fromAccountId = kHouseFund;
         e.accountId = kSavings;
     },
     {" 66.0 Close - All of the funds from House Fund will be transferred to Savings."}},
    {"fundamentals with a new tax rate and an account rate",
     Fundamentals,
     65,
     "Retire",
     [](Event& e) {
         e.endAge = 65;
         e.newTaxRate = 20;
         // The new inflation rate equals the initial 4 %, so only the tax rate and the account's
         // new rate are shown.
         e.newInflationRate = 4;
         e.accountId = kSavings;
         e.newAccountRate = 5;
     },
     {" 65.0 Retire - Rate Change:  Tax=20.00%  Savings=5.00%"}},
    {"credit card",
     Loan,
     45,
     "Visa",
     [](Event& e) {
         e.creditCardMarker = kCreditCardMarker;
         e.endAge = 48;
         e.amount = 8000;
         e.loanRate = 18;
         e.monthlyPayment = 300;
         e.monthlyPurchases = 50;
         e.payoffMonths = 37;
         // The payoff line uses the event's end age of 48.
         e.payoffYears = 37.0f / 12;
         e.cardTotalInterest = 2702.5f;
         e.accountId = kSavings;
         e.accountSet = kAccountSetMarker;
     },
     {" 45.0 Visa - Paying off $8,000.00 credit card debt with $300.00/month.",
      "        Additional purchases of $50.00/month added to debt.",
      "        The payments will be withdrawn from the Savings account.",
      "        Paying off Visa at age 48.00."}},
    {"credit card paid off after its payoff age",
     Loan,
     45,
     "Store",
     [](Event& e) {
         e.creditCardMarker = kCreditCardMarker;
         e.endAge = 50;
         e.amount = 900;
         e.monthlyPayment = 100;
         // With the end age of 50 later than the 0.83-year payoff, and with no purchases or
         // account marker, only the first line is expected.
         e.payoffYears = 0.83f;
         e.accountId = kSavings;
     },
     {" 45.0 Store - Paying off $900.00 credit card debt with $100.00/month."}},
    {"car loan sold before the end",
     Loan,
     45,
     "Car",
     [](Event& e) {
         e.endAge = 50;
         e.sellAge = 55;
         e.amount = 30000;
         e.downPayment = 5000;
         e.loanRate = 6;
         e.years = 5;
         e.monthlyPayment = 483.32f;
         // The loan goes to Car, an asset account, which adds the deposit line and, because the
         // sell age is set, the "Selling asset" line.
         e.accountId = kCar;
         e.paymentAccountId = kSavings;
         e.paymentAccountSet = kAccountSetMarker;
     },
     {" 45.0 Car - $30,000.00 $5,000.00 down at 6.00% for  5 yrs. $483.32/Month.",
      "        Loan amount deposited to Car",
      "        The payments will be withdrawn from the Savings account.",
      "        Paying loan off at age 50.00.", "        Selling asset at age 55.00."}},
    {"loan into savings sells nothing",
     Loan,
     50,
     "Boat",
     [](Event& e) {
         e.endAge = 50;
         e.sellAge = 55;
         e.amount = 10000;
         e.loanRate = 9;
         e.years = 10;
         e.monthlyPayment = 126.68f;
         // The loan goes into the savings account, so the sell age writes no line. The payment
         // account has no marker, so no payments line appears either.
         e.accountId = kSavings;
         e.paymentAccountId = kSavings;
     },
     {" 50.0 Boat - $10,000.00 $0.00 down at 9.00% for 10 yrs. $126.68/Month.",
      "        Loan amount deposited to Savings"}},
    {"mortgage with equity, extras, payoff and sale",
     Mortgage,
     50,
     "Condo",
     [](Event& e) {
         e.endAge = 70;
         e.sellAge = 80;
         e.amount = 300000;
         e.downPayment = 60000;
         // With equityDownPayment set, the amount shown is 300,000 - 60,000 = 240,000, and the
         // down payment is reported as going to equity.
         e.equityDownPayment = 1;
         e.loanRate = 6;
         e.years = 25;
         e.monthlyPayment = 1546.31f;
         e.appreciationRate = 2.5f;
         // Taxes and closing costs print as plain numbers with trailing blanks, without the money
         // format.
         e.propertyTaxes = 4000;
         e.closingCosts = 3500.5f;
         e.sellingExpenseRate = 6;
         e.extraPrincipal = 200;
         // In mode 2 the line gives a starting age, printed as 45, the plan's start age, though
         // the event starts at 50.
         e.extraPrincipalMode = 2;
         e.paymentAccountId = kSavings;
         e.paymentAccountSet = kAccountSetMarker;
     },
     {" 50.0 Condo - $240,000.00 at 6.00% for 25 yrs. $1,546.31/Month.",
      "        $60,000.00 to equity -- no withdrawal.",
      "        An additional $200.00/Month will be applied to the principal starting at age  45.",
      "        Appreciation rate = 2.50%.", "        Property Taxes = 4000.00    ",
      "        Closing Costs = 3500.50    ", "        Paying off property at age 70.00.",
      "        The payments will be withdrawn from the Savings account.",
      "        Selling property at age 80.00.",
      "        Selling expenses will be 6.00% of the selling price."}},
    {"mortgage sold after the plan ends",
     Mortgage,
     46,
     "Cabin",
     [](Event& e) {
         e.endAge = 96;
         // A sell age of 96 lies past the plan's end age of 95, so no selling line is expected.
         // Extra-principal mode 1 uses the "An Additional" wording.
         e.sellAge = 96;
         e.amount = 100000;
         e.loanRate = 5;
         e.years = 50;
         e.monthlyPayment = 454.14f;
         e.appreciationRate = -1;
         e.extraPrincipal = 50;
         e.extraPrincipalMode = 1;
     },
     {" 46.0 Cabin - $100,000.00 $0.00 down at 5.00% for 50 yrs. $454.14/Month.",
      "        An Additional $50.00/Month is applied to the principal.",
      "        Appreciation rate = -1.00%.", "        Paying off property at age 96.00."}},
    {"RMD distribution",
     RmdDistribution,
     73,
     "IRA -- RMD option, Table 1.",
     [](Event& e) {
         e.endAge = 120;
         // An RMD event's description is its whole first line, with no " - " separator after it.
         e.rmdTable = 1;
     },
     {" 73.0 IRA -- RMD option, Table 1.",
      "        The funds will be transferred from the selected accounts in proportional amounts.",
      "        The funds will be transferred each year to the Savings account. "}},
    {"asset allocation withdrawal",
     AssetAllocationWithdrawal,
     65,
     "Asset allocation withdrawal option in effect.",
     [](Event& e) {
         e.endAge = 120;
         e.amount = 1000;
     },
     {" 65.0 Asset allocation withdrawal option in effect.",
      "        Withdrawals over $1,000.00 will be withdrawn each year from the selected accounts "
      "in proportional amounts."}},
    {"account that no longer exists",
     Deposit,
     55,
     "Gift",
     [](Event& e) {
         e.amount = 100;
         e.oneTime = 1;
         // No account has identifier 42, so the account's name is replaced by "(missing account)".
         e.accountId = 42;
     },
     {" 55.0 Gift - Deposit $100.00 after taxes to (missing account)."}},
    {"no event", NoEvent, 50, "nothing", [](Event&) {}, {}},
    {"free record", FreeEvent, 50, "nothing", [](Event&) {}, {}},
    {"unknown type", static_cast<EventType>(42), 50, "nothing", [](Event&) {}, {}},
};

// Each case gets its own plan, so no earlier event affects the rate comparisons.
TEST(EventDescriptions, EveryKindOfEventHasItsLines) {
    for (const DescriptionCase& c : kCases) {
        auto s = plan();
        Event& event = addEvent(*s, c.type, c.startAge, c.description);
        c.fill(event);
        EXPECT_EQ(eventLines(*s), c.expected) << c.name;
    }
}

TEST(EventDescriptions, NoEventsWriteNoLineAtAll) {
    auto s = plan();
    // With no events in use, even the Initial Rates line is left out.
    EXPECT_TRUE(describe(*s).empty());
}

TEST(EventDescriptions, InitialRatesComeFirst) {
    auto s = plan();
    // A single record, even a NoEvent one, is enough to bring out the Initial Rates line, while
    // the record itself adds nothing.
    addEvent(*s, NoEvent, 50, "");
    EXPECT_EQ(describe(*s), Lines{" 45.0 Initial Rates  Tax=15.00% Inflation=4.00%"});
}

TEST(EventDescriptions, FundamentalsShowOnlyWhatChangedSinceThePreviousRates) {
    auto s = plan();
    auto fundamentals = [&](float age, float tax, float inflation) {
        Event& e = addEvent(*s, Fundamentals, age, "Rates");
        e.endAge = age;
        e.newTaxRate = tax;
        e.newInflationRate = inflation;
    };
    fundamentals(50, 15, 4);   // the initial rates again
    fundamentals(55, 15, 3);   // inflation changes
    fundamentals(60, 25, 3);   // tax changes
    fundamentals(65, 25, 3.5); // compared with the event before it, not the initial rates
    // A rate equal to the previous one leaves only blanks after "Rate Change:".
    EXPECT_EQ(eventLines(*s),
              (Lines{" 50.0 Rates - Rate Change:   ", " 55.0 Rates - Rate Change:   Inf.=3.00%  ",
                     " 60.0 Rates - Rate Change:  Tax=25.00%  ",
                     " 65.0 Rates - Rate Change:   Inf.=3.50%  "}));
}

TEST(EventDescriptions, EventsAreListedByStartAgeThenType) {
    auto s = plan();
    Event& living = addEvent(*s, Withdrawal, 65, "Living");
    living.amount = 100;
    living.oneTime = 1;
    Event& pension = addEvent(*s, Deposit, 65, "Pension");
    pension.amount = 200;
    pension.oneTime = 1;
    pension.accountId = kSavings;
    // Both rates equal the initial ones, so the Retire line lists no rate.
    addEvent(*s, Fundamentals, 65, "Retire").newTaxRate = 15;
    s->events[2].newInflationRate = 4;
    Event& salary = addEvent(*s, Deposit, 45, "Salary");
    salary.amount = 300;
    salary.oneTime = 1;
    salary.accountId = kSavings;
    // The events were added out of order. At age 65 the expected order is the rate change, then
    // the deposit, then the withdrawal.
    EXPECT_EQ(eventLines(*s), (Lines{" 45.0 Salary - Deposit $300.00 after taxes to Savings.",
                                     " 65.0 Retire - Rate Change:   ",
                                     " 65.0 Pension - Deposit $200.00 after taxes to Savings.",
                                     " 65.0 Living - Withdraw $100.00."}));
}

TEST(EventDescriptions, ListLineIsTheRowOfTheFirstLineAndOthersStayUnlisted) {
    auto s = plan();
    // With aaMethod at 0, the asset-allocation event writes no line.
    s->accountTable.aaMethod = 0;
    addEvent(*s, Withdrawal, 50, "Two lines").applyInflation = 1;
    addEvent(*s, NoEvent, 51, "");
    addEvent(*s, AssetAllocationWithdrawal, 52, "Off");
    addEvent(*s, Deposit, 53, "One line").oneTime = 1;
    // A stale row in the last slot must be reset to kNotListed, even though that slot is unused.
    s->events[kEventSlots - 1].listLine = 7;
    ListSink sink;
    describeEvents(*s, sink);
    // The four rows are Initial Rates, the withdrawal and its inflation line, and the one-time
    // deposit at row 3.
    ASSERT_EQ(sink.lines.size(), 4u);
    EXPECT_EQ(valueOf(s->events[0].listLine), 1);
    EXPECT_EQ(valueOf(s->events[1].listLine), kNotListed);
    EXPECT_EQ(valueOf(s->events[2].listLine), kNotListed);
    EXPECT_EQ(valueOf(s->events[3].listLine), 3);
    for (int i = 4; i < kEventSlots; ++i)
        EXPECT_EQ(valueOf(s->events[i].listLine), kNotListed) << i;
}

// Methods 0, 4 and -7 are described as account order, and the stored method is changed to 3.
TEST(EventDescriptions, RmdMethodOutsideItsRangeIsRepairedToAccountOrder) {
    for (const std::int16_t method : {0, 4, -7}) {
        auto s = plan();
        s->accountTable.rmdWithdrawalMethod = method;
        addEvent(*s, RmdDistribution, 73, "IRA").rmdTable = 1;
        const Lines lines = eventLines(*s);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], "        The funds will be transferred from the selected accounts in "
                            "account order.");
        EXPECT_EQ(valueOf(s->accountTable.rmdWithdrawalMethod), 3);
    }
    // Method 2 is in range: it gives "equal amounts" and is left as it was.
    auto s = plan();
    s->accountTable.rmdWithdrawalMethod = 2;
    addEvent(*s, RmdDistribution, 73, "IRA").rmdTable = 1;
    EXPECT_EQ(eventLines(*s)[1], "        The funds will be transferred from the selected accounts "
                                 "in equal amounts.");
    EXPECT_EQ(valueOf(s->accountTable.rmdWithdrawalMethod), 2);
}

TEST(EventDescriptions, DescriptionWithoutItsZeroEndsAtTheField) {
    auto s = plan();
    Event& e = addEvent(*s, Withdrawal, 50, "");
    // memset fills the whole field with 'x' and leaves no terminating zero, so the description
    // read is exactly sizeof e.description characters.
    std::memset(e.description, 'x', sizeof e.description);
    e.oneTime = 1;
    EXPECT_EQ(eventLines(*s),
              Lines{" 50.0 " + std::string(sizeof e.description, 'x') + " - Withdraw $0.00."});
}

TEST(EventDescriptions, NoiseInEveryRecordIsDescribedWithoutHarm) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        auto s = test::noisyScenario(kEventSlots, seed);
        ListSink sink;
        describeEvents(*s, sink);
        ASSERT_FALSE(sink.lines.empty());
        // Row 0 is the Initial Rates line, so no event may point to it. Every other row number
        // must lie inside the list.
        for (const Event& event : s->events)
            EXPECT_TRUE(
                event.listLine == kNotListed ||
                (event.listLine > 0 && event.listLine < static_cast<int>(sink.lines.size())))
                << event.listLine;
    }
}

} // namespace
} // namespace azodiva
