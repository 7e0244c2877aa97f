#pragma once

#include "model/AccountSort.h"

#include <array>

namespace azodiva {

/// How the Accounts folder orders its table. It lives as long as the program, so a rebuilt
/// folder keeps the user's order.
class AccountSortState {
public:
    /// A click on the header of column 0..8. Columns 0..7 flip their own direction and clear
    /// "Sort by withdrawal order"; column 8 ("Order") flips that box. Other columns do nothing.
    void clickHeader(int column);
    /// The "Sort by withdrawal order" box: checked sorts by access order, cleared by name, both
    /// ascending.
    void setWithdrawalOrder(bool checked);

    bool withdrawalOrder() const { return m_withdrawalOrder; }
    AccountSortKey key() const { return m_key; }
    bool ascending() const;

    /// Sorts the accounts by the current key and direction.
    void apply(Scenario& scenario) const;

private:
    AccountSortKey m_key = AccountSortKey::Name;
    /// One flag per key 0..7: set sorts ascending. All clear, so the first click ascends.
    std::array<bool, 8> m_ascending{};
    bool m_withdrawalOrder = false;
};

} // namespace azodiva
