#pragma once

#include <string_view>

namespace azodiva {

/// Where event description lines go: the event list of the Scenario folder, or a results file
/// (which applies the run's age rule). Abstract so that the list, a file and tests can take them.
class DescriptionSink {
public:
    virtual ~DescriptionSink() = default;
    /// Adds one line; returns its row in the list (0 for a file).
    virtual int addDescriptionLine(std::string_view text) = 0;
};

} // namespace azodiva
