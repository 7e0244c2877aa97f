#pragma once

#include "calculators/FieldValidation.h"

#include <optional>
#include <string_view>

namespace azodiva {

// The checks that the analysis and "Create This Reridazav Event" share. Each stores the value
// and returns nothing, or returns the error and leaves the value alone.

/// A mortgage term: more than 0 and less than 51 years.
std::optional<FieldError> readReridazavYears(std::string_view text, int field, int& years);

/// The refinancing age: whole years 1 to 120, not below the existing mortgage's start age.
std::optional<FieldError> readReridazavAge(std::string_view text, int mortgageStartAge, float& age);

/// Cash out: 0 to 100,000,000.
std::optional<FieldError> readCashOut(std::string_view text, float& cashOut);

/// A mortgage rate: 1 to 1000 %.
std::optional<FieldError> readMortgageRate(std::string_view text, int field, float& rate);

} // namespace azodiva
