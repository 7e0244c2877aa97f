#pragma once

#include "engine/DescriptionSink.h"

#include <string>
#include <vector>

namespace azodiva {

/// The event list of the Scenario folder kept in memory: each line is a row, numbered from 0.
class DescriptionList : public DescriptionSink {
public:
    int addDescriptionLine(std::string_view text) override {
        m_lines.emplace_back(text);
        return static_cast<int>(m_lines.size()) - 1;
    }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

} // namespace azodiva
