/*
 * Reads the wall time from the system clock, and the weekday through the device's time zone.
 */
#include "platform/time/SystemClock.h"

#include <chrono>
#include <ctime>

namespace platform {

std::int64_t SystemClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::localWeekday() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_wday already counts from 0 = Sunday, as Clock requires.
    return local.tm_wday;
}

}  // namespace platform
