#pragma once

#include "calculators/FieldValidation.h"
#include "model/ScenarioDocument.h"

#include <vector>

namespace azodiva {

/// What the Scenario folder's rows stand for, and the folder's Copy and Delete. Rows and event
/// places follow the last description of the events (their `listLine`).

/// Marks the Initial Values row (row 0) in eventOfRow.
inline constexpr int kInitialValuesRow = -2;

/// The slot of the event a row belongs to: the listed event whose first line is the row or the
/// nearest before it. kInitialValuesRow for row 0, -1 for a row that is no event's.
int eventOfRow(const Scenario& scenario, int row);

/// The slots of the listed events in the folder's order.
std::vector<int> eventsInFolderOrder(const Scenario& scenario);

/// The slot of the event at place `place` (1 = first) of the Scenario folder, the events
/// described afresh; -1 when there is none.
int slotOfPlace(Scenario& scenario, int place);

/// The command that edits an event of this kind (a budget summary: the budget's command).
int editCommandOf(const Event& event);

/// The plan holds as many events as it may; a further one is refused.
bool eventLimitReached(const Scenario& scenario);
FieldError eventLimitRefusal();

/// Budget withdrawals, the asset-allocation event and RMD events are not copied.
bool isCopyable(const Event& event);
/// Appends a byte-for-byte copy of the event in `slot`. False when it may not be copied or the
/// plan is full.
bool appendCopy(Scenario& scenario, int slot);

/// Removes the event in `slot`: later events move down and the freed last slot is cleared.
/// Deleting a budget withdrawal ends its budget, deleting the asset-allocation event turns the
/// option off; an RMD event is kept. False when nothing was removed.
bool deleteEvent(ScenarioDocument& document, int slot);

} // namespace azodiva
