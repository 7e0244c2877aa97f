#pragma once

#include "presenters/EventSlotDialog.h"

namespace azodiva {

/// "Deposit": a yearly or one-time deposit into an account.
class DepositDialog : public EventSlotDialog {
public:
    DepositDialog(Scenario& scenario, int slot);

    std::string_view caption() const override { return "Deposit"; }
    int helpContext() const override { return 257; }

private:
    PressResult pressButton(std::string_view button) override;
};

} // namespace azodiva
