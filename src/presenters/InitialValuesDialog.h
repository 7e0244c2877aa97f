#pragma once

#include "platform/Clock.h"
#include "presenters/EventDialog.h"

namespace azodiva {

/// "Initial Values": the plan's ages, birthday, base inflation and tax rates, and the totals of
/// the accounts (read-only). Cancel puts back every value the dialog edits.
class InitialValuesDialog : public EventDialog {
public:
    InitialValuesDialog(Scenario& scenario, const Clock& clock);

    std::string_view caption() const override { return "Initial Values"; }
    int helpContext() const override { return 517; }
    bool usesBirthday() const { return m_scenario.initial.useBirthday == 1; }

private:
    PressResult pressButton(std::string_view button) override;
    PressResult accept();
    PressResult toggleBirthday();
    PressResult cancel();
    /// Checks and stores the birth month, then the birth day.
    std::optional<FieldError> storeBirthday();
    /// Reads a real field of the dialog by its rule.
    std::optional<FieldError> readReal(std::string_view label, const NumberField& rule,
                                       float& value) const;
    /// The start age as shown: with the birthday, its whole part and the part of a year since.
    std::string startAgeText(float startAge) const;

    bool checkedState(const CheckBox&) const override { return false; }
    void toggle(const CheckBox&, bool) override {}

    Scenario& m_scenario;
    const Clock& m_clock;
    InitialValues m_original;
};

} // namespace azodiva
