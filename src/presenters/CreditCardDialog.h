#pragma once

#include "presenters/EventSlotDialog.h"

namespace azodiva {

/// "Credit Card Debt": a card balance with monthly payments and purchases, and how long it takes
/// to pay off. Opened as the payoff calculator it adds nothing to the plan: its event fields are
/// disabled, its inputs are taken without range checks and the slot is never written.
class CreditCardDialog : public EventSlotDialog {
public:
    enum class Mode { Event, Calculator };

    CreditCardDialog(Scenario& scenario, int slot, Mode mode = Mode::Event);

    std::string_view caption() const override { return "Credit Card Debt"; }
    int helpContext() const override { return 1586; }

private:
    PressResult pressButton(std::string_view button) override;
    std::optional<FieldError> calculate();
    void showPayoff();

    Mode m_mode;
};

} // namespace azodiva
