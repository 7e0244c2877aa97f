#pragma once

#include <string>
#include <string_view>

namespace azodiva {

/// One row of the Scenario folder's event list: the age column and the description column.
struct EventListRow {
    std::string age;
    std::string description;
};

/// Splits a description line: a first line begins with its start age in five characters,
/// which go to the age column; a continuation line (it begins with blanks) has no age.
EventListRow splitEventLine(std::string_view line);

} // namespace azodiva
