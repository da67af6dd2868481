#include "platform/time/TimeSources.h"

#include <chrono>

#include "platform/time/SystemClock.h"
#include "platform/time/SystemRandom.h"

namespace platform {

namespace {
TimeSources& current() {
    static TimeSources sources{std::make_shared<SystemClock>(), systemTimerQueue(),
                               std::make_shared<SystemRandom>()};
    return sources;
}
}  // namespace

std::shared_ptr<TimerQueue> systemTimerQueue() {
    static auto queue = std::make_shared<TimerQueue>([] {
        using namespace std::chrono;
        static const auto start = steady_clock::now();
        return duration<double, std::milli>(steady_clock::now() - start).count();
    });
    return queue;
}

Clock& currentClock() { return *current().clock; }
TimerService& timerService() { return *current().timers; }
std::shared_ptr<TimerService> currentTimerService() { return current().timers; }
RandomSource& currentRandom() { return *current().random; }

ScopedTimeSources::ScopedTimeSources(TimeSources replacement) : _previous(current()) {
    TimeSources& c = current();
    if (replacement.clock) c.clock = std::move(replacement.clock);
    if (replacement.timers) c.timers = std::move(replacement.timers);
    if (replacement.random) c.random = std::move(replacement.random);
}

ScopedTimeSources::~ScopedTimeSources() { current() = std::move(_previous); }

}  // namespace platform
