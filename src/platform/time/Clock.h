#pragma once
// Wall-clock time and the local calendar. Tests and headless runs replace the
// system clock with a VirtualClock (see TimeSources.h).

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the Unix epoch.
    virtual std::int64_t nowMs() const = 0;
    // Today's weekday in local time: 0 = Sunday ... 6 = Saturday.
    virtual int localWeekday() const = 0;
};

}  // namespace platform
