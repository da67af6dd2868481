/*
 * Keeps one process-wide set of sources and swaps them for a scope. ScopedTimeSources saves the
 * current three, installs the replacements it was given, and puts the saved ones back when
 * destroyed. Nested scopes must therefore end in reverse order of creation.
 */
#include "platform/time/TimeSources.h"

#include <chrono>

#include "platform/time/SystemClock.h"
#include "platform/time/SystemRandom.h"

namespace platform {

TimeSources::TimeSources()
    : _clock(std::make_shared<SystemClock>()), _timers(systemTimerQueue()), _random(std::make_shared<SystemRandom>()) {}

TimeSources& TimeSources::getInstance() {
    static TimeSources sources;
    return sources;
}

std::shared_ptr<TimerQueue> TimeSources::systemTimerQueue() {
    static auto queue = std::make_shared<TimerQueue>([] {
        using namespace std::chrono;
        // Set on the first reading, so the time base starts near 0 then; a steady clock is
        // unaffected by changes to the wall clock.
        static const auto start = steady_clock::now();
        return duration<double, std::milli>(steady_clock::now() - start).count();
    });
    return queue;
}

ScopedTimeSources::ScopedTimeSources(std::shared_ptr<Clock> clock, std::shared_ptr<TimerService> timers,
                                     std::shared_ptr<RandomSource> random) {
    TimeSources& sources = TimeSources::getInstance();
    // These copies also keep the replaced sources alive until they are restored.
    _clock = sources._clock;
    _timers = sources._timers;
    _random = sources._random;
    if (clock) sources._clock = std::move(clock);
    if (timers) sources._timers = std::move(timers);
    if (random) sources._random = std::move(random);
}

ScopedTimeSources::~ScopedTimeSources() {
    TimeSources& sources = TimeSources::getInstance();
    sources._clock = std::move(_clock);
    sources._timers = std::move(_timers);
    sources._random = std::move(_random);
}

}  // namespace platform
