#pragma once

#include "model/Event.h"
#include "model/WorkingDirectory.h"
#include "platform/FieldError.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace azodiva {

inline constexpr std::string_view kMortgageScheduleFile = "psched.tmp";

inline constexpr std::array<std::string_view, 10> kMortgageScheduleTitles = {
    "Age",           "Principal", "Interest",        "Total Principal", "Total Interest",
    "Total Payment", "Equity",    "Inflated Equity", "Property Value",  "Property Liability"};

/// One year of a mortgage's schedule: the year's payments, the running totals and the property.
struct MortgageScheduleRow {
    int age = 0;
    float principal = 0;
    float interest = 0;
    float totalPrincipal = 0;
    float totalInterest = 0;
    float totalPayment = 0;
    float equity = 0;
    float inflatedEquity = 0;
    float propertyValue = 0;
    float propertyLiability = 0;

    /// The ten cells as the schedule shows them.
    std::array<std::string, 10> cells() const;
};

/// The yearly schedule of a Mortgage event, from its start age until its term ends or it is
/// paid off or sold. Rewrites the event's working fields `monthIndex`, `principalPaid` and
/// `interestPaid`. `scenarioStartAge` is the Scenario's start age, from which the accelerated
/// payment of extraPrincipalMode 2 applies. A mortgage whose fields make no schedule (ages, rate
/// or term out of range, nothing borrowed) gives no rows.
std::vector<MortgageScheduleRow> mortgageScheduleRows(Event& mortgage, float scenarioStartAge);

/// The text of "psched.tmp": the titles, one line per row, and the end marker.
std::string mortgageScheduleText(const std::vector<MortgageScheduleRow>& rows);

struct MortgageSchedule {
    std::vector<MortgageScheduleRow> rows;
    std::optional<FieldError> error;
};

/// Builds the schedule and writes it to "psched.tmp" in the working directory. When the file
/// cannot be written, the error is returned, nothing is shown and the event is left as it was.
MortgageSchedule buildMortgageSchedule(Event& mortgage, float scenarioStartAge,
                                       const WorkingDirectory& workDir);

} // namespace azodiva
