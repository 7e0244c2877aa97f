#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace azodiva {

/// Positions in one of the plan's tables (accounts or events), kept by a run in table order so
/// that its year loop visits only the entries a step concerns. Fixed capacity: no allocation.
template <std::size_t Capacity> class PositionList {
public:
    void clear() { m_count = 0; }
    void push(int position) { m_positions[m_count++] = static_cast<std::int16_t>(position); }
    const std::int16_t* begin() const { return m_positions.data(); }
    const std::int16_t* end() const { return m_positions.data() + m_count; }

private:
    std::array<std::int16_t, Capacity> m_positions{};
    std::size_t m_count = 0;
};

} // namespace azodiva
