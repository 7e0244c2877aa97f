#pragma once

#include "calculators/AcceleratedPaymentAnalysis.h"
#include "presenters/EventSlotDialog.h"

namespace azodiva {

/// What the Mortgage Calculator hands to a new mortgage: its four field texts and its payment.
struct MortgageEventHandOver {
    std::string amount;
    std::string downPayment;
    std::string rate;
    std::string years;
    std::string payment;
};

/// "Mortgage": a property bought with a mortgage, its taxes, appreciation, sale and accelerated
/// payments. "Schedule" and the two analyses open windows of their own beside the dialog.
class MortgageDialog : public EventSlotDialog {
public:
    /// The windows the buttons ask for (PressResult::opens).
    static constexpr std::string_view kSchedule = "Mortgage Schedule";
    static constexpr std::string_view kRefinancing = "Reridazav Analysis";
    static constexpr std::string_view kAccelerated = "Accelerated Mortgage Payment Analysis";

    /// A new mortgage from the Mortgage Calculator shows the calculator's values.
    MortgageDialog(Scenario& scenario, int slot,
                   const std::optional<MortgageEventHandOver>& handOver = std::nullopt);

    std::string_view caption() const override { return "Mortgage"; }
    int helpContext() const override { return 259; }

    /// The mortgage as the accelerated payment analysis takes it, read from the fields.
    AcceleratedInputs acceleratedInputs() const { return m_accelerated; }
    /// The schedule's title: the description.
    std::string scheduleTitle() const { return text("Description"); }

private:
    PressResult pressButton(std::string_view button) override;
    void toggle(const CheckBox& box, bool on) override;
    /// Steps 1 to 15, which OK, "Calculate" and "Schedule" share.
    std::optional<FieldError> calculate();
    std::optional<FieldError> readAccelerated();
    /// The accelerated monthly amount as typed, or its refusal.
    std::optional<FieldError> typedExtra(float& extra) const;

    AcceleratedInputs m_accelerated;
};

} // namespace azodiva
