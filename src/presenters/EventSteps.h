/*
 * Defines the FieldStep constants that event dialogs pass to runSteps, each pairing a label with
 * its rule from eventRules, a reading mode and a store into one Event field. Ages are read as
 * whole years, rate and amount as typed reals, the year count as an integer.
 */
#pragma once

#include "calculators/EventFieldRules.h"
#include "presenters/EventSlotDialog.h"

namespace azodiva::eventSteps {

/// The steps that several event dialogs share.
inline constexpr FieldStep kStartAge{"Start Age", eventRules::kStartAge, Reading::WholeYears,
                                     [](Event& e, float v) { e.startAge = v; }};
// Stores into endAge, the same field as "End Age", so a dialog's OK lists only one of the two
// steps.
inline constexpr FieldStep kPayoffAge{"Payoff Age", eventRules::kPayoffAge, Reading::WholeYears,
                                      [](Event& e, float v) { e.endAge = v; }};
inline constexpr FieldStep kLoanRate{"Rate", eventRules::kLoanRate, Reading::Real,
                                     [](Event& e, float v) { e.loanRate = v; }};
inline constexpr FieldStep kAmount{"Amount", eventRules::kAmount, Reading::Real,
                                   [](Event& e, float v) { e.amount = v; }};
inline constexpr FieldStep kApplyRate{"Apply Rate", eventRules::kApplyRate, Reading::Real,
                                      [](Event& e, float v) { e.applyRate = v; }};
// Read as an integer, passed through as a float, then narrowed to int16_t when stored.
inline constexpr FieldStep kYears{
    "No of Years", eventRules::kYears, Reading::Integer,
    [](Event& e, float v) { e.years = static_cast<std::int16_t>(v); }};

/// "End Age", read as the event's check boxes say.
constexpr FieldStep endAge(Reading reading) {
    // The reading is a parameter so that each dialog can pick a checked or unchecked mode for this
    // field.
    return {"End Age", eventRules::kEndAge, reading, [](Event& e, float v) { e.endAge = v; }};
}

} // namespace azodiva::eventSteps
