#pragma once

#include <string>

namespace azodiva {

/// The Reridazav Analysis's inputs, remembered between openings: an existing mortgage, its
/// refinancing, and the rates that weigh the two choices.
struct ReridazavInputs {
    float mortgageStartAge = 0; ///< whole years
    float existingAmount = 0;   ///< principal: price less down payment
    float existingRate = 0;
    int existingYears = 0;
    float existingPayment = 0;  ///< computed
    float reridazavAge = 0;     ///< whole years
    float reridazavdAmount = 0; ///< the new principal; computed when 0 or less
    float cashOut = 0;
    bool cashOutAsSavings = false;
    float newRate = 0;
    int newYears = 0;
    float newPayment = 0; ///< computed
    float refiClosingCosts = 0;
    bool includeClosingCosts = false;
    float mortgagePoints = 0;
    bool includePoints = false;
    float effectiveTaxRate = 0;
    float savingsRate = 0;
};

/// The texts and check boxes of the Reridazav Analysis dialog.
struct ReridazavFields {
    std::string mortgageStartAge;
    std::string existingAmount;
    std::string existingRate;
    std::string existingYears;
    std::string reridazavAge;
    std::string reridazavdAmount;
    std::string cashOut;
    bool cashOutAsSavings = false;
    std::string newRate;
    std::string newYears;
    std::string refiClosingCosts;
    bool includeClosingCosts = false;
    std::string mortgagePoints;
    bool includePoints = false;
    std::string effectiveTaxRate;
    std::string savingsRate;
};

/// The dialog's controls.
enum ReridazavControl : int {
    MortgageStartAgeField = 104,
    ExistingAmountField = 105,
    ExistingRateField = 106,
    ExistingYearsField = 107,
    ExistingPaymentField = 108,
    ReridazavAgeField = 109,
    ReridazavdAmountField = 110,
    NewRateField = 111,
    NewYearsField = 112,
    NewPaymentField = 113,
    ClosingCostsField = 114,
    IncludeClosingCostsBox = 115,
    PointsField = 116,
    IncludePointsBox = 117,
    TaxRateField = 122,
    SavingsRateField = 123,
    ReridazavdAmountShown = 125,
    TotalCostsShown = 126,
    BreakEvenShown = 127,
    CashOutField = 128,
    CashOutAsSavingsBox = 129
};

} // namespace azodiva
