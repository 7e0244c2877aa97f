#include "engine/AccountIndex.h"

#include <algorithm>

namespace azodiva {

void AccountIndex::build(const Scenario& scenario) {
    const int count = scenario.accountCount();
    const Account* accounts = scenario.accountTable.accounts;
    m_firstId = 0;
    for (int i = 0; i < count; ++i) {
        const int id = accounts[i].accountId;
        m_firstId = i == 0 ? id : std::min(m_firstId, id);
    }
    m_positions.fill(-1);
    // From the last account to the first, so that of two with one identifier the first stays.
    for (int i = count - 1; i >= 0; --i) {
        const int offset = accounts[i].accountId - m_firstId;
        if (offset < kSpan)
            m_positions[static_cast<std::size_t>(offset)] = static_cast<std::int8_t>(i);
    }
    m_built = true;
}

} // namespace azodiva
