#pragma once

#include "model/Scenario.h"

#include <array>
#include <cstdint>

namespace azodiva {

/// The positions of a run's accounts by identifier, taken once the run has settled their order,
/// so that the year loop's lookups need no search of the table. Identifiers far from the
/// others, and every lookup before `build`, search the table as findAccountById does.
class AccountIndex {
public:
    /// Takes the positions of the accounts in use; valid while their order and identifiers stay.
    void build(const Scenario& scenario);

    /// What findAccountById gives: the first account in use with that identifier, or -1.
    int position(const Scenario& scenario, int accountId) const {
        const int offset = accountId - m_firstId;
        if (m_built && offset >= 0 && offset < kSpan)
            return m_positions[static_cast<std::size_t>(offset)];
        return findAccountById(scenario, accountId);
    }

private:
    /// Plans number their accounts from a few upwards; a span of 256 covers every usual plan.
    static constexpr int kSpan = 256;

    bool m_built = false;
    int m_firstId = 0;
    std::array<std::int8_t, kSpan> m_positions{};
};

} // namespace azodiva
