#pragma once

#include <string>
#include <string_view>

namespace azodiva {

/// Where in a JSON text the parser gave up, as the scenario's messages name a field
/// ("initialValues.taxRate", "events[3].amount"); empty at the top level.
std::string jsonErrorPlace(std::string_view text);

} // namespace azodiva
