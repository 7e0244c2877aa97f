#pragma once

#include "calculators/FieldValidation.h"
#include "model/Scenario.h"

#include <optional>
#include <string>

namespace azodiva {

/// The inputs of "Asset Allocation Withdrawal Options".
struct AssetAllocationFields {
    int method = 0; ///< 0 neither box, 1 "Proportional ...", 2 "Equal asset allocation withdrawal"
    std::string startAge;
    std::string minimumWithdrawal;
};

/// "Asset Allocation Withdrawal Options": the option's method, start age and minimum, and the
/// event that puts it into the plan. It edits the plan's asset-allocation event when there is
/// one, else it adds one on OK.
class AssetAllocationDialog {
public:
    enum Control { StartAge, MinimumWithdrawal };

    /// Opens on the plan's asset-allocation event, or on a new one; nothing when a new event
    /// would exceed the plan's event limit (eventLimitError gives the message).
    static std::optional<AssetAllocationDialog> open(Scenario& scenario);

    /// Position of the event written; the next free slot while the event is new.
    int eventIndex() const { return m_event; }
    bool editingExistingEvent() const { return m_existing; }
    const AssetAllocationFields& openingFields() const { return m_opening; }

    /// OK: the start age (1..120, whole years), the method and the minimum (an amount within
    /// +-100000000, whole) go into the options, and the event is written. The first refusal is
    /// returned; nothing on success, when the plan is marked changed.
    std::optional<FieldError> accept(const AssetAllocationFields& fields);

private:
    AssetAllocationDialog(Scenario& scenario, int event, bool existing);

    Scenario& m_scenario;
    int m_event;
    bool m_existing;
    AssetAllocationFields m_opening;
};

} // namespace azodiva
