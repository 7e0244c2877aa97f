#pragma once

#include "calculators/FieldValidation.h"

#include <string_view>

namespace azodiva {

/// The range checks of the event and Initial Values dialogs, in one table so that the dialogs and
/// the command-line tool refuse the same values with the same message and caption. Every range is
/// inclusive; `field` is left to the dialog that uses the rule.
namespace eventRules {

inline constexpr float kMaxAmount = 100000000;

// Ages.
inline constexpr NumberField kStartAge{kNoField, kFieldBuffer, 1, 120, 7, "START AGE ERROR"};
inline constexpr NumberField kEndAge{kNoField, kFieldBuffer, 1, 120, 7, "END AGE ERROR"};
inline constexpr NumberField kPayoffAge{kNoField, kFieldBuffer, 1, 120, 7, "PAYOFF AGE ERROR"};
inline constexpr NumberField kLoanSellAge{kNoField, kFieldBuffer, 0, 120, 3, "SELL AGE ERROR"};
inline constexpr NumberField kMortgageSellAge{kNoField, kFieldBuffer, 0, 120, 3, "AGE ERROR"};

// Amounts.
inline constexpr NumberField kAmount{kNoField, kAmountBuffer, 1, kMaxAmount, 2, "AMOUNT ERROR"};
inline constexpr NumberField kOptionalAmount{kNoField, kAmountBuffer, 0, kMaxAmount,
                                             2,        "AMOUNT ERROR"};
inline constexpr NumberField kMortgageDownPayment{kNoField, kAmountBuffer,       0, kMaxAmount,
                                                  2,        "DOWN PAYMENT ERROR"};

// Rates (percent).
inline constexpr NumberField kApplyRate{kNoField, kFieldBuffer, -20, 20, 8, "APPLY RATE ERROR"};
inline constexpr NumberField kNewTaxRate{kNoField, kFieldBuffer, 0, 1000, 4, "TAX RATE ERROR"};
inline constexpr NumberField kNewInflationRate{kNoField, kFieldBuffer,          0, 1000,
                                               4,        "INFLATION RATE ERROR"};
inline constexpr NumberField kLoanRate{kNoField, kFieldBuffer, 1, 1000, 6, "RATE ERROR"};
inline constexpr NumberField kPropertyRate{kNoField, kFieldBuffer, -1000, 1000, 6, "RATE ERROR"};

/// "No of Years" of loans and mortgages, read as a whole number.
inline constexpr NumberField kYears{kNoField, kFieldBuffer, 1, 100, 5, "NO OF YEARS ERROR"};

// Initial Values.
inline constexpr NumberField kBirthMonth{kNoField, kFieldBuffer, 1, 12, 9, "BIRTH MONTH ERROR"};
inline constexpr NumberField kBirthDay{kNoField, kFieldBuffer, 1, 31, 10, "BIRTH DAY ERROR"};
inline constexpr NumberField kPlanStartAge = kStartAge;
inline constexpr NumberField kPlanEndAge = kEndAge;
inline constexpr NumberField kPlanInflationRate{kNoField, kFieldBuffer,          -20, 20,
                                                4,        "INFLATION RATE ERROR"};
inline constexpr NumberField kPlanTaxRate = kNewTaxRate;
/// The whole end age less the whole start age may be at most this.
inline constexpr int kMaxAgeRange = 99;
inline constexpr std::string_view kAgeRangeText = "The age range must be less than 100!";
inline constexpr std::string_view kAgeRangeCaption = "Age Range Error!";

/// The accelerated monthly payment of a mortgage, with its own message.
inline constexpr float kMaxExtraPrincipal = 100000;
inline constexpr std::string_view kExtraPrincipalText =
    "This amount must be greater than or equal to  0.00 and less than 99999.99";
inline constexpr std::string_view kExtraPrincipalCaption = "Additional Monthly Amount Error";

/// A credit card debt may not start before the plan.
inline constexpr std::string_view kCardStartText =
    "The Start Age must be equal or greater than the Initial Values Start Age!";

/// The "Account Rate" dialog's check (validateRange).
inline constexpr float kMinAccountRate = -200;
inline constexpr float kMaxAccountRate = 200;
inline constexpr std::string_view kAccountRateCaption = "RATE ERROR";

} // namespace eventRules

} // namespace azodiva
