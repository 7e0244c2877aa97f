#pragma once

#include "model/WorkingDirectory.h"
#include "platform/Prompter.h"

#include <string>

namespace azodiva {

/// The name of a page of the results schedule: "page3".
std::string schedulePageName(int page);

/// The printed results schedule: "page1", "page2", ... from the print copy of the results
/// ("ptmpsch.dat"), 60 counted lines a page: the scenario's description first, alone, then the
/// years with the account table's heading at the top of every page. Returns the number of
/// pages; 0 when the print copy cannot be read or a page cannot be written (reported).
int buildSchedulePages(const WorkingDirectory& dir, Prompter& prompter);

} // namespace azodiva
