#pragma once
// The device's real clock and calendar.

#include "platform/time/Clock.h"

namespace platform {

class SystemClock final : public Clock {
public:
    std::int64_t nowMs() const override;
    int localWeekday() const override;
};

}  // namespace platform
