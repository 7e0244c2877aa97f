#pragma once

#include "presenters/EventSlotDialog.h"

namespace azodiva {

/// "Loan": money borrowed into an account and paid back monthly; "Calculate" shows the payment.
class LoanDialog : public EventSlotDialog {
public:
    LoanDialog(Scenario& scenario, int slot);

    std::string_view caption() const override { return "Loan"; }
    int helpContext() const override { return 260; }

private:
    PressResult pressButton(std::string_view button) override;
    /// Steps 1 to 11, which OK and "Calculate" share.
    std::optional<FieldError> calculate();
};

/// The level monthly payment of a loan or mortgage record, 0 when its term or rate cannot carry
/// one.
float recordPayment(const Event& event);

} // namespace azodiva
