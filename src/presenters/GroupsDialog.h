#pragma once

#include "calculators/FieldValidation.h"
#include "model/Scenario.h"

#include <array>
#include <optional>
#include <string>

namespace azodiva {

/// One row of "Groups": "Group Name", "Random Minimum Rate" and "Random Maximum Rate".
struct GroupRow {
    std::string name;
    std::string minRate;
    std::string maxRate;
};

using GroupRows = std::array<GroupRow, kMaxGroups>;

/// "Groups": the ten group names and their random-rate ranges.
class GroupsDialog {
public:
    /// The control of row `row` (0..9), column `column` (0 name, 1 minimum, 2 maximum).
    static int control(int row, int column) { return row * 3 + column; }

    /// The rows as the dialog opens: named groups with their rates, the others empty.
    static GroupRows openingRows(const Scenario& scenario);

    /// OK, row by row: each name is stored; a name shorter than two characters clears the
    /// group's rates; otherwise each rate must lie within -200..200 and is stored, and the
    /// minimum must not exceed the maximum. The first refusal is returned with the rows before
    /// it already stored; nothing on success, when the plan is marked changed.
    static std::optional<FieldError> accept(Scenario& scenario, const GroupRows& rows);
};

} // namespace azodiva
