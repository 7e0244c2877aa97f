#pragma once

#include "presenters/EventSlotDialog.h"

#include <array>

namespace azodiva {

/// "Fundamentals": from its start age on, new tax and inflation rates and, optionally, a new rate
/// for one account, chosen through the "Account Rate" dialog.
class FundamentalsDialog : public EventSlotDialog {
public:
    /// The window "Press to change selected account's rate" asks for.
    static constexpr std::string_view kAccountRate = "Account Rate";

    FundamentalsDialog(Scenario& scenario, int slot);

    std::string_view caption() const override { return "Fundamentals"; }
    int helpContext() const override { return 262; }

    /// The account that "Press to change selected account's rate" opens the "Account Rate"
    /// dialog for: its position, or -1 when none is selected.
    int rateAccount();
    /// The "Account Rate" dialog's OK: checks the rate, writes it to the account's current rate
    /// and remembers that a rate was chosen.
    std::optional<FieldError> setAccountRate(int position, std::string_view text);

private:
    PressResult pressButton(std::string_view button) override;
    PressResult accept();
    /// The newest Fundamentals event before this slot, or null.
    const Event* previousFundamentals() const;

    bool m_rateChosen = false;
    /// The accounts' current rates on opening, for Cancel.
    std::array<float, kMaxAccounts> m_currentRates{};
};

/// "Account Rate": the current rate of one account, "%-8.3f" under "Effective Yearly Rate".
struct AccountRateView {
    std::string accountName;
    std::string rate;
};
AccountRateView accountRateView(const Scenario& scenario, int position);

} // namespace azodiva
