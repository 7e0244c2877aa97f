#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace azodiva {

/// Type codes of the `type` field of an Event.
enum EventType : std::int16_t {
    BudgetSummary = -2,
    RmdDistribution = -1,
    NoEvent = 0,
    Fundamentals = 1,
    Deposit = 2,
    Loan = 3, // a credit card debt when creditCardMarker is kCreditCardMarker
    Mortgage = 4,
    Transfer = 5,
    Withdrawal = 6, // a budget withdrawal when budgetWithdrawal is 1
    AssetAllocationWithdrawal = 7,
    FreeEvent = 99,
};

/// An account reference in an event is honoured only when its marker field holds this value.
inline constexpr std::int16_t kAccountSetMarker = 438;
/// creditCardMarker of a Loan that is a credit card debt.
inline constexpr std::int16_t kCreditCardMarker = -1000;
/// listLine of an event that is not in the event list.
inline constexpr std::int16_t kNotListed = 1000;

/// Event run states.
enum RunState : std::int16_t { Pending = 0, Active = 1, Finished = 2 };

#pragma pack(push, 1)
/// One financial event: 160 bytes, the same layout for every type; several offsets carry a
/// different field depending on the type (W/D/T = withdrawal, deposit, transfer).
///
///   off type  field(s)
///     0 i16   listLine
///     2 f32   startAge
///     6 f32   endAge
///    10 f32   applyRate (W/D/T) | sellAge (loan, mortgage) | payoffMonths (card)
///    14 i16   oneTime (W/D/T) | paidOff (debts, run)
///    16 i16   type
///    18 f32   amount | newTaxRate (Fundamentals)
///    22 i16   smartWithdrawal (W) | taxDeposit (D) | fromAccountId (T) | rmdTable (RMD)
///    24 i16   accountId | equityDownPayment (mortgage)
///    26 i16   applyInflation (W/D/T) | inflateTaxes (mortgage) | creditCardMarker (loan)
///    28 f32   workingAmount (run)
///    32 f32   newInflationRate | downPayment | cardTotalInterest
///    36 f32   monthlyPayment
///    40 f32   loanRate | newAccountRate (Fundamentals)
///    44 i16   years (loan, mortgage) | accountSet (W, card)
///    46 f32   netValue (run)
///    50 f32   principalPaid (run)
///    54 f32   interestPaid (run)
///    58 i16   paymentAccountSet
///    60 f32   appreciationRate | payoffYears (card)
///    64 i16   budgetNumber
///    66 i16   transferAll (T) | monthIndex (debts, run)
///    68 i16   runState (run)
///    70 c[50] description
///   120 14    reserved
///   134 f32   minimumSmartWithdrawal (W) | propertyTaxes (mortgage) | monthlyPurchases (card)
///   138 f32   closingCosts
///   142 f32   sellingExpenseRate
///   146 f32   extraPrincipal
///   150 4     reserved
///   154 i16   propertySold (run)
///   156 i16   budgetWithdrawal (W) | extraPrincipalMode (mortgage)
///   158 i16   paymentAccountId
struct Event {
    std::int16_t listLine;
    float startAge;
    float endAge;
    union {
        float applyRate;
        float sellAge;
        float payoffMonths;
    };
    union {
        std::int16_t oneTime;
        std::int16_t paidOff;
    };
    std::int16_t type;
    union {
        float amount;
        float newTaxRate;
    };
    union {
        std::int16_t smartWithdrawal;
        std::int16_t taxDeposit;
        std::int16_t fromAccountId;
        std::int16_t rmdTable;
    };
    union {
        std::int16_t accountId;
        std::int16_t equityDownPayment;
    };
    union {
        std::int16_t applyInflation;
        std::int16_t inflateTaxes;
        std::int16_t creditCardMarker;
    };
    float workingAmount;
    union {
        float newInflationRate;
        float downPayment;
        float cardTotalInterest;
    };
    float monthlyPayment;
    union {
        float loanRate;
        float newAccountRate;
    };
    union {
        std::int16_t years;
        std::int16_t accountSet;
    };
    float netValue;
    float principalPaid;
    float interestPaid;
    std::int16_t paymentAccountSet;
    union {
        float appreciationRate;
        float payoffYears;
    };
    std::int16_t budgetNumber;
    union {
        std::int16_t transferAll;
        std::int16_t monthIndex;
    };
    std::int16_t runState;
    char description[50];
    std::uint8_t reserved120[14];
    union {
        float minimumSmartWithdrawal;
        float propertyTaxes;
        float monthlyPurchases;
    };
    float closingCosts;
    float sellingExpenseRate;
    float extraPrincipal;
    std::uint8_t reserved150[4];
    std::int16_t propertySold;
    union {
        std::int16_t budgetWithdrawal;
        std::int16_t extraPrincipalMode;
    };
    std::int16_t paymentAccountId;

    bool isCreditCard() const { return type == Loan && creditCardMarker == kCreditCardMarker; }
    bool isBudgetWithdrawal() const { return type == Withdrawal && budgetWithdrawal == 1; }
    /// The account named by accountId, honoured only with the marker (withdrawals, cards).
    bool namesAccount() const { return accountId >= 0 && accountSet == kAccountSetMarker; }
    /// The payment account of a loan or mortgage, honoured only with its marker.
    bool namesPaymentAccount() const {
        return paymentAccountId >= 0 && paymentAccountSet == kAccountSetMarker;
    }
};
#pragma pack(pop)

static_assert(sizeof(Event) == 160);
static_assert(offsetof(Event, startAge) == 2);
static_assert(offsetof(Event, endAge) == 6);
static_assert(offsetof(Event, sellAge) == 10);
static_assert(offsetof(Event, oneTime) == 14);
static_assert(offsetof(Event, type) == 16);
static_assert(offsetof(Event, amount) == 18);
static_assert(offsetof(Event, fromAccountId) == 22);
static_assert(offsetof(Event, accountId) == 24);
static_assert(offsetof(Event, creditCardMarker) == 26);
static_assert(offsetof(Event, workingAmount) == 28);
static_assert(offsetof(Event, downPayment) == 32);
static_assert(offsetof(Event, monthlyPayment) == 36);
static_assert(offsetof(Event, loanRate) == 40);
static_assert(offsetof(Event, years) == 44);
static_assert(offsetof(Event, netValue) == 46);
static_assert(offsetof(Event, principalPaid) == 50);
static_assert(offsetof(Event, interestPaid) == 54);
static_assert(offsetof(Event, paymentAccountSet) == 58);
static_assert(offsetof(Event, appreciationRate) == 60);
static_assert(offsetof(Event, budgetNumber) == 64);
static_assert(offsetof(Event, monthIndex) == 66);
static_assert(offsetof(Event, runState) == 68);
static_assert(offsetof(Event, description) == 70);
static_assert(offsetof(Event, reserved120) == 120);
static_assert(offsetof(Event, propertyTaxes) == 134);
static_assert(offsetof(Event, closingCosts) == 138);
static_assert(offsetof(Event, sellingExpenseRate) == 142);
static_assert(offsetof(Event, extraPrincipal) == 146);
static_assert(offsetof(Event, reserved150) == 150);
static_assert(offsetof(Event, propertySold) == 154);
static_assert(offsetof(Event, extraPrincipalMode) == 156);
static_assert(offsetof(Event, paymentAccountId) == 158);

/// Makes the record free: offsets 2-15 and 18-70 zero (the description becomes empty), type 99,
/// and the fields at 134, 138, 146, 156 and 158 zero. `listLine`, the rest of the description,
/// the reserved areas, `sellingExpenseRate` and `propertySold` keep their bytes.
void clearEvent(Event& event);

/// The event's description as text, up to its first NUL.
std::string description(const Event& event);

} // namespace azodiva
