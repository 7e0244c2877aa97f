#pragma once

#include "cli/ScenarioJsonFields.h"
#include "model/Event.h"

namespace azodiva {

/// An event as JSON: its type by name, its description and start age, then only the fields its
/// kind uses.
OrderedJson eventToJson(const Event& event);

/// Fills a cleared record from an event's JSON object (see scenarioFromJson for what is filled
/// in when left out).
bool readEvent(JsonReader& in, const Json& value, const std::string& where, Event& event);

} // namespace azodiva
