#pragma once

#include "calculators/CalculatorResult.h"
#include "calculators/ReridazavComparison.h"
#include "calculators/ReridazavInputs.h"
#include "model/Event.h"
#include "model/WorkingDirectory.h"
#include "platform/Launcher.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace azodiva {

inline constexpr std::string_view kReridazavGraphFile = "ref.tmp";
inline constexpr std::string_view kReridazavPlotter = "qvref.exe";

inline constexpr std::array<std::string_view, 10> kReridazavDetailTitles = {"Age",
                                                                            "Net Worth",
                                                                            "Savings",
                                                                            "Equity",
                                                                            "+Diff. in Mon. Pay.",
                                                                            "+Principal",
                                                                            "-Interest",
                                                                            "+Tax Savings",
                                                                            "+Savings Interest",
                                                                            "-Tax on Interest"};

/// What the dialog shows when it opens.
struct ReridazavShown {
    ReridazavFields fields;
    std::string existingPayment; ///< money text
    std::string newPayment;      ///< money text
    /// Opened from the Mortgage event dialog: the existing mortgage is read-only and "Create
    /// This Reridazav Event" is enabled.
    bool fromMortgage = false;
};

/// Show Details: the outputs of the analysis and the yearly table.
struct ReridazavDetails {
    CalculatorResult result;
    std::vector<ReridazavDetailRow> rows;
};

/// The Reridazav Analysis: keeping an existing mortgage against refinancing it, month by month,
/// with the savings each choice leaves. It remembers its inputs between openings.
class ReridazavAnalysis {
public:
    const ReridazavInputs& inputs() const { return m_inputs; }

    /// The fields on opening: the existing mortgage from `mortgage` when the analysis is opened
    /// from the Mortgage event dialog (null otherwise), the rest as remembered.
    ReridazavShown shownFields(const Event* mortgage) const;

    /// Leaving the refinancing-age field (with a value other than 0) or the cash-out field (with
    /// a value of 0 or more): checks that field and shows the new principal, the existing
    /// principal less what was repaid before the refinancing plus the cash out. Nothing happens
    /// for other fields and values, nor while the existing mortgage is not filled in.
    CalculatorResult leaveField(int field, const ReridazavFields& fields);

    /// Do Analysis: checks the fields in order and gives the first error or the outputs.
    CalculatorResult analyse(const ReridazavFields& fields);
    /// Show Details: the analysis and its yearly table.
    ReridazavDetails details(const ReridazavFields& fields);
    /// Graph: the analysis, "ref.tmp" written, and the reridazav plotting program started on it.
    CalculatorResult graph(const ReridazavFields& fields, const WorkingDirectory& workDir,
                           Launcher& launcher);

    /// OK: keeps every field as entered, unchecked.
    void keepFields(const ReridazavFields& fields);

private:
    std::optional<FieldError> readChecked(const ReridazavFields& fields);
    ReridazavComparison run(CalculatorResult& result);

    ReridazavInputs m_inputs;
};

} // namespace azodiva
