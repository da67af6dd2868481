#pragma once
// The process's clock, timer service and random source. By default they are
// the system's: the real clock, the timers of the SDL event loop (see
// systemTimerQueue) and an OS-seeded generator. Tests and headless runs
// install a VirtualClock in their place for a scope:
//
//   auto clock = std::make_shared<platform::VirtualClock>();
//   platform::ScopedTimeSources use(clock);
//   ...
//   clock->advance(1000);

#include <memory>

#include "platform/time/Clock.h"
#include "platform/time/RandomSource.h"
#include "platform/time/TimerQueue.h"
#include "platform/time/TimerService.h"

namespace platform {

struct TimeSources {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<TimerService> timers;
    std::shared_ptr<RandomSource> random;
};

Clock& currentClock();
TimerService& timerService();
std::shared_ptr<TimerService> currentTimerService();
RandomSource& currentRandom();

// The real-time timers that the device's event loop fires; the default timer
// service.
std::shared_ptr<TimerQueue> systemTimerQueue();

class ScopedTimeSources {
public:
    // Members left empty keep the current source.
    explicit ScopedTimeSources(TimeSources replacement);
    // One object serving as all three (a VirtualClock).
    template <class T>
    explicit ScopedTimeSources(const std::shared_ptr<T>& all)
        : ScopedTimeSources(TimeSources{all, all, all}) {}
    ~ScopedTimeSources();
    ScopedTimeSources(const ScopedTimeSources&) = delete;
    ScopedTimeSources& operator=(const ScopedTimeSources&) = delete;

private:
    TimeSources _previous;
};

}  // namespace platform
