#pragma once
// The process's clock, timer service and random source. By default they are
// the system's: the real clock, the timers of the SDL event loop
// (systemTimerQueue) and an OS-seeded generator. Tests and headless runs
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

class TimeSources {
public:
    // The sources in use now. A ScopedTimeSources replaces them for a scope,
    // so ask again rather than keep a reference to a source.
    static TimeSources& getInstance();

    Clock& clock() const { return *_clock; }
    TimerService& timers() const { return *_timers; }
    // For a Timer, which must notice when its service has gone.
    const std::shared_ptr<TimerService>& sharedTimers() const { return _timers; }
    RandomSource& random() const { return *_random; }

    // The real-time timers that the device's event loop fires; the default
    // timer service, whatever replaces it for a while.
    static std::shared_ptr<TimerQueue> systemTimerQueue();

private:
    friend class ScopedTimeSources;
    TimeSources();

    std::shared_ptr<Clock> _clock;
    std::shared_ptr<TimerService> _timers;
    std::shared_ptr<RandomSource> _random;
};

class ScopedTimeSources {
public:
    // Sources left empty keep the current one.
    ScopedTimeSources(std::shared_ptr<Clock> clock, std::shared_ptr<TimerService> timers,
                      std::shared_ptr<RandomSource> random);
    // One object serving as all three (a VirtualClock).
    template <class T>
    explicit ScopedTimeSources(const std::shared_ptr<T>& all) : ScopedTimeSources(all, all, all) {}
    ~ScopedTimeSources();
    ScopedTimeSources(const ScopedTimeSources&) = delete;
    ScopedTimeSources& operator=(const ScopedTimeSources&) = delete;

private:
    std::shared_ptr<Clock> _clock;
    std::shared_ptr<TimerService> _timers;
    std::shared_ptr<RandomSource> _random;
};

}  // namespace platform
