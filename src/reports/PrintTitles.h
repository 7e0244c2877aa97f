#pragma once

#include "model/ScenarioBlocks.h"
#include "platform/Clock.h"

#include <array>
#include <string>
#include <string_view>

namespace azodiva {

/// The three title lines of a printout: the report titles in use, or the standard lines (the
/// scenario's file name, the date and the time of the print).
struct PrintTitles {
    /// As the title page shows them: title 1 or "File: %s", title 2 or "December 12, 2026",
    /// title 3 or "9:05:07 PM ".
    std::array<std::string, 3> titlePage;
    /// As the header band of a numbered page shows them, each a blank in (title 2 right-aligned
    /// in 20 characters).
    std::array<std::string, 3> pageHeader;
};

PrintTitles printTitles(const ReportTitles& titles, std::string_view fileName,
                        const LocalDateTime& now);

} // namespace azodiva
