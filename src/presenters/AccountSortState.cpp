/*
 * Keeps the table order as a key plus directions. There is one flag per column key, and the
 * withdrawal-order box alone gives the direction of the access-order key; apply passes both to
 * sortAccounts.
 */
#include "presenters/AccountSortState.h"

namespace azodiva {

void AccountSortState::clickHeader(int column) {
    if (column >= 0 && column < 8) {
        m_ascending[static_cast<std::size_t>(column)] =
            !m_ascending[static_cast<std::size_t>(column)];
        m_key = static_cast<AccountSortKey>(column);
        m_withdrawalOrder = false;
    } else if (column == 8) {
        // A second click on column 8 leaves the key on access order but clears the box, so the
        // accounts sort by access order descending.
        m_withdrawalOrder = !m_withdrawalOrder;
        m_key = AccountSortKey::AccessOrder;
    }
}

void AccountSortState::setWithdrawalOrder(bool checked) {
    m_withdrawalOrder = checked;
    if (checked) {
        m_key = AccountSortKey::AccessOrder;
    } else {
        m_key = AccountSortKey::Name;
        m_ascending[0] = true;
    }
}

bool AccountSortState::ascending() const {
    if (m_key == AccountSortKey::AccessOrder)
        return m_withdrawalOrder;
    return m_ascending[static_cast<std::size_t>(m_key)];
}

void AccountSortState::apply(Scenario& scenario) const {
    sortAccounts(scenario, m_key, ascending());
}

} // namespace azodiva
