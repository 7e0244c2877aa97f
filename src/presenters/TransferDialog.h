#pragma once

#include "presenters/EventSlotDialog.h"

namespace azodiva {

/// "Transfer": moves an amount, or everything, from one account to another.
class TransferDialog : public EventSlotDialog {
public:
    TransferDialog(Scenario& scenario, int slot);

    std::string_view caption() const override { return "Transfer"; }
    int helpContext() const override { return 261; }

private:
    PressResult pressButton(std::string_view button) override;
    void toggle(const CheckBox& box, bool on) override;
    /// While everything is transferred, the amount and its growth mean nothing.
    void showTransferAll();
};

} // namespace azodiva
