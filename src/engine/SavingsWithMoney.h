#pragma once

#include "model/ScenarioBlocks.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace azodiva {

/// The savings accounts that may hold money, by position, so that a withdrawal goes straight to
/// the next account it can draw on rather than past every emptied one. A search that finds an
/// account empty takes it out; any change to a balance but a draw on money the account holds
/// must put it back in (`mayHoldMoney`). Only drawing lowers a balance without that call, and
/// an account that holds money is in already.
class SavingsWithMoney {
public:
    /// Starts over with no account.
    void clear() { m_savings = m_mayHold = 0; }
    /// Adds the savings account at `position`, in.
    void addSavings(int position) {
        m_savings |= std::uint64_t{1} << position;
        m_mayHold = m_savings;
    }
    /// Every savings account back in, as after all balances were set.
    void refillAll() { m_mayHold = m_savings; }
    /// The account at `position` back in, when it is a savings account.
    void mayHoldMoney(std::ptrdiff_t position) {
        if (position >= 0 && position < kMaxAccounts)
            m_mayHold |= m_savings & (std::uint64_t{1} << position);
    }

    /// The position of the first savings account at `from` or after it whose balance is above
    /// zero or not a number, or -1; the empty ones passed are taken out.
    int next(const Account* accounts, int from) {
        if (from >= kMaxAccounts)
            return -1;
        for (std::uint64_t left = m_mayHold & (~std::uint64_t{0} << from); left != 0;
             left &= left - 1) {
            const int position = std::countr_zero(left);
            if (!(accounts[position].currentAmount <= 0))
                return position;
            m_mayHold &= ~(std::uint64_t{1} << position);
        }
        return -1;
    }

    /// Whether every savings account among `accounts` whose balance is above zero or not a
    /// number is in: what the calls of `mayHoldMoney` keep true.
    bool coversEveryOneHolding(const Account* accounts) const {
        for (std::uint64_t out = m_savings & ~m_mayHold; out != 0; out &= out - 1)
            if (!(accounts[std::countr_zero(out)].currentAmount <= 0))
                return false;
        return true;
    }

private:
    static_assert(kMaxAccounts <= 64, "one bit per account position");

    std::uint64_t m_savings = 0;
    std::uint64_t m_mayHold = 0;
};

} // namespace azodiva
