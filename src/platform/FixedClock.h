#pragma once

#include "platform/Clock.h"

namespace azodiva {

/// A clock that always shows the same moment, for tests and repeatable runs.
class FixedClock : public Clock {
public:
    explicit FixedClock(LocalDateTime moment = {}, std::int64_t seconds = 0)
        : m_moment(moment), m_seconds(seconds) {}

    LocalDateTime now() const override { return m_moment; }
    std::int64_t secondsSinceEpoch() const override { return m_seconds; }

private:
    LocalDateTime m_moment;
    std::int64_t m_seconds;
};

} // namespace azodiva
