#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace azodiva {

/// A local calendar date and time of day.
struct LocalDateTime {
    int year = 2000;
    int month = 1; ///< 1-12
    int day = 1;   ///< 1-31
    int hour = 0;  ///< 0-23
    int minute = 0;
    int second = 0;
};

/// The date and time of the machine. Abstract so that runs and tests can fix the moment that
/// dated lines and seeds are made from.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
    /// Seconds since the start of 1970, the seed of the random generator.
    virtual std::int64_t secondsSinceEpoch() const = 0;
};

/// The machine's clock in its local time zone.
class SystemClock : public Clock {
public:
    LocalDateTime now() const override {
        const std::time_t seconds = std::time(nullptr);
        // The program reads the clock from one thread only.
        const std::tm* local = std::localtime(&seconds);
        if (!local)
            return {};
        return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
                local->tm_hour,        local->tm_min,     local->tm_sec};
    }
    std::int64_t secondsSinceEpoch() const override {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
};

} // namespace azodiva
