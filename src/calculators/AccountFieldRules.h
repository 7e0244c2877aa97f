#pragma once

#include <string>
#include <string_view>

namespace azodiva {

/// The ranges "Account Information" checks its numbers against (validateRange), shared with the
/// checks of a plan built from a file, so both refuse the same values with the same caption.
namespace accountRules {

/// "Initial Amount" lies within plus or minus this.
inline constexpr float kAmountLimit = 100000000;
/// The rates ("Rate", the random rates, "Penalty Rate") lie within plus or minus this.
inline constexpr float kRateLimit = 200;
inline constexpr float kMaxPenaltyAge = 120;

inline constexpr std::string_view kAmountCaption = "AMOUNT ERROR";
inline constexpr std::string_view kRateCaption = "RATE ERROR";
inline constexpr std::string_view kPenaltyAgeCaption = "PENALTY AGE ERROR";

/// The refusals of a name.
inline constexpr std::string_view kNameCaption = "ACCOUNT NAME ERROR";
inline constexpr std::string_view kEmptyNameText = "Please enter a name for the account.";
inline std::string duplicateNameText(std::string_view otherName) {
    return "Another account is already named " + std::string(otherName) +
           ". Please choose a different name.";
}

} // namespace accountRules

} // namespace azodiva
