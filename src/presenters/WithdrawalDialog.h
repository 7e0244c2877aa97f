#pragma once

#include "presenters/EventSlotDialog.h"

namespace azodiva {

/// "Withdrawal": a yearly or one-time withdrawal from an account, or "No Selection" for the
/// usual order of accounts. A budget withdrawal opens with everything but its account disabled,
/// and its account is also the budget's.
class WithdrawalDialog : public EventSlotDialog {
public:
    WithdrawalDialog(Scenario& scenario, int slot);

    std::string_view caption() const override { return "Withdrawal"; }
    int helpContext() const override { return 516; }

private:
    PressResult pressButton(std::string_view button) override;
    PressResult accept();
    bool isBudgetWithdrawal() const { return event().isBudgetWithdrawal(); }
    /// The budget this withdrawal carries out, or null.
    Budget* budget();
};

} // namespace azodiva
